// Pixel maps: creation, windows into other maps, the "changed" flag and
// clipping.
#include "setup/qxlib/qxopm.h"

#include <algorithm>
#include <cstring>

#include "setup/qxlib/qxbasmem.h"
#include "setup/qxlib/qxerror_records.h"
#include "setup/qxlib/qxopm_clip.h"

namespace {

// Sets up pixel maps and supplies the clipping that drawing and copying build on. A map either
// owns its pixel memory, uses the caller's, or is a window that points into a parent's pixels and
// steps by the parent's line length. Changes made through a window are flagged up the parent
// chain. A parent's pixels must therefore outlive its windows.
constexpr const char* kLibrary = "QXOPM Library";

void SetWholeClip(OPM* map) {
  map->origin_x = 0;
  map->origin_y = 0;
  map->clip_x = 0;
  map->clip_y = 0;
  // The clip fields are signed 16-bit, so a larger map starts with a clip of 32767.
  map->clip_width = static_cast<int16_t>(std::min<int>(map->width, INT16_MAX));
  map->clip_height = static_cast<int16_t>(std::min<int>(map->height, INT16_MAX));
}

}  // namespace

// A clip at x -10 with width 50 gives x 0 and width 40. A clip wholly outside the map gives a zero
// or negative size, which callers must test for.
OpmRect OpmClipBounds(const OPM* map) {
  int x0 = std::max<int>(map->clip_x, 0);
  int y0 = std::max<int>(map->clip_y, 0);
  int x1 = std::min<int>(map->clip_x + map->clip_width, map->width);
  int y1 = std::min<int>(map->clip_y + map->clip_height, map->height);
  return OpmRect{x0, y0, x1 - x0, y1 - y0};
}

// With start -5, other 0, length 20, low 0 and size 10, the front cut gives start 0, other 5,
// length 15, and the end cut leaves length 10. A run outside the range ends with a length of zero
// or less.
void OpmCutRun(int* start, int* other, int* length, int low, int size) {
  if (*start < low) {
    int cut = low - *start;
    *start += cut;
    *other += cut;
    *length -= cut;
  }
  if (*start + *length > low + size) *length = low + size - *start;
}

OpmRect OpmClip(const OPM* map, int x, int y, int width, int height) {
  OpmRect bounds = OpmClipBounds(map);
  OpmRect rect{x + map->origin_x, y + map->origin_y, width, height};
  int unused = 0;
  OpmCutRun(&rect.x, &unused, &rect.width, bounds.x, bounds.width);
  OpmCutRun(&rect.y, &unused, &rect.height, bounds.y, bounds.height);
  return rect;
}

bool OPM_New(uint16_t width, uint16_t height, uint16_t depth, OPM* map, uint8_t* pixels) {
  std::memset(map, 0, sizeof(*map));
  uint32_t size = uint32_t{width} * height * depth;
  uint32_t flags = kOpmSetUp;
  if (pixels == nullptr) {
    uintptr_t block = BASEMEM_Alloc(size, kBasememExtended | kBasememClear);
    if (block == 0) {
      QxPushValuesError(kLibrary, "OPM_New: Cannot Allocate Mem for PixelMap width,height ", width, height);
      // The map stays zeroed here, so a later OPM_Del frees nothing.
      return false;
    }
    pixels = static_cast<uint8_t*>(BASEMEM_Pointer(block));
    flags |= kOpmOwnsPixels;
  }
  map->flags = flags;
  map->width = width;
  map->height = height;
  map->depth = depth;
  map->depth_copy = depth;
  map->pixels = pixels;
  map->size = size;
  map->line_length = static_cast<uint16_t>(width * depth);
  SetWholeClip(map);
  return true;
}

void OPM_Del(OPM* map) {
  // Memory passed in by the caller and pixels seen through a window are not freed. Clearing the
  // flags below makes a second call free nothing.
  if ((map->flags & kOpmOwnsPixels) != 0 && (map->flags & kOpmWindow) == 0) BASEMEM_Free(BASEMEM_Address(map->pixels));
  map->flags = 0;
  map->pixels = nullptr;
}

void OPM_NewVirtual(OPM* parent, OPM* window, int x, int y, int width, int height) {
  // The position counts from the parent's top left pixel; its origin is not added. Parts outside
  // the parent's clip rectangle are cut off, so the window can be smaller than asked.
  OpmRect bounds = OpmClipBounds(parent);
  int unused = 0;
  OpmCutRun(&x, &unused, &width, bounds.x, bounds.width);
  OpmCutRun(&y, &unused, &height, bounds.y, bounds.height);
  std::memset(window, 0, sizeof(*window));
  window->flags = kOpmSetUp | kOpmWindow;
  window->width = static_cast<uint16_t>(std::max(width, 0));
  window->height = static_cast<uint16_t>(std::max(height, 0));
  window->depth = parent->depth;
  window->depth_copy = parent->depth;
  window->line_length = parent->line_length;
  window->transparent_colour = parent->transparent_colour;
  window->parent = parent;
  window->window_x = static_cast<int16_t>(x);
  window->window_y = static_cast<int16_t>(y);
  window->pixels = OpmPixel(parent, x, y);
  SetWholeClip(window);
}

void OPM_SetVirtualPos(OPM* window, int x, int y) {
  const OPM* parent = window->parent;
  if (parent == nullptr) return;
  // A window 100 wide in a parent 320 wide can start at 220 at most. The inner max keeps the upper
  // limit from falling below 0, which clamp requires.
  x = std::clamp(x, 0, std::max(parent->width - window->width, 0));
  y = std::clamp(y, 0, std::max(parent->height - window->height, 0));
  window->window_x = static_cast<int16_t>(x);
  window->window_y = static_cast<int16_t>(y);
  window->pixels = OpmPixel(parent, x, y);
}

void OPM_MarkChanged(OPM* map) {
  for (OPM* m = map; m != nullptr; m = m->parent) m->flags |= kOpmChanged;
}
