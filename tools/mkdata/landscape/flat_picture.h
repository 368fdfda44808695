// Flat pictures drawn pixel by pixel: rings, crosses and arrows that lie on
// the ground or sit in windows, where a model would add nothing.
#pragma once

#include <cstdint>

#include "tools/mkdata/art/art_render.h"

/// A transparent picture with its hot spot at (hot_x, hot_y).
ART_PICTURE FlatPicture(int width, int height, int hot_x, int hot_y);
void SetPixel(ART_PICTURE& picture, int x, int y, uint8_t colour);
/// A filled rectangle.
void FillRect(ART_PICTURE& picture, int x, int y, int w, int h, uint8_t colour);
/// An ellipse ring of the given thickness around (cx, cy).
void EllipseRing(ART_PICTURE& picture, int cx, int cy, int rx, int ry, int thickness, uint8_t colour);
/// Every transparent pixel next to a coloured one becomes `colour`.
void Outline(ART_PICTURE& picture, uint8_t colour);
/// The second picture laid over the first, hot spots on each other; the
/// result holds both.
ART_PICTURE Overlay(const ART_PICTURE& under, const ART_PICTURE& over);
