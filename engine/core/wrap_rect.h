// A rectangle on the wrapping world: the map wraps at both edges, so a
// rectangle may run over the right or bottom seam and continue at 0. The
// position is kept folded into the world; the size is not reduced.
#pragma once

#include "engine/core/rect.h"
#include "engine/core/ring_axis.h"

#include <cstdint>
#include <optional>

struct WRAPRECT : LONGRECT {
    int32_t xmax = 0;  // world width, the modulus of x
    int32_t ymax = 0;  // world height, the modulus of y

    static constexpr int MAX_INTERSECT_PIECES = 4;
    static constexpr int MAX_SUBTRACT_PIECES = 6;

    WRAPRECT() = default;
    WRAPRECT(int32_t x_, int32_t y_, int32_t w_, int32_t h_, int32_t xmax_, int32_t ymax_);

    /// Sets rectangle and world size, then folds the position into the world.
    void Set(int32_t x_, int32_t y_, int32_t w_, int32_t h_, int32_t xmax_, int32_t ymax_);
    void SetPos(int32_t x_, int32_t y_);
    void Move(int32_t dx, int32_t dy);
    void SetWorldSize(int32_t xmax_, int32_t ymax_);
    void Clear();

    /// The right (bottom) edge folded into the world.
    int32_t WrappedRight() const;
    int32_t WrappedBottom() const;
    /// True when the rectangle runs over the right or the bottom seam.
    bool CrossesSeam() const;

    bool Overlaps(const WRAPRECT& other) const;
    /// Overlap with a plain rectangle given in world coordinates; it is
    /// folded into this rectangle's world first.
    bool OverlapsLong(const LONGRECT& other) const;
    /// Cuts the rectangle at the seams into 1, 2 or 4 unwrapped pieces:
    /// top-left, top-right, bottom-left, bottom-right.
    int Split(LONGRECT (&pieces)[4]) const;
    /// The common part of this and other, 0 to 4 pieces in x-major order,
    /// each in this rectangle's world.
    int Intersect(const WRAPRECT& other, WRAPRECT (&pieces)[MAX_INTERSECT_PIECES]) const;
    /// True when this lies wholly inside outer.
    bool IsInside(const WRAPRECT& outer) const;
    /// Pieces that cover this minus other: full-width strips above and below
    /// other first, then the pieces left and right of it.
    int Subtract(const WRAPRECT& other, WRAPRECT (&pieces)[MAX_SUBTRACT_PIECES]) const;
    /// Prints the rectangle on the console.
    void Dump() const;

    /// The extents on a ring axis of the given size; none for an empty
    /// rectangle or axis. A size of the axis or more covers the whole axis.
    static std::optional<RING_INTERVAL> Extent(int32_t pos, int32_t length, int32_t axis_size);
    std::optional<RING_INTERVAL> XExtent() const { return Extent(x, w, xmax); }
    std::optional<RING_INTERVAL> YExtent() const { return Extent(y, h, ymax); }

private:
    void WrapPosition();
};
static_assert(sizeof(WRAPRECT) == 24);
