// SIMPLE_BOB (class id 2): opaque runs are copied, transparent runs skipped.
// A line is groups [n][n pixel bytes][s], n and s at most 254, ended by 255.
#pragma once

#include <cstdint>

#include "engine/gfx/bob.h"

class SIMPLE_BOB : public BOB {
public:
    static constexpr int max_run = 254;

    /// An empty sprite (no data).
    SIMPLE_BOB() = default;
    /// Encodes `clip` with `key` as the transparent colour and the hot spot
    /// (hot_x, hot_y); deletes the clip afterwards when `delete_clip` is set.
    SIMPLE_BOB(CLIP* clip, uint8_t key, bool delete_clip, int16_t hot_x, int16_t hot_y);
    /// A sprite read from a stream (the class registry's factory for id 2).
    explicit SIMPLE_BOB(engine::FILE& stream);

    uint16_t GetClassID() const override { return class_id_simple_bob; }

    void BlitLines(const uint8_t* line, uint8_t* dest, int32_t pitch, int32_t lines) const override;
    void BlitLinesSkip(const uint8_t* line, uint8_t* dest, int32_t pitch, int32_t skip, int32_t lines) const override;
    void BlitLinesWidth(const uint8_t* line, uint8_t* dest, int32_t pitch, int32_t width, int32_t lines) const override;
    void BlitLinesSkipWidth(const uint8_t* line, uint8_t* dest, int32_t pitch, int32_t skip, int32_t width,
                            int32_t lines) const override;

protected:
    uint8_t* EncodeLine(uint8_t* out, const uint8_t* source, int count, int max_run) const override;
    const uint8_t* CheckLine(const uint8_t* line, const uint8_t* end, int width) const override;
};
