// The tables of our own words behind the help, key and read-me files.
#pragma once

#include <cstdint>

/// A window's help page: its number, and title and text in both languages.
struct WINDOW_HELP {
    uint16_t page;
    const char* english_title;
    const char* english;
    const char* german_title;
    const char* german;
};

/// A key of the game desktop and what it does, in both languages.
struct KEY_HELP {
    const char* english_key;
    const char* english;
    const char* german_key;
    const char* german;
};

extern const WINDOW_HELP WINDOW_HELP_PAGES[];
extern const int WINDOW_HELP_PAGE_COUNT;
extern const KEY_HELP KEY_HELP_LINES[];
extern const int KEY_HELP_LINE_COUNT;
/// The read-me, English then German; ends with null.
extern const char* const README_LINES[];
