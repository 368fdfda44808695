// Integer drawing on palette pictures.
#include "tools/mkdata/landscape/flat_picture.h"

#include <algorithm>

// Pixels are stored row by row, and 0 means transparent; the other functions here rely on both.
ART_PICTURE FlatPicture(int width, int height, int hot_x, int hot_y)
{
    ART_PICTURE picture;
    picture.width = width;
    picture.height = height;
    picture.hot_x = hot_x;
    picture.hot_y = hot_y;
    picture.pixels.assign(size_t(width) * size_t(height), 0);
    return picture;
}

// Points outside the picture are dropped, so shapes may be drawn across its edges without clipping
// them first.
void SetPixel(ART_PICTURE& picture, int x, int y, uint8_t colour)
{
    if (x >= 0 && y >= 0 && x < picture.width && y < picture.height)
        picture.pixels[size_t(y) * size_t(picture.width) + size_t(x)] = colour;
}

void FillRect(ART_PICTURE& picture, int x, int y, int w, int h, uint8_t colour)
{
    for (int py = y; py < y + h; ++py)
        for (int px = x; px < x + w; ++px) SetPixel(picture, px, py, colour);
}

// The ellipse equation is multiplied out to avoid division. Inner radii are the outer ones less
// the thickness, not below 0; if either is 0 there is no hole and the shape is filled.
void EllipseRing(ART_PICTURE& picture, int cx, int cy, int rx, int ry, int thickness, uint8_t colour)
{
    // Inside the outer ellipse and outside the inner one, in integers.
    const int64_t ox = rx, oy = ry, ix = std::max(rx - thickness, 0), iy = std::max(ry - thickness, 0);
    for (int y = -ry; y <= ry; ++y)
        for (int x = -rx; x <= rx; ++x) {
            const int64_t outer = x * x * oy * oy + y * y * ox * ox;
            const int64_t inner = x * x * iy * iy + y * y * ix * ix;
            if (outer <= ox * ox * oy * oy && (ix == 0 || iy == 0 || inner > ix * ix * iy * iy))
                SetPixel(picture, cx + x, cy + y, colour);
        }
}

void Outline(ART_PICTURE& picture, uint8_t colour)
{
    // Neighbours are read from a copy; reading the picture being changed would let the outline
    // spread from its own new pixels. Diagonals do not count, and the picture does not grow, so a
    // shape touching the border gets no outline there.
    const ART_PICTURE before = picture;
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x) {
            if (before.At(x, y) != 0)
                continue;
            const bool next = (x > 0 && before.At(x - 1, y)) || (x + 1 < picture.width && before.At(x + 1, y)) ||
                              (y > 0 && before.At(x, y - 1)) || (y + 1 < picture.height && before.At(x, y + 1));
            if (next)
                SetPixel(picture, x, y, colour);
        }
}

ART_PICTURE Overlay(const ART_PICTURE& under, const ART_PICTURE& over)
{
    // Takes the larger reach on each side of the hot spot. Widths 10 and 6 with hot spots at 4 and
    // 5 give left 5 and right 6, so the result is 11 wide.
    const int left = std::max(under.hot_x, over.hot_x), top = std::max(under.hot_y, over.hot_y);
    const int right = std::max(under.width - under.hot_x, over.width - over.hot_x);
    const int bottom = std::max(under.height - under.hot_y, over.height - over.hot_y);
    ART_PICTURE out = FlatPicture(left + right, top + bottom, left, top);
    // The order matters: the upper layer is written last and wins, while its transparent pixels
    // are skipped and let the lower one show.
    for (const ART_PICTURE* layer : {&under, &over})
        for (int y = 0; y < layer->height; ++y)
            for (int x = 0; x < layer->width; ++x)
                if (layer->At(x, y) != 0)
                    SetPixel(out, x - layer->hot_x + left, y - layer->hot_y + top, layer->At(x, y));
    return out;
}
