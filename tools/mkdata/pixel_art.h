// PIXEL_ART: a small 8-bit picture that the data tool draws its interface
// art into (rectangles, bevels, pixel designs given as rows of letters)
// before it becomes a CLIP for a picture file or a stored object.
#pragma once

#include <cstdint>
#include <vector>

class CLIP;

/// A pixel design: `height` rows of `width` letters; each letter names a
/// colour of the design legend (DesignColour).
struct PIXEL_DESIGN {
    int width;
    int height;
    const char* const* rows;
};

/// The colour of a design letter; '.' is colour 0, the key colour of every
/// sprite. An unknown letter throws, so a typo in a design cannot slip into
/// the data set.
uint8_t DesignColour(char letter);

/// A small fixed noise in 0-255 from a position and a seed, so that grain
/// and scattered marks come out the same in every run.
int PixelNoise(int x, int y, int seed);

class PIXEL_ART {
public:
    /// A picture of width x height pixels, all `fill`.
    PIXEL_ART(int width, int height, uint8_t fill = 0);

    int Width() const { return width_; }
    int Height() const { return height_; }
    /// The pixel at (x, y); both must lie inside the picture.
    uint8_t At(int x, int y) const;
    /// Sets one pixel; pixels outside the picture are ignored.
    void Put(int x, int y, uint8_t colour);
    /// Fills the rectangle, cut to the picture.
    void FillRect(int x, int y, int w, int h, uint8_t colour);
    /// A one-pixel outline of the rectangle.
    void FrameRect(int x, int y, int w, int h, uint8_t colour);
    /// A raised edge of `thickness` pixels: `light` on the top and left
    /// sides, `dark` on the bottom and right (swap them for a sunken edge).
    void Bevel(int x, int y, int w, int h, int thickness, uint8_t light, uint8_t dark);
    /// Copies the design with its top-left letter at (x, y); '.' letters
    /// leave the picture as it is.
    void Paint(int x, int y, const PIXEL_DESIGN& design);
    /// Copies another picture with its top-left pixel at (x, y); pixels of
    /// colour 0 in it leave this picture as it is.
    void Overlay(int x, int y, const PIXEL_ART& other);
    /// The picture turned left to right, or top to bottom.
    PIXEL_ART MirroredX() const;
    PIXEL_ART MirroredY() const;
    /// Every pixel of colour `from` becomes `to`.
    void Recolour(uint8_t from, uint8_t to);

    /// A new CLIP holding the pixels; the caller deletes it.
    CLIP* MakeClip() const;
    const std::vector<uint8_t>& Pixels() const { return pixels_; }

private:
    int width_;
    int height_;
    std::vector<uint8_t> pixels_;
};

/// A picture of exactly the design.
PIXEL_ART ArtFromDesign(const PIXEL_DESIGN& design);
