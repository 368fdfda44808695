// The 32-bit rectangle.
#include "engine/core/rect.h"

#include "platform/console.h"

void LONGRECT::Set(int32_t x_, int32_t y_, int32_t w_, int32_t h_)
{
    x = x_;
    y = y_;
    w = w_;
    h = h_;
}

void LONGRECT::SetPos(int32_t x_, int32_t y_)
{
    x = x_;
    y = y_;
}

void LONGRECT::SetSize(int32_t w_, int32_t h_)
{
    w = w_;
    h = h_;
}

void LONGRECT::Move(int32_t dx, int32_t dy)
{
    x += dx;
    y += dy;
}

// Right and bottom edges are exclusive: x 0 with w 10 does not overlap a rectangle starting at x
// 10, since 10 < 10 fails.
bool LONGRECT::Overlaps(const LONGRECT& other) const
{
    return other.x < x + w && x < other.x + other.w && other.y < y + h && y < other.y + other.h;
}

// The left and top edges are cut first because the later width and height use the moved x and y.
// With bounds 0 to 10, x -5 and w 20 become x 0 and w 15, then w 10. A rectangle wholly outside
// ends with a zero or negative size, so check before using it.
void LONGRECT::Clip(const LONGRECT& bounds)
{
    if (x < bounds.x) {
        w -= bounds.x - x;
        x = bounds.x;
    }
    if (y < bounds.y) {
        h -= bounds.y - y;
        y = bounds.y;
    }
    if (x + w > bounds.x + bounds.w)
        w = bounds.x + bounds.w - x;
    if (y + h > bounds.y + bounds.h)
        h = bounds.y + bounds.h - y;
}

bool LONGRECT::Equals(const LONGRECT& other) const
{
    return x == other.x && y == other.y && w == other.w && h == other.h;
}

void LONGRECT::Dump() const
{
    ConsolePrintf("LONGRECT: x %ld, y %ld, w %ld, h %ld.\n", static_cast<long>(x), static_cast<long>(y),
                  static_cast<long>(w), static_cast<long>(h));
}
