// A rectangle of pixel positions in 32-bit arithmetic, so that a position
// plus an extent never wraps while it is cut to a surface.
#pragma once

#include <algorithm>
#include <cstdint>

#include "engine/core/rect.h"

struct PIXEL_BOX {
    int32_t x = 0;
    int32_t y = 0;
    int32_t w = 0;
    int32_t h = 0;

    /// Cuts the box to (bx, by, bw, bh) in place; false, with the box left
    /// empty, when the two share no pixel.
    bool CutTo(int32_t bx, int32_t by, int32_t bw, int32_t bh)
    {
        const int32_t left = std::max(x, bx);
        const int32_t top = std::max(y, by);
        const int32_t right = std::min(x + w, bx + bw);
        const int32_t bottom = std::min(y + h, by + bh);
        if (left >= right || top >= bottom) {
            w = h = 0;
            return false;
        }
        x = left;
        y = top;
        w = right - left;
        h = bottom - top;
        return true;
    }
    bool CutTo(const RECT& bounds) { return CutTo(bounds.x, bounds.y, bounds.w, bounds.h); }
};
