// Rectangles of the editor's window layouts, written as x, y, width, height.
#pragma once

#include "engine/core/rect.h"

inline RECT Place(int x, int y, int w, int h)
{
    RECT rect;
    rect.Set(x, y, w, h);
    return rect;
}
