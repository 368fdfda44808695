// Pixels, runs, boxes and remapping inside a map's clip rectangle. Runs
// and boxes are clipped once and filled a row at a time.
#include <cstring>

#include "setup/qxlib/qxopm.h"
#include "setup/qxlib/qxopm_clip.h"

// Draws and recolours inside a map's clip rectangle. Pixels, lines and box outlines all end in the
// filled box, which clips, fills row by row and marks the map changed. Calls that clip to nothing
// leave both pixels and flag alone.
void OPM_SetPixel(OPM* map, int x, int y, uint8_t colour) { OPM_FillBox(map, x, y, 1, 1, colour); }

// A position outside the clip gives 0, the same value as a pixel of colour 0.
uint8_t OPM_GetPixel(const OPM* map, int x, int y) {
  OpmRect rect = OpmClip(map, x, y, 1, 1);
  return rect.empty() ? 0 : *OpmPixel(map, rect.x, rect.y);
}

void OPM_HorLine(OPM* map, int x, int y, int length, uint8_t colour) { OPM_FillBox(map, x, y, length, 1, colour); }

void OPM_VerLine(OPM* map, int x, int y, int length, uint8_t colour) { OPM_FillBox(map, x, y, 1, length, colour); }

void OPM_Box(OPM* map, int x, int y, int width, int height, uint8_t colour) {
  if (width <= 0 || height <= 0) return;
  OPM_HorLine(map, x, y, width, colour);
  OPM_HorLine(map, x, y + height - 1, width, colour);
  // The corners belong to the horizontal lines. At a height of 1 or 2 this length is zero or less
  // and nothing is drawn.
  OPM_VerLine(map, x, y + 1, height - 2, colour);
  OPM_VerLine(map, x + width - 1, y + 1, height - 2, colour);
}

void OPM_FillBox(OPM* map, int x, int y, int width, int height, uint8_t colour) {
  OpmRect rect = OpmClip(map, x, y, width, height);
  if (rect.empty()) return;
  uint8_t* row = OpmPixel(map, rect.x, rect.y);
  for (int line = 0; line < rect.height; ++line, row += map->line_length) std::memset(row, colour, rect.width);
  OPM_MarkChanged(map);
}

void OPM_Remap(OPM* map, const uint8_t table[256]) {
  // Works on the whole clip rectangle, so the origin plays no part.
  OpmRect rect = OpmClipBounds(map);
  if (rect.empty()) return;
  uint8_t* row = OpmPixel(map, rect.x, rect.y);
  for (int line = 0; line < rect.height; ++line, row += map->line_length) {
    for (int i = 0; i < rect.width; ++i) row[i] = table[row[i]];
  }
  OPM_MarkChanged(map);
}
