// Text in the dialogs: the 8 x 8 font, words wrapped inside a rectangle,
// "~" as a place where a long word may break with a hyphen, "_" as a blank
// that does not break.
#pragma once

#include <cstdint>

#include "setup/qxlib/qxopm.h"

constexpr int kGuiCharSize = 8;

/// 8 pixels per character.
int GUI_TextWidth(const char* text);

/// Draws the text word-wrapped inside (x0, y0)-(x1, y1); true when all of it
/// fitted (nothing is drawn past a piece that does not).
bool GUI_WrapText(OPM* map, const char* text, uint8_t colour, int x0, int y0, int x1, int y1);

/// As GUI_WrapText, starting at x = (x0 + x1) / 2 - the text's width / 2.
bool GUI_WrapTextCentred(OPM* map, const char* text, uint8_t colour, int x0, int y0, int x1, int y1);
