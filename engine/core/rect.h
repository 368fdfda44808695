// Axis-aligned rectangles: RECT is the 16-bit screen rectangle of the GUI and
// the drawing code, LONGRECT its 32-bit form. Both cover x .. x + w - 1 and
// y .. y + h - 1; a rectangle with w or h of 0 or less is empty.
#pragma once

#include <cstdint>

struct RECT {
    int16_t x = 0;
    int16_t y = 0;
    int16_t w = 0;
    int16_t h = 0;

    void Set(int x_, int y_, int w_, int h_);
    void Copy(const RECT& source) { *this = source; }
    void Assign(const RECT& source) { *this = source; }
    void Clear() { Set(0, 0, 0, 0); }
    /// Grows the rectangle by dx on the left and right and dy on top and bottom.
    void Inflate(int dx, int dy);
    /// Shrinks to the bounds' size where larger, then shifts the rectangle
    /// until it lies inside the bounds (windows and the pointer range).
    void KeepInside(const RECT& bounds);
    /// Cuts the rectangle to the bounds in place; disjoint rectangles end
    /// with w or h of 0 or less.
    void Clip(const RECT& bounds);
    /// Centres the rectangle in the bounds (halves truncated toward zero).
    void CenterIn(const RECT& bounds);
    bool Overlaps(const RECT& other) const;
    /// Sets this to the part of a inside b; false (this = a) when they do
    /// not overlap.
    bool Intersect(const RECT& a, const RECT& b);
    /// Grows this to the bounding rectangle of this and other.
    void Include(const RECT& other);
    /// True when this lies wholly inside outer.
    bool IsInside(const RECT& outer) const;
    /// True when a gap separates the two: this ends left of (above) other,
    /// or starts more than one unit right of (below) other's far edge.
    bool Apart(const RECT& other) const;
    bool Equals(const RECT& other) const { return SamePos(other) && SameSize(other); }
    bool SameSize(const RECT& other) const { return w == other.w && h == other.h; }
    bool SamePos(const RECT& other) const { return x == other.x && y == other.y; }
    /// Prints the rectangle on the console.
    void Dump() const;
};
static_assert(sizeof(RECT) == 8);

struct LONGRECT {
    int32_t x = 0;
    int32_t y = 0;
    int32_t w = 0;
    int32_t h = 0;

    LONGRECT() = default;
    LONGRECT(int32_t x_, int32_t y_, int32_t w_, int32_t h_) : x(x_), y(y_), w(w_), h(h_) {}

    void Set(int32_t x_, int32_t y_, int32_t w_, int32_t h_);
    void SetPos(int32_t x_, int32_t y_);
    void SetSize(int32_t w_, int32_t h_);
    void Move(int32_t dx, int32_t dy);
    void Clear() { Set(0, 0, 0, 0); }
    int32_t Right() const { return x + w - 1; }
    int32_t Bottom() const { return y + h - 1; }
    bool Overlaps(const LONGRECT& other) const;
    /// Cuts the rectangle to the bounds in place, as RECT::Clip.
    void Clip(const LONGRECT& bounds);
    bool Equals(const LONGRECT& other) const;
    /// Prints the rectangle on the console.
    void Dump() const;
};
static_assert(sizeof(LONGRECT) == 16);
