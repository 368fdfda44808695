// Text in the pixel maps: glyphs drawn at map coordinates, set bits in the
// colour, cut at the map's edges.
#include <cstdarg>
#include <cstdio>

#include "setup/qxlib/qxopm.h"
#include "setup/qxlib/qxopm_clip.h"
#include "setup/qxlib/qxopm_font.h"

namespace {

// Draws text straight into a map's pixels from glyphs that hold one byte per row. OPM_Printf
// formats into a fixed buffer and passes the result to OPM_Print, which chooses the large font and
// calls OPM_PrintWithFont. Positions are the map's own: its origin and clip are not applied.
constexpr int kLargeFontSlot = 8;

}  // namespace

void OPM_PrintWithFont(OPM* map, const QxFont& font, const char* text, int x, int y, uint8_t colour) {
  bool drawn = false;
  for (const char* c = text; *c != '\0'; ++c, x += font.glyph_width) {
    // Past the right edge nothing further can show, so the text ends; left of the map, later
    // characters may still reach it.
    if (x >= map->width) break;
    if (x + font.glyph_width <= 0) continue;
    // The cast keeps codes from 0x80 up from becoming negative indices where char is signed.
    const uint8_t* rows = font.glyphs + static_cast<uint8_t>(*c) * font.glyph_height;
    for (int r = 0; r < font.glyph_height; ++r) {
      int py = y + r;
      if (py < 0 || py >= map->height || rows[r] == 0) continue;
      uint8_t* line = OpmPixel(map, 0, py);
      for (int col = 0; col < font.glyph_width; ++col) {
        int px = x + col;
        if ((rows[r] & (0x80 >> col)) != 0 && px >= 0 && px < map->width) {
          line[px] = colour;
          drawn = true;
        }
      }
    }
  }
  if (drawn) OPM_MarkChanged(map);
}

void OPM_Print(OPM* map, const char* text, int x, int y, uint8_t colour) {
  OPM_PrintWithFont(map, OPM_FontOfSlot(kLargeFontSlot), text, x, y, colour);
}

void OPM_Printf(OPM* map, int x, int y, uint8_t colour, const char* format, ...) {
  char text[512];
  va_list arguments;
  va_start(arguments, format);
  // Longer text is cut to 511 characters.
  std::vsnprintf(text, sizeof(text), format, arguments);
  va_end(arguments);
  OPM_Print(map, text, x, y, colour);
}
