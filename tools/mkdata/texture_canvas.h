// A plain rectangle of palette indices that the texture page is painted on
// piece by piece; its coordinates wrap at the edges.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

class TEXTURE_CANVAS {
public:
    TEXTURE_CANVAS(int width, int height) : width_(width), height_(height), pixels_(size_t(width * height), 0) {}

    int Width() const { return width_; }
    int Height() const { return height_; }
    /// Coordinates wrap, so patterns run on across the canvas edges.
    uint8_t At(int x, int y) const { return pixels_[Offset(x, y)]; }
    void Set(int x, int y, uint8_t colour) { pixels_[Offset(x, y)] = colour; }
    const std::vector<uint8_t>& Pixels() const { return pixels_; }

private:
    size_t Offset(int x, int y) const
    {
        const int wx = ((x % width_) + width_) % width_;
        const int wy = ((y % height_) + height_) % height_;
        return size_t(wy * width_ + wx);
    }

    int width_;
    int height_;
    std::vector<uint8_t> pixels_;
};
