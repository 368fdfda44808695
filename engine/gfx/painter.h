// PAINTER: a short-lived pen bound to one CLIP that draws pixels, lines,
// filled rectangles, outlines and bevelled frames, each cut to the surface.
#pragma once

#include <cstdint>

#include "engine/core/rect.h"
#include "engine/gfx/clip.h"

class PAINTER {
public:
    /// Binds to `surface`, which must outlive the painter and keep its pixels.
    explicit PAINTER(CLIP* surface);
    virtual ~PAINTER() = default;

    /// Stores the colour at (x, y) when that pixel lies on the surface.
    void PutPixel(int16_t x, int16_t y, uint8_t colour);
    /// The pixel at (x, y); 0 outside the surface or without pixels.
    uint8_t GetPixel(int16_t x, int16_t y) const;
    /// Fills the part of `rect` on the surface; the caller's rectangle is cut
    /// to the surface in place (unchanged when nothing of it is on it).
    void FillRect(RECT& rect, uint8_t colour);
    void HLine(int16_t x, int16_t y, int16_t length, uint8_t colour);
    void VLine(int16_t x, int16_t y, int16_t length, uint8_t colour);
    /// The four edges of `rect`: top, bottom, left, right.
    void Outline(const RECT& rect, uint8_t colour);
    /// A frame lit from the top left: top and left edges light, bottom and
    /// right edges dark (the bottom-left corner dark, the top-right light).
    void Bevel(const RECT& rect, uint8_t light, uint8_t dark);
    void SetPen(int16_t x, int16_t y)
    {
        pen_x_ = x;
        pen_y_ = y;
    }
    /// An 8-connected line with both end points, cut pixel by pixel.
    void Line(int16_t x0, int16_t y0, int16_t x1, int16_t y1, uint8_t colour);

    CLIP* Surface() const { return surface_; }
    const RECT& Bounds() const { return bounds_; }
    int16_t OriginX() const { return origin_x_; }
    int16_t OriginY() const { return origin_y_; }
    int16_t PenX() const { return pen_x_; }
    int16_t PenY() const { return pen_y_; }

private:
    CLIP* surface_;
    RECT bounds_;
    int16_t right_;
    int16_t bottom_;
    int16_t origin_x_ = 0;
    int16_t origin_y_ = 0;
    uint8_t* pixels_;
    int16_t pitch_ = 0;
    int16_t pen_x_ = 0;
    int16_t pen_y_ = 0;
};
