// PACKED_BOB (class id 4): lines of control bytes (skip, literal, player
// colour, repeat; see packed_line.h) without end bytes. Runs in the
// player-colour range are stored relative to the range's base and shifted
// by a colour offset when drawn. Fonts and the game's building and figure
// sprites use this kind.
#pragma once

#include <cstdint>

#include "engine/gfx/bob.h"

class PACKED_BOB : public BOB {
public:
    /// An empty sprite (no data).
    PACKED_BOB() = default;
    /// Encodes `clip` with `key` as the transparent colour; pixels in
    /// [range_base, range_base + range_size) become player-colour runs.
    PACKED_BOB(CLIP* clip, uint8_t range_base, uint8_t range_size, uint8_t key, bool delete_clip, int16_t hot_x,
               int16_t hot_y);
    /// A sprite read from a stream (the class registry's factory for id 4).
    explicit PACKED_BOB(engine::FILE& stream);

    uint16_t GetClassID() const override { return class_id_packed_bob; }

    /// The control-byte encoder; `max_run` is not used (runs are split at 63).
    void Encode(const CLIP& clip, uint8_t key, int max_run) override;

    void BlitLines(const uint8_t* line, uint8_t* dest, int32_t pitch, int32_t lines) const override;
    void BlitLinesSkip(const uint8_t* line, uint8_t* dest, int32_t pitch, int32_t skip, int32_t lines) const override;
    void BlitLinesWidth(const uint8_t* line, uint8_t* dest, int32_t pitch, int32_t width, int32_t lines) const override;
    void BlitLinesSkipWidth(const uint8_t* line, uint8_t* dest, int32_t pitch, int32_t skip, int32_t width,
                            int32_t lines) const override;

    /// The offset of the last Draw, which DrawAt uses too (0 before any).
    uint8_t ColourOffset() const { return colour_offset_; }

protected:
    const uint8_t* CheckLine(const uint8_t* line, const uint8_t* end, int width) const override;
    void TakeColourOffset(uint8_t colour_offset) override { colour_offset_ = colour_offset; }

private:
    uint8_t* EncodeOrdinaryRun(uint8_t* out, const uint8_t* run, int count) const;
    bool InPlayerRange(uint8_t pixel) const { return pixel >= range_base_ && pixel < range_base_ + range_size_; }

    uint8_t range_base_ = 0;
    uint8_t range_size_ = 0;
    uint8_t colour_offset_ = 0;
};
