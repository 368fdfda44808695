// CLIP, the one kind of drawing surface: a rectangle of 8-bit colour-index
// pixels with its own row pitch, either owning its pixels or a window into
// the pixels of a parent CLIP (a "virtual" sub-CLIP).
#pragma once

#include <cstdint>

#include "engine/core/file.h"
#include "engine/core/memory.h"
#include "engine/core/rect.h"
#include "engine/core/storable.h"
#include "engine/gfx/screen_target.h"

class CLIP : public STORABLE {
public:
    /// An empty CLIP: no pixels; every operation does nothing on it.
    CLIP();
    /// An own CLIP of the rectangle's w x h (fresh pixels read 0xCC).
    explicit CLIP(const RECT& rect);
    /// An own CLIP of width x height.
    CLIP(int16_t width, int16_t height);
    /// A sub-CLIP of `parent` over `rect` (in the parent's pixel coordinates),
    /// cut to the parent; empty when the two share no pixel. The parent must
    /// outlive it.
    CLIP(CLIP* parent, const RECT& rect);
    CLIP(CLIP* parent, int16_t x, int16_t y, int16_t w, int16_t h);
    /// A CLIP read from a stream (the class registry's factory for id 14).
    explicit CLIP(engine::FILE& stream);
    ~CLIP() override { Done(); }

    CLIP(const CLIP&) = delete;
    CLIP& operator=(const CLIP&) = delete;

    /// Deletes the pixel block (a sub-CLIP's wrapper never frees the parent's bytes).
    void Done() override;
    void Init() override;
    uint16_t GetClassID() const override { return class_id_clip; }
    /// Replaces the CLIP by a stored one; a bad stream throws FILE_ERROR and
    /// leaves the CLIP as it was.
    void Load(engine::FILE& stream) override;
    /// Writes the pixel object and both rectangles; a sub-CLIP cannot be
    /// saved (system-error exit).
    void Save(engine::FILE& stream) override;

    /// Fills every pixel with the colour.
    void Clear(uint8_t colour);
    /// Copies the whole CLIP into `dest` with its top-left pixel at (x, y),
    /// cut to dest.
    void CopyTo(CLIP& dest, int16_t x, int16_t y) const;
    /// Fills this CLIP from the window (x, y, width, height) of `source`.
    void GrabFrom(const CLIP& source, int16_t x, int16_t y);
    /// Copies the window (x, y, width, height) of a pixel buffer, cut to the
    /// buffer's rectangle, into this CLIP from its top-left pixel on (also
    /// when the window was cut on the left or top).
    void CopyFromBuffer(int16_t x, int16_t y, int32_t source_pitch, const uint8_t* source, const RECT& source_rect);
    /// Covers the CLIP with copies of `pattern`, the first at (x + origin x,
    /// y + origin y), until the right and bottom edges are passed.
    void Tile(const CLIP& pattern, int16_t x, int16_t y);
    /// Shows the CLIP at (x, y) of the current screen (nothing without one).
    void CopyToScreen(int16_t x, int16_t y) const;
    /// Shows the CLIP at (x, y) of `screen`, cut to the CLIP's screen rectangle.
    void CopyToScreen(SCREEN_TARGET& screen, int16_t x, int16_t y) const;
    /// Reads the screen block under the CLIP placed at (x, y) into the CLIP
    /// (landing at its top-left pixel).
    void CopyFromScreen(int16_t x, int16_t y);
    void CopyFromScreen(SCREEN_TARGET& screen, int16_t x, int16_t y);
    /// Doubles the centre (width / 2) x (height / 2) block in place to the
    /// whole surface, each pixel becoming a 2 x 2 block.
    void Zoom2x();

    /// The first pixel, or null for a CLIP without pixels.
    uint8_t* Pixels() const { return pixels_ != nullptr ? static_cast<uint8_t*>(pixels_->GetPtr()) : nullptr; }
    bool HasPixels() const { return pixels_ != nullptr; }
    int16_t Width() const { return rect_.w; }
    int16_t Height() const { return rect_.h; }
    /// Bytes from one row to the next.
    int16_t Pitch() const { return pitch_; }
    /// Always at (0, 0); w and h are the surface's size.
    const RECT& Rect() const { return rect_; }
    /// The display rectangle that screen copies are cut to.
    const RECT& ScreenRect() const { return screen_rect_; }
    /// True for a sub-CLIP, whose pixels belong to the parent.
    bool IsVirtual() const { return is_virtual_ != 0; }
    /// How far the rectangle asked for reached left of / above the parent.
    int16_t OriginX() const { return origin_x_; }
    int16_t OriginY() const { return origin_y_; }

private:
    void Create(const RECT& rect, CLIP* parent);
    void CopyToAt(CLIP& dest, int32_t x, int32_t y) const;

    RECT screen_rect_;
    RECT rect_;
    MEMORY* pixels_ = nullptr;
    int16_t pitch_ = 0;
    uint8_t is_virtual_ = 0;
    int16_t origin_x_ = 0;
    int16_t origin_y_ = 0;
};

/// Registers CLIP (14) and BITMAP (15) with the class registry.
void RegisterClipClasses();
