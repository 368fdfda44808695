// The start menu's text pages: the nine introduction pages, the 21 pages
// of the credits and the closing texts, each in English and German.
#pragma once

#include <cstddef>
#include <string>

/// One page: its file without the language ending, and its paragraphs
/// (each one line of the file; the view wraps them), ended by null.
struct MENU_TEXT_PAGE {
    const char* base;
    const char* const* english;
    const char* const* german;
};
extern const MENU_TEXT_PAGE MENU_TEXT_PAGES[];
extern const size_t MENU_TEXT_PAGES_COUNT;

/// The bytes of a page's file: its paragraphs, each ended by CR LF.
std::string MenuTextPageBytes(const char* const* paragraphs);
/// Writes every page's ".ENG" and ".GER" file below the game tree.
void WriteMenuTextPages(const std::string& game_root);
