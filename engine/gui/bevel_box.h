// The bevelled box of buttons, fields, bars and scroll-bar parts: a 2-pixel
// border lit from the top left (from the bottom right when pressed) and a
// tiled face.
#pragma once

#include <cstdint>

#include "engine/core/rect.h"

class CLIP;

/// Draws the box of `rect` (in the surface's coordinates, like `clip`)
/// inside `clip` in the given style.
void DrawBevelBox(CLIP& surface, const RECT& clip, const RECT& rect, uint16_t style, bool raised, bool highlighted,
                  bool selected);
