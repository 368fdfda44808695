// The GUI style table: the looks of button faces, panels and labels.
#pragma once

#include <cstdint>

struct GUI_STYLE {
    char face[10];              ///< face picture; empty for the drawn styles
    char highlighted_face[10];  ///< face picture under the pointer
    char frame[10];             ///< bevel source picture
    uint16_t font;              ///< system font 0 to 2
    uint8_t text_colour;
    uint8_t pressed_text_colour;
};

constexpr int kGuiStyleCount = 10;
/// Style 7: solid colours; 8: flat, shown only under the pointer; 9: flat.
constexpr uint16_t kStyleSolid = 7;
constexpr uint16_t kStyleFlatHover = 8;
constexpr uint16_t kStyleFlat = 9;

extern const GUI_STYLE GUI_STYLES[kGuiStyleCount];

/// The style of that index; style 0 for an index beyond the table.
const GUI_STYLE& GuiStyle(uint16_t style);
