// The drawing steps of the tool's small pictures. Everything is cut to the
// picture, so a design may overhang an edge on purpose.
#include "tools/mkdata/pixel_art.h"

#include <algorithm>
#include <cstring>

#include "engine/gfx/clip.h"
#include "tools/mkdata/art_error.h"

// Keeps a picture as rows of one-byte colours, draws into it and hands it on as a CLIP. Writes
// outside the picture are dropped, while reading outside it through At throws. ArtFromDesign
// starts from a picture of colour 0 and lets Paint turn the letters into colours; MakeClip copies
// the finished rows out. The constructor raises negative sides to 0 while sizing the vector,
// because the check that throws runs only after the allocation.
PIXEL_ART::PIXEL_ART(int width, int height, uint8_t fill)
    : width_(width), height_(height), pixels_(size_t(std::max(width, 0)) * size_t(std::max(height, 0)), fill)
{
    if (width <= 0 || height <= 0) throw ART_ERROR("picture without pixels");
}

uint8_t PIXEL_ART::At(int x, int y) const
{
    if (x < 0 || y < 0 || x >= width_ || y >= height_) throw ART_ERROR("pixel outside the picture");
    return pixels_[size_t(y) * size_t(width_) + size_t(x)];
}

void PIXEL_ART::Put(int x, int y, uint8_t colour)
{
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    pixels_[size_t(y) * size_t(width_) + size_t(x)] = colour;
}

void PIXEL_ART::FillRect(int x, int y, int w, int h, uint8_t colour)
{
    // Cutting the edges first keeps the loops free of checks: x = -2 with w = 5 fills columns 0 to
    // 2. A width or height of 0 or less fills nothing.
    const int left = std::max(x, 0);
    const int top = std::max(y, 0);
    const int right = std::min(x + w, width_);
    const int bottom = std::min(y + h, height_);
    for (int row = top; row < bottom; ++row) {
        for (int column = left; column < right; ++column) pixels_[size_t(row) * size_t(width_) + size_t(column)] = colour;
    }
}

void PIXEL_ART::FrameRect(int x, int y, int w, int h, uint8_t colour)
{
    // Without this, a width of 0 would still draw the one-pixel sides, the right one at x - 1.
    if (w <= 0 || h <= 0) return;
    FillRect(x, y, w, 1, colour);
    FillRect(x, y + h - 1, w, 1, colour);
    FillRect(x, y, 1, h, colour);
    FillRect(x + w - 1, y, 1, h, colour);
}

void PIXEL_ART::Bevel(int x, int y, int w, int h, int thickness, uint8_t light, uint8_t dark)
{
    for (int i = 0; i < thickness; ++i) {
        const int left = x + i;
        const int top = y + i;
        const int right = x + w - 1 - i;
        const int bottom = y + h - 1 - i;
        // The rings shrink by one pixel on each side; stop once they have met in the middle.
        if (right < left || bottom < top) return;
        FillRect(left, bottom, right - left + 1, 1, dark);
        FillRect(right, top, 1, bottom - top + 1, dark);
        // The light sides stop one pixel short, so the top right and bottom left corners keep the
        // dark colour drawn before.
        FillRect(left, top, right - left, 1, light);
        FillRect(left, top, 1, bottom - top, light);
    }
}

void PIXEL_ART::Paint(int x, int y, const PIXEL_DESIGN& design)
{
    for (int row = 0; row < design.height; ++row) {
        const char* letters = design.rows[row];
        // Checked before the letters are read, so the inner loop cannot run past the end of the
        // string. Rows above a wrong one are already painted when this throws.
        if (std::strlen(letters) != size_t(design.width)) throw ART_ERROR("design row of the wrong width");
        for (int column = 0; column < design.width; ++column) {
            const char letter = letters[column];
            if (letter != '.') Put(x + column, y + row, DesignColour(letter));
        }
    }
}

void PIXEL_ART::Overlay(int x, int y, const PIXEL_ART& other)
{
    for (int row = 0; row < other.height_; ++row) {
        for (int column = 0; column < other.width_; ++column) {
            const uint8_t colour = other.At(column, row);
            if (colour != 0) Put(x + column, y + row, colour);
        }
    }
}

PIXEL_ART PIXEL_ART::MirroredX() const
{
    PIXEL_ART mirrored(width_, height_);
    for (int row = 0; row < height_; ++row) {
        // In a picture 14 wide, column 0 goes to column 13.
        for (int column = 0; column < width_; ++column) mirrored.Put(width_ - 1 - column, row, At(column, row));
    }
    return mirrored;
}

PIXEL_ART PIXEL_ART::MirroredY() const
{
    PIXEL_ART mirrored(width_, height_);
    for (int row = 0; row < height_; ++row) {
        for (int column = 0; column < width_; ++column) mirrored.Put(column, height_ - 1 - row, At(column, row));
    }
    return mirrored;
}

void PIXEL_ART::Recolour(uint8_t from, uint8_t to)
{
    std::replace(pixels_.begin(), pixels_.end(), from, to);
}

CLIP* PIXEL_ART::MakeClip() const
{
    CLIP* clip = new CLIP(int16_t(width_), int16_t(height_));
    // Copied row by row, as rows in the clip start Pitch() bytes apart, which need not equal the
    // width.
    for (int row = 0; row < height_; ++row)
        std::memcpy(clip->Pixels() + size_t(row) * size_t(clip->Pitch()), &pixels_[size_t(row) * size_t(width_)],
                    size_t(width_));
    return clip;
}

PIXEL_ART ArtFromDesign(const PIXEL_DESIGN& design)
{
    PIXEL_ART art(design.width, design.height);
    art.Paint(0, 0, design);
    return art;
}

int PixelNoise(int x, int y, int seed)
{
    // The unsigned casts let negative coordinates wrap in a defined way. The shifts below then
    // carry high bits down into the low byte, the only part returned.
    uint32_t h = uint32_t(x) * 73856093u ^ uint32_t(y) * 19349663u ^ uint32_t(seed) * 83492791u;
    h ^= h >> 13;
    h *= 0x5bd1e995u;
    h ^= h >> 15;
    return int(h & 0xFF);
}
