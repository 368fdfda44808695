// The installer's numbered messages in four languages: 1000-1033 end the
// program, 60-80 are the dialogs' own words. German texts mark the places
// where a long word may be broken with "~".
#pragma once

#include <cstdint>

constexpr int32_t kLanguageCount = 4;  // German, English, French, Spanish
constexpr int kMessageFirst = 1000;
constexpr int kMessageLastNumbered = 34;  // entries 0-33 are 1000-1033
constexpr int kDialogFirst = 60;
constexpr int kMessageCount = 81;

/// The text of a message in a language (code page 437), or null when the
/// number has none.
const char* SETUP_MessageTextIn(int32_t language, int number);

/// The text in the current language.
const char* SETUP_MessageText(int number);
