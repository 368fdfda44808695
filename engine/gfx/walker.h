// WALKER (class id 502): all animation frames of the walking figures of one
// kind. A fixed block of 2 x 6 x 8 frames (group, direction, step) drawn
// with the main line table, and extra frames reached through a frame table
// by (direction, step, set). The frame table holds S sets (its entry count
// / 48); set s is drawn with line table s mod 6. Only ever loaded from a
// file.
#pragma once

#include <cstdint>

#include "engine/core/file.h"
#include "engine/core/storable.h"
#include "engine/gfx/abob.h"
#include "engine/gfx/abob_linetab.h"
#include "engine/gfx/clip.h"

#pragma pack(push, 1)
/// One frame table entry as stored: extra-frame index and vertical offset.
struct WALKER_FRAME_ENTRY {
    uint16_t frame;
    int16_t offset_y;
};
#pragma pack(pop)
static_assert(sizeof(WALKER_FRAME_ENTRY) == 4);

class WALKER : public STORABLE {
public:
    static constexpr int group_count = 2;
    static constexpr int direction_count = 6;
    static constexpr int step_count = 8;
    static constexpr int frame_count = group_count * direction_count * step_count;
    /// Line tables of the extra frames; set s is drawn with table s mod 6.
    static constexpr int line_table_count = 6;
    /// Frame table entries per set: one per (direction, step).
    static constexpr int entries_per_set = direction_count * step_count;

    WALKER() { Init(); }
    /// A walker read from a stream (the class registry's factory for id 502).
    explicit WALKER(engine::FILE& stream);
    ~WALKER() override { Done(); }
    WALKER(const WALKER&) = delete;
    WALKER& operator=(const WALKER&) = delete;

    /// Deletes the line tables, the extra frames and the frame table.
    void Done() override;
    void Init() override;
    uint16_t GetClassID() const override { return class_id_walker; }
    /// Sets the shared ABOB frame rectangle to (0, 0, 32, 20), then reads the
    /// main line table, the 96 frames, the six set tables, the extra frames
    /// and the frame table. A frame table whose entry count is no multiple of
    /// 48 is refused, and every frame that can be drawn is checked against
    /// the table it is drawn with; a bad stream throws and leaves the walker
    /// unchanged.
    void Load(engine::FILE& stream) override;
    /// A walker cannot be saved: system-error exit "Class WALKER not saveable!".
    void Save(engine::FILE& stream) override;

    /// Draws the extra frame of (set, direction, step) with line table
    /// set mod 6 at (x, y + the entry's vertical offset). A set beyond the
    /// frame table's sets, a direction outside 0-5 or a step outside 0-7
    /// draws nothing.
    void Draw(uint16_t set, uint8_t direction, uint8_t step, CLIP& clip, int16_t x, int16_t y, uint8_t colour) const;

    /// The fixed-block frame of group (0, 1), direction (0-5) and step (0-7).
    const ABOB& Frame(int group, int direction, int step) const
    {
        return frames_[group * direction_count * step_count + direction * step_count + step];
    }
    /// The coded lines of the fixed block (pass to ABOB::Draw).
    const uint8_t* MainLineData() const { return main_table_ != nullptr ? main_table_->Data() : nullptr; }
    uint16_t ExtraFrameCount() const { return extra_count_; }
    uint16_t FrameTableCount() const { return table_count_; }
    /// S, the sets of the frame table.
    int SetCount() const { return table_count_ / entries_per_set; }

    /// The frame table index of (set, direction, step) in a table of
    /// `set_count` sets: 3 direction pairs x 8 steps x 2 directions x S sets.
    static int FrameTableIndex(int set, int direction, int step, int set_count)
    {
        return (direction / 2) * 16 * set_count + step * 2 * set_count + (direction % 2) * set_count + set;
    }
    /// The set of frame table entry `index` in a table of `set_count` sets.
    static int SetOfEntry(int index, int set_count) { return index % set_count; }

private:
    ABOB frames_[frame_count];
    ABOB_LINETAB* main_table_ = nullptr;
    uint16_t extra_count_ = 0;
    ABOB* extra_frames_ = nullptr;
    ABOB_LINETAB* set_tables_[line_table_count] = {};
    uint16_t table_count_ = 0;
    WALKER_FRAME_ENTRY* frame_table_ = nullptr;
};

/// Registers ABOB (500), ABOB_LINETAB (501) and WALKER (502) with the class
/// registry.
void RegisterWalkerClasses();
