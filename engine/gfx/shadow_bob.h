// SHADOW_BOB (class id 7): the background pixels under the sprite's runs are
// recoloured through a remap table (shadows). A line is groups [n][s], n and
// s at most 250, ended by 255.
#pragma once

#include <cstdint>

#include "engine/gfx/bob.h"

class SHADOW_BOB : public BOB {
public:
    static constexpr int max_run = 250;

    /// An empty sprite (no data, no remap table).
    SHADOW_BOB() = default;
    /// Encodes `clip` with `key` as the transparent colour; `remap_table` is
    /// the 256-byte colour map drawn through (not owned, not stored).
    SHADOW_BOB(CLIP* clip, const uint8_t* remap_table, uint8_t key, bool delete_clip, int16_t hot_x, int16_t hot_y);
    /// A sprite read from a stream (the class registry's factory for id 7);
    /// the painter sets its remap table before drawing.
    explicit SHADOW_BOB(engine::FILE& stream);

    uint16_t GetClassID() const override { return class_id_shadow_bob; }

    /// The 256-byte colour map that the covered pixels go through; without
    /// one the sprite draws nothing.
    void SetRemapTable(const uint8_t* remap_table) { remap_table_ = remap_table; }
    const uint8_t* RemapTable() const { return remap_table_; }

    void BlitLines(const uint8_t* line, uint8_t* dest, int32_t pitch, int32_t lines) const override;
    void BlitLinesSkip(const uint8_t* line, uint8_t* dest, int32_t pitch, int32_t skip, int32_t lines) const override;
    void BlitLinesWidth(const uint8_t* line, uint8_t* dest, int32_t pitch, int32_t width, int32_t lines) const override;
    void BlitLinesSkipWidth(const uint8_t* line, uint8_t* dest, int32_t pitch, int32_t skip, int32_t width,
                            int32_t lines) const override;

protected:
    uint8_t* EncodeLine(uint8_t* out, const uint8_t* source, int count, int max_run) const override;
    const uint8_t* CheckLine(const uint8_t* line, const uint8_t* end, int width) const override;

private:
    void Blit(const uint8_t* line, uint8_t* dest, int32_t pitch, int32_t window_left, int32_t window_right,
              int32_t lines) const;

    const uint8_t* remap_table_ = nullptr;
};
