// PAINTER: pixel, rectangle and line drawing cut to one surface.
#include "engine/gfx/painter.h"

#include <cstdlib>

#include "engine/core/byte_ops.h"

// Draws on one surface whose geometry is read once, at construction, so later changes to the
// clip's rectangle or pitch go unnoticed. Lines along an axis, outlines and bevels all end in
// FillRect, which cuts to the bounds; Line goes through PutPixel, which tests each point. The
// right and bottom edges are inclusive and computed from bounds_, which must therefore stay
// declared before them.
PAINTER::PAINTER(CLIP* surface)
    : surface_(surface),
      bounds_(surface->Rect()),
      right_(static_cast<int16_t>(bounds_.x + bounds_.w - 1)),
      bottom_(static_cast<int16_t>(bounds_.y + bounds_.h - 1)),
      pixels_(surface->Pixels())
{
    if (pixels_ != nullptr) {
        pitch_ = surface->Pitch();
        origin_x_ = surface->OriginX();
        origin_y_ = surface->OriginY();
    }
}

void PAINTER::PutPixel(int16_t x, int16_t y, uint8_t colour)
{
    if (pixels_ == nullptr || x < bounds_.x || x > right_ || y < bounds_.y || y > bottom_) return;
    pixels_[y * pitch_ + x] = colour;
}

uint8_t PAINTER::GetPixel(int16_t x, int16_t y) const
{
    if (pixels_ == nullptr || x < bounds_.x || x > right_ || y < bounds_.y || y > bottom_) return 0;
    return pixels_[y * pitch_ + x];
}

void PAINTER::FillRect(RECT& rect, uint8_t colour)
{
    if (pixels_ == nullptr || !rect.Overlaps(bounds_)) return;
    // Cutting must come before the address is formed, as the start pixel and both sizes come from
    // the cut rectangle.
    rect.Clip(bounds_);
    FillRect8(colour, rect.h, pitch_, rect.w, pixels_ + rect.y * pitch_ + rect.x);
}

void PAINTER::HLine(int16_t x, int16_t y, int16_t length, uint8_t colour)
{
    RECT line;
    line.Set(x, y, length, 1);
    FillRect(line, colour);
}

void PAINTER::VLine(int16_t x, int16_t y, int16_t length, uint8_t colour)
{
    RECT line;
    line.Set(x, y, 1, length);
    FillRect(line, colour);
}

void PAINTER::Outline(const RECT& rect, uint8_t colour)
{
    // Only a quick exit: each edge is still cut by itself, and one that lies off the surface is
    // left out, not moved to the border.
    if (pixels_ == nullptr || !rect.Overlaps(bounds_)) return;
    HLine(rect.x, rect.y, rect.w, colour);
    HLine(rect.x, static_cast<int16_t>(rect.y + rect.h - 1), rect.w, colour);
    VLine(rect.x, rect.y, rect.h, colour);
    VLine(static_cast<int16_t>(rect.x + rect.w - 1), rect.y, rect.h, colour);
}

void PAINTER::Bevel(const RECT& rect, uint8_t light, uint8_t dark)
{
    HLine(rect.x, rect.y, rect.w, light);
    VLine(rect.x, rect.y, static_cast<int16_t>(rect.h - 1), light);
    HLine(rect.x, static_cast<int16_t>(rect.y + rect.h - 1), rect.w, dark);
    // Starts one row down to keep the top-right corner light. For a 4 x 3 frame at (0, 0) this
    // darkens x = 3 on rows 1 and 2.
    VLine(static_cast<int16_t>(rect.x + rect.w - 1), static_cast<int16_t>(rect.y + 1), static_cast<int16_t>(rect.h - 1),
          dark);
}

void PAINTER::Line(int16_t x0, int16_t y0, int16_t x1, int16_t y1, uint8_t colour)
{
    if (pixels_ == nullptr) return;
    // 32-bit steps: the distance between two 16-bit ends does not fit 16 bits.
    const int32_t dx = std::abs(x1 - x0);
    const int32_t dy = std::abs(y1 - y0);
    const int32_t step_x = x0 < x1 ? 1 : -1;
    const int32_t step_y = y0 < y1 ? 1 : -1;
    int32_t err = dx - dy;
    int32_t x = x0;
    int32_t y = y0;
    for (;;) {
        PutPixel(static_cast<int16_t>(x), static_cast<int16_t>(y), colour);
        // Tested after drawing, so equal end points still give one pixel.
        if (x == x1 && y == y1) return;
        if (err >= 0) {
            x += step_x;
            err -= dy;
        }
        // Looks at err after the x step, so one pass can move diagonally. From (0, 0) to (3, 1)
        // err runs 2, 1, 0, then drops to -1 at x = 3, and y steps too.
        if (err < 0) {
            y += step_y;
            err += dx;
        }
    }
}
