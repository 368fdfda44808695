// The rectangles of the start menu's and the world chooser's controls, from
// the plain numbers of their layouts.
#pragma once

#include <cstdint>

#include "engine/core/rect.h"

inline RECT MenuRect(int x, int y, int w, int h)
{
    RECT rect;
    rect.Set(int16_t(x), int16_t(y), int16_t(w), int16_t(h));
    return rect;
}
