// ABOB (class id 500): a frame of a walking figure whose lines are 16-bit
// byte offsets into a shared ABOB_LINETAB, so frames share their common
// lines. Every ABOB has the shared frame width (32 once a walker set is
// loaded) and the horizontal hot spot 16; lines are drawn in the PACKED_BOB
// control-byte format with the shared colour offset.
#pragma once

#include <cstdint>

#include "engine/core/file.h"
#include "engine/core/rect.h"
#include "engine/core/storable.h"
#include "engine/gfx/abob_linetab.h"
#include "engine/gfx/clip.h"

class ABOB : public STORABLE {
public:
    static constexpr int hot_x = 16;

    ABOB() { Init(); }
    /// A frame read from a stream (the class registry's factory for id 500).
    explicit ABOB(engine::FILE& stream);
    ~ABOB() override { Done(); }
    /// Takes over the other's line offsets, hot y and line count; the other
    /// is left without line offsets.
    ABOB(ABOB&& other) noexcept;
    ABOB& operator=(ABOB&& other) noexcept;
    ABOB(const ABOB&) = delete;
    ABOB& operator=(const ABOB&) = delete;

    /// Releases the line offsets.
    void Done() override;
    void Init() override;
    uint16_t GetClassID() const override { return class_id_abob; }
    /// Reads line count (1 byte), the offsets (u16 each) and hot y (1 byte);
    /// a short stream throws and leaves the frame unchanged.
    void Load(engine::FILE& stream) override;
    void Save(engine::FILE& stream) override;

    /// Sets the shared colour offset, then draws all lines of the frame with
    /// the coded lines of `line_data` (the table its offsets were made for)
    /// and its hot spot at (x, y), cut to the clip.
    void Draw(CLIP& clip, const uint8_t* line_data, int16_t x, int16_t y, uint8_t colour_offset) const;
    /// Draws lines first to first + count - 1 (cut to the frame's lines)
    /// with the shared colour offset.
    void DrawClipped(CLIP& clip, const uint8_t* line_data, int16_t x, int16_t y, int first, int count) const;
    /// True when every line decodes inside `table` at the shared frame width.
    bool LinesFit(const ABOB_LINETAB& table) const;

    /// The address of line `line`'s entry in the offset list.
    const uint16_t* LineEntry(int line) const { return line_offsets_ + line; }
    uint8_t HotY() const { return hot_y_; }
    uint8_t LineCount() const { return line_count_; }

    /// The frame rectangle shared by every ABOB; its w is the frame width.
    static const RECT& FrameRect();
    static void SetFrameRect(const RECT& rect);
    /// The colour offset of the last Draw, added to player-colour runs.
    static uint8_t ColourOffset();

private:
    uint16_t* line_offsets_ = nullptr;
    uint8_t hot_y_ = 0;
    uint8_t line_count_ = 0;
};
