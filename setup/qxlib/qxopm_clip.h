// Clipping of the pixel maps: a rectangle in a map's coordinates moved by
// its origin and cut to its clip rectangle (which itself never reaches past
// the map).
#pragma once

#include "setup/qxlib/qxopm.h"

struct OpmRect {
  int x;
  int y;
  int width;
  int height;

  bool empty() const { return width <= 0 || height <= 0; }
};

/// The map's clip rectangle cut to the map.
OpmRect OpmClipBounds(const OPM* map);

/// Moves a rectangle by the map's origin and cuts it to the clip rectangle.
OpmRect OpmClip(const OPM* map, int x, int y, int width, int height);

/// Cuts a run [start, start + length) to [low, low + size), moving a second
/// start along by what was cut at the front.
void OpmCutRun(int* start, int* other, int* length, int low, int size);

/// The first pixel of a map's row y, column x.
inline uint8_t* OpmPixel(const OPM* map, int x, int y) { return map->pixels + y * map->line_length + x; }
