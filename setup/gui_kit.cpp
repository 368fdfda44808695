#include "setup/gui_kit.h"

namespace {
constexpr int kShadowOffset = 3;
}  // namespace

void GUI_Frame(OPM* map, int x0, int y0, int x1, int y1, uint8_t colour) {
  int width = x1 - x0 + 1;
  int height = y1 - y0 + 1;
  if (width <= 0 || height <= 0) return;
  OPM_HorLine(map, x0, y0, width, colour);
  OPM_HorLine(map, x0, y1, width, colour);
  OPM_VerLine(map, x0, y0, height, colour);
  OPM_VerLine(map, x1, y0, height, colour);
}

void GUI_Shadow(OPM* map, int x0, int y0, int x1, int y1) {
  for (int y = y0 + kShadowOffset; y <= y1 + kShadowOffset; ++y) {
    for (int x = x0 + kShadowOffset; x <= x1 + kShadowOffset; ++x) {
      bool outside = x > x1 || y > y1;
      if (outside && x >= 0 && y >= 0 && x < map->width && y < map->height) OPM_SetPixel(map, x, y, 0);
    }
  }
}

void GUI_Box3D(OPM* map, int x0, int y0, int x1, int y1, uint8_t light, uint8_t fill, uint8_t dark) {
  int width = x1 - x0 + 1;
  int height = y1 - y0 + 1;
  if (width <= 0 || height <= 0) return;
  OPM_FillBox(map, x0, y0, width, height, fill);
  OPM_HorLine(map, x0, y0, width, light);
  OPM_VerLine(map, x0, y0, height, light);
  OPM_HorLine(map, x0, y1, width, dark);
  OPM_VerLine(map, x1, y0, height, dark);
}

void GUI_Panel(OPM* map, int x0, int y0, int x1, int y1, uint8_t light, uint8_t fill, uint8_t dark, uint8_t inner) {
  GUI_Box3D(map, x0, y0, x1, y1, light, fill, dark);
  GUI_Box3D(map, x0 + 3, y0 + 3, x1 - 3, y1 - 3, dark, fill, light);
  int width = x1 - x0 - 7;
  int height = y1 - y0 - 7;
  if (width > 0 && height > 0) OPM_FillBox(map, x0 + 4, y0 + 4, width, height, inner);
}

void GUI_ScaleOpm(const OPM* source, OPM* dest) {
  if (dest->width == 0 || dest->height == 0 || source->width == 0 || source->height == 0) return;
  uint32_t step = uint32_t{source->width} * 1024 / dest->width;
  for (int r = 0; r < dest->height; ++r) {
    int source_row = r * source->height / dest->height;
    uint32_t column = 0;
    for (int x = 0; x < dest->width; ++x, column += step) {
      OPM_SetPixel(dest, x, r, OPM_GetPixel(source, static_cast<int>(column >> 10), source_row));
    }
  }
}
