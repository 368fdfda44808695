// The rasteriser's target: per pixel the nearest surface so far (its
// nearness, material and light level), over a rectangle of the screen.
#pragma once

#include <cstdint>
#include <limits>
#include <vector>

struct FRAGMENT {
    int32_t near = std::numeric_limits<int32_t>::min();  ///< min: nothing drawn
    uint8_t material = 0;
    uint8_t level = 0;  ///< light, 0 dark to 255 full
};

class FRAGMENT_BUFFER {
public:
    /// Screen pixels left..left + width - 1, top..top + height - 1.
    FRAGMENT_BUFFER(int32_t left, int32_t top, int32_t width, int32_t height)
        : left_(left), top_(top), width_(width), height_(height), cells_(size_t(width) * size_t(height))
    {
    }

    int32_t Left() const { return left_; }
    int32_t Top() const { return top_; }
    int32_t Width() const { return width_; }
    int32_t Height() const { return height_; }
    bool Holds(int32_t x, int32_t y) const
    {
        return x >= left_ && y >= top_ && x < left_ + width_ && y < top_ + height_;
    }
    /// The cell of screen pixel (x, y), which must lie inside.
    FRAGMENT& At(int32_t x, int32_t y) { return cells_[size_t(y - top_) * size_t(width_) + size_t(x - left_)]; }
    const FRAGMENT& At(int32_t x, int32_t y) const
    {
        return cells_[size_t(y - top_) * size_t(width_) + size_t(x - left_)];
    }
    bool Covered(int32_t x, int32_t y) const
    {
        return Holds(x, y) && At(x, y).near != std::numeric_limits<int32_t>::min();
    }
    /// Keeps the fragment when it is nearer than what the pixel holds.
    void Offer(int32_t x, int32_t y, const FRAGMENT& fragment)
    {
        FRAGMENT& cell = At(x, y);
        if (fragment.near > cell.near)
            cell = fragment;
    }

private:
    int32_t left_;
    int32_t top_;
    int32_t width_;
    int32_t height_;
    std::vector<FRAGMENT> cells_;
};
