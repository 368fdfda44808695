// The 16-bit screen rectangle. Arithmetic runs in int and is stored back
// into the 16-bit fields, as the screen never comes near their limits.
#include "engine/core/rect.h"

#include "platform/console.h"

#include <algorithm>

// Narrows each value to 16 bits. The methods below work out all four values in int first, because
// the fields change one after another here.
void RECT::Set(int x_, int y_, int w_, int h_)
{
    x = static_cast<int16_t>(x_);
    y = static_cast<int16_t>(y_);
    w = static_cast<int16_t>(w_);
    h = static_cast<int16_t>(h_);
}

void RECT::Inflate(int dx, int dy)
{
    // The left edge moves out by dx, so the width needs dx twice for the right edge to move as
    // well. Negative values shrink the rectangle.
    Set(x - dx, y - dy, w + 2 * dx, h + 2 * dy);
}

void RECT::KeepInside(const RECT& bounds)
{
    int nx = std::max<int>(x, bounds.x);
    int ny = std::max<int>(y, bounds.y);
    // With the size limited first, the shifts below cannot push the rectangle past the near edge
    // of the bounds.
    const int nw = std::min<int>(w, bounds.w);
    const int nh = std::min<int>(h, bounds.h);
    if (nx + nw > bounds.x + bounds.w)
        nx = bounds.x + bounds.w - nw;
    if (ny + nh > bounds.y + bounds.h)
        ny = bounds.y + bounds.h - nh;
    Set(nx, ny, nw, nh);
}

void RECT::Clip(const RECT& bounds)
{
    int nx = x, ny = y, nw = w, nh = h;
    if (nx < bounds.x) {
        // The width is cut before nx moves, as the cut is measured from the old edge: x -5 and w 8
        // against bounds at 0 leave w 3.
        nw -= bounds.x - nx;
        nx = bounds.x;
    }
    if (ny < bounds.y) {
        nh -= bounds.y - ny;
        ny = bounds.y;
    }
    if (nx + nw > bounds.x + bounds.w)
        nw = bounds.x + bounds.w - nx;
    if (ny + nh > bounds.y + bounds.h)
        nh = bounds.y + bounds.h - ny;
    Set(nx, ny, nw, nh);
}

void RECT::CenterIn(const RECT& bounds)
{
    Set(bounds.x + bounds.w / 2 - w / 2, bounds.y + bounds.h / 2 - h / 2, w, h);
}

bool RECT::Overlaps(const RECT& other) const
{
    // Strict comparisons, so rectangles that merely share an edge do not overlap.
    return other.x < x + w && x < other.x + other.w && other.y < y + h && y < other.y + other.h;
}

bool RECT::Intersect(const RECT& a, const RECT& b)
{
    *this = a;
    if (!a.Overlaps(b))
        return false;
    Clip(b);
    return true;
}

void RECT::Include(const RECT& other)
{
    // An empty rectangle still counts with its position: including 10,10,5,5 in a cleared one
    // gives 0,0,15,15.
    const int left = std::min<int>(x, other.x);
    const int top = std::min<int>(y, other.y);
    const int right = std::max(x + w, other.x + other.w);
    const int bottom = std::max(y + h, other.y + other.h);
    Set(left, top, right - left, bottom - top);
}

bool RECT::IsInside(const RECT& outer) const
{
    return x >= outer.x && y >= outer.y && x + w <= outer.x + outer.w && y + h <= outer.y + outer.h;
}

bool RECT::Apart(const RECT& other) const
{
    return x + w - 1 < other.x || x > other.x + other.w + 1 ||
           y + h - 1 < other.y || y > other.y + other.h + 1;
}

void RECT::Dump() const
{
    ConsolePrintf("x:% 4d,y:% 4d,w:% 4d,h:% 4d\n", x, y, w, h);
}
