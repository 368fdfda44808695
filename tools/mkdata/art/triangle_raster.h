// Filling projected triangles into a FRAGMENT_BUFFER with a depth test.
// A pixel belongs to a triangle when its centre lies inside; a centre on an
// edge goes to one side only (the edge rule), so triangles that share an
// edge neither overlap nor leave a gap.
#pragma once

#include <cstdint>

#include "tools/mkdata/art/art_projection.h"
#include "tools/mkdata/art/fragment_buffer.h"

struct SCREEN_TRIANGLE {
    SCREEN_POINT a;
    SCREEN_POINT b;
    SCREEN_POINT c;
};

/// Offers every covered pixel of the buffer the triangle's fragment
/// (material and level, nearness interpolated across the triangle).
/// Degenerate triangles cover nothing.
void RasteriseTriangle(FRAGMENT_BUFFER& buffer, const SCREEN_TRIANGLE& triangle, uint8_t material, uint8_t level);

/// The rule itself for one pixel: true when the triangle covers screen
/// pixel (x, y), with its nearness there.
bool TriangleCoversPixel(const SCREEN_TRIANGLE& triangle, int32_t x, int32_t y, int32_t& near);
