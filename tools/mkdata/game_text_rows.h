// The id header of the game's and the editor's text tables ("DATA\TXT\ONGAME"
// and "DATA\TXT3\ONGAME"): per id the English and German text, how and in
// which font and width its control shows it, and its printf conversions.
// The rows stand in tables by subject; together they hold every id once.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "tools/mkdata/text_table.h"

constexpr uint16_t kGameTextCount = 592;
constexpr uint16_t kEditorTextCount = 201;

extern const TEXT_ROW START_MENU_TEXT_ROWS[];
extern const size_t START_MENU_TEXT_ROW_COUNT;
extern const TEXT_ROW DESKTOP_TEXT_ROWS[];
extern const size_t DESKTOP_TEXT_ROW_COUNT;
extern const TEXT_ROW WINDOW_TEXT_ROWS[];
extern const size_t WINDOW_TEXT_ROW_COUNT;
extern const TEXT_ROW MESSAGE_TEXT_ROWS[];
extern const size_t MESSAGE_TEXT_ROW_COUNT;
extern const TEXT_ROW SPARE_TEXT_ROWS[];
extern const size_t SPARE_TEXT_ROW_COUNT;

extern const TEXT_ROW EDITOR_TEXT_ROWS[];
extern const size_t EDITOR_TEXT_ROW_COUNT;
extern const TEXT_ROW EDITOR_CAPTION_ROWS[];
extern const size_t EDITOR_CAPTION_ROW_COUNT;
extern const TEXT_ROW EDITOR_SPARE_TEXT_ROWS[];
extern const size_t EDITOR_SPARE_TEXT_ROW_COUNT;

/// Every row of the game's table, the subject tables one after the other.
std::vector<TEXT_ROW> GameTextRows();

/// Every row of the editor's table.
std::vector<TEXT_ROW> EditorTextRows();
