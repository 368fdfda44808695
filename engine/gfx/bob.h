// BOB: a sprite with a hot spot, stored line by line in a run-length form
// in which transparent pixels cost almost nothing, and drawn into a CLIP by
// blitters that cut it to the surface. The kinds (SIMPLE_BOB, SHADOW_BOB,
// PACKED_BOB) differ in their line format and blitters.
//
// Data block: h unsigned 16-bit line offsets counted from the block's start,
// then the coded lines one after another in line order, so a blitter needs
// only the address of its first line.
#pragma once

#include <cstddef>
#include <cstdint>

#include "engine/core/file.h"
#include "engine/core/memory.h"
#include "engine/core/rect.h"
#include "engine/core/storable.h"
#include "engine/gfx/clip.h"

class BOB : public STORABLE {
public:
    ~BOB() override { Done(); }
    BOB(const BOB&) = delete;
    BOB& operator=(const BOB&) = delete;

    /// Deletes the data.
    void Done() override;
    /// Rectangle 0, 0, 0, 0, no data, hot spot 0, 0.
    void Init() override;
    /// Reads hot spot, rectangle and (for a sprite of non-zero size) the
    /// data; every line is checked to decode inside the block at the
    /// sprite's width. A bad stream throws and leaves the sprite unchanged.
    void Load(engine::FILE& stream) override;
    /// Writes hot spot, rectangle and the data object when there is one.
    void Save(engine::FILE& stream) override;

    /// Encodes the CLIP's pixels; pixels of the key colour are transparent.
    /// The generic encoder serves SIMPLE_BOB and SHADOW_BOB; runs longer than
    /// `max_run` (1 to 254) are split.
    virtual void Encode(const CLIP& clip, uint8_t key, int max_run);
    /// The first byte of line `line` (0 to height - 1); null without data.
    const uint8_t* LineAddress(int line) const;

    /// Draws the whole sprite with its hot spot at (x, y); a PACKED_BOB
    /// first takes `colour_offset` for its player-colour runs.
    void Draw(CLIP& clip, int16_t x, int16_t y, uint8_t colour_offset);
    /// Draws the whole sprite (a PACKED_BOB with its stored colour offset).
    virtual void DrawAt(CLIP& clip, int16_t x, int16_t y);
    /// Draws the lines first to first + count - 1 (cut to the sprite's
    /// lines) with the hot spot at (x, y), cut to the clip. A sub-CLIP's
    /// origin lets it draw in the coordinates that were asked for.
    virtual void DrawClipped(CLIP& clip, int16_t x, int16_t y, int16_t first, int16_t count);
    void SetHotSpot(int16_t x, int16_t y)
    {
        hot_x_ = x;
        hot_y_ = y;
    }

    /// Whole lines from `line` on into `dest`, rows `pitch` apart.
    virtual void BlitLines(const uint8_t* line, uint8_t* dest, int32_t pitch, int32_t lines) const = 0;
    /// Lines without their `skip` leftmost pixels.
    virtual void BlitLinesSkip(const uint8_t* line, uint8_t* dest, int32_t pitch, int32_t skip,
                               int32_t lines) const = 0;
    /// The leftmost `width` pixels of each line.
    virtual void BlitLinesWidth(const uint8_t* line, uint8_t* dest, int32_t pitch, int32_t width,
                                int32_t lines) const = 0;
    /// Pixels skip to skip + width - 1 of each line.
    virtual void BlitLinesSkipWidth(const uint8_t* line, uint8_t* dest, int32_t pitch, int32_t skip, int32_t width,
                                    int32_t lines) const = 0;

    int16_t Width() const { return rect_.w; }
    int16_t Height() const { return rect_.h; }
    const RECT& Rect() const { return rect_; }
    int16_t HotX() const { return hot_x_; }
    int16_t HotY() const { return hot_y_; }
    /// The line offsets and coded lines; null for a sprite of size 0.
    const MEMORY* Data() const { return data_; }

protected:
    BOB() { Init(); }

    /// Writes an opaque run of `count` pixels (split at `max_run`) and
    /// returns the position behind it; the generic encoder's step.
    virtual uint8_t* EncodeLine(uint8_t* out, const uint8_t* source, int count, int max_run) const;
    /// Walks one stored line of `width` pixels from `line`, which must end
    /// before `end`; the byte behind the line, or null when it does not fit.
    virtual const uint8_t* CheckLine(const uint8_t* line, const uint8_t* end, int width) const = 0;
    /// A PACKED_BOB keeps the offset for its player-colour runs.
    virtual void TakeColourOffset(uint8_t) {}
    /// Lines may start anywhere below this offset (16-bit line offsets).
    static constexpr size_t line_offset_limit = 65536;
    /// Stores the offset of a line that starts at `line_start`; at or beyond
    /// the limit the program ends with "Bob too large!".
    static void StoreLineOffset(uint8_t* block, int line, const uint8_t* line_start);

    RECT rect_;
    MEMORY* data_ = nullptr;
    int16_t hot_x_ = 0;
    int16_t hot_y_ = 0;

private:
    bool LinesFit(const MEMORY& data, int width, int height) const;
};

/// Registers SIMPLE_BOB (2), PACKED_BOB (4) and SHADOW_BOB (7) with the
/// class registry.
void RegisterBobClasses();
