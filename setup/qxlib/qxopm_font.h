// The two bitmap fonts of the pixel maps: 256 glyphs of code page 437 with
// the letters of German, French and Spanish, one byte per row, the highest
// bit the leftmost pixel.
#pragma once

#include <cstdint>

struct OPM;

struct QxFont {
  uint16_t glyph_width;
  uint16_t glyph_height;
  const uint8_t* glyphs;  // 256 glyphs of glyph_height bytes
};

const QxFont& OPM_Font8x8();
const QxFont& OPM_Font6x6();

/// The font of a size slot (0-15): slot 8 the 8 x 8 font, every other slot
/// the 6 x 6 font.
const QxFont& OPM_FontOfSlot(int slot);

/// Prints with a font at map coordinates, cut at the map's edges.
void OPM_PrintWithFont(OPM* map, const QxFont& font, const char* text, int x, int y, uint8_t colour);
