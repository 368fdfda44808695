/*
 * Draws the dialogs' boxes, buttons and arrows straight into a caller's pixel map, keeping no
 * state of its own. The raised or sunken look comes only from which edges get the light colour and
 * which the dark; a panel is two boxes nested with those colours swapped. A button is drawn once,
 * then pressed and released by moving the pixels already in the map. Its label must therefore be
 * in place before the press, and press and release must alternate with the same corners.
 */
#include "setup/gui_kit.h"

#include <cstdlib>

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
      // Pixels of the rectangle itself are skipped, so the shadow can be drawn after the box. For
      // corners (2, 2)-(8, 6) it covers columns 9 to 11 in rows 5 and 6, then columns 5 to 11 in
      // rows 7 to 9.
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
  // The dark edges come last and so own the top right and bottom left corners; GUI_ReleaseButton
  // keeps this order to restore them.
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
  // Rounding the step down keeps the last column read below the source width.
  uint32_t step = uint32_t{source->width} * 1024 / dest->width;
  for (int r = 0; r < dest->height; ++r) {
    int source_row = r * source->height / dest->height;
    uint32_t column = 0;
    for (int x = 0; x < dest->width; ++x, column += step) {
      OPM_SetPixel(dest, x, r, OPM_GetPixel(source, static_cast<int>(column >> 10), source_row));
    }
  }
}

namespace {

// Moves the rectangle's content by (dx, dy) inside it, walking away from
// the side it moves to so that no pixel is read after it was overwritten.
void ShiftContent(OPM* map, int x0, int y0, int x1, int y1, int dx, int dy) {
  // With columns 1 to 10 and dx = 2, column 10 takes column 8 and so on down to 3 taking 1.
  // Columns 1 and 2 keep their old pixels, which the caller must paint over.
  int height = y1 - y0 + 1 - std::abs(dy);
  int width = x1 - x0 + 1 - std::abs(dx);
  for (int row = 0; row < height; ++row) {
    int y = dy > 0 ? y1 - row : y0 + row;
    for (int column = 0; column < width; ++column) {
      int x = dx > 0 ? x1 - column : x0 + column;
      OPM_SetPixel(map, x, y, OPM_GetPixel(map, x - dx, y - dy));
    }
  }
}

constexpr int kPressDepth = 2;

}  // namespace

void GUI_Button(OPM* map, int x0, int y0, int x1, int y1, uint8_t outline) {
  GUI_Frame(map, x0 - 1, y0 - 1, x1 + 1, y1 + 1, outline);
  GUI_Box3D(map, x0, y0, x1, y1, 255, 253, 251);
}

void GUI_PressButton(OPM* map, int x0, int y0, int x1, int y1) {
  if (x1 - x0 < kPressDepth || y1 - y0 < kPressDepth) return;
  ShiftContent(map, x0, y0, x1, y1, kPressDepth, kPressDepth);
  int width = x1 - x0 + 1;
  int height = y1 - y0 + 1;
  for (int i = 0; i < kPressDepth; ++i) {
    OPM_HorLine(map, x0, y0 + i, width, 251);
    OPM_VerLine(map, x0 + i, y0, height, 251);
  }
  // The light top and left edges have just moved here; the face colour hides them.
  OPM_HorLine(map, x0 + kPressDepth, y0 + kPressDepth, width - kPressDepth, 253);
  OPM_VerLine(map, x0 + kPressDepth, y0 + kPressDepth, height - kPressDepth, 253);
}

// The press pushed the last two rows and columns out of the rectangle. They are rebuilt as plain
// face and edge, so a label must stay clear of them to come back whole.
void GUI_ReleaseButton(OPM* map, int x0, int y0, int x1, int y1) {
  if (x1 - x0 < kPressDepth || y1 - y0 < kPressDepth) return;
  ShiftContent(map, x0, y0, x1, y1, -kPressDepth, -kPressDepth);
  int width = x1 - x0 + 1;
  int height = y1 - y0 + 1;
  for (int i = 0; i < kPressDepth; ++i) {
    OPM_HorLine(map, x0, y1 - i, width, 253);
    OPM_VerLine(map, x1 - i, y0, height, 253);
  }
  OPM_HorLine(map, x0, y0, width, 255);
  OPM_VerLine(map, x0, y0, height, 255);
  OPM_HorLine(map, x0, y1, width, 251);
  OPM_VerLine(map, x1, y0, height, 251);
}

void GUI_DrawArrow(OPM* map, int x, int y, uint8_t colour, int direction) {
  constexpr int kStemRows = 4;
  constexpr int kHeadRows = 5;
  // Row 0 is the arrow's tail, the last row its point.
  for (int row = 0; row < kStemRows + kHeadRows; ++row) {
    // The widths are all odd, so each row centres exactly: row 4 is 9 wide at x, row 8 is 9 - 2 *
    // 4 = 1 wide at x + 4.
    int width = row < kStemRows ? 3 : kGuiArrowSize - 2 * (row - kStemRows);
    int drawn_y = direction > 0 ? y + row : y + kGuiArrowSize - 1 - row;
    OPM_HorLine(map, x + (kGuiArrowSize - width) / 2, drawn_y, width, colour);
  }
}
