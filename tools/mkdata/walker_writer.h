// WALKER_WRITER: a walker set written as exactly the stream WALKER::Load
// reads: the body block of 2 x 6 x 8 frames over the main line table, then
// S sets of extra frames over six line tables (set s uses table s mod 6) and
// the frame table of 48 x S entries. Identical coded lines are stored once
// per table and identical frames of one table once, which keeps the tables
// under their 65,535-byte limit.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/core/file.h"
#include "engine/gfx/walker.h"
#include "tools/mkdata/art/art_render.h"

class WALKER_WRITER {
public:
    /// A walker of `set_count` sets (1 to 1365, so that 48 x S entries fit
    /// their 16-bit count) for the DOS file `file_name`, which errors name.
    WALKER_WRITER(std::string file_name, int set_count);

    /// The body frame of group (0-1), direction (0-5) and step (0-7).
    void PutBody(int group, int direction, int step, const ART_PICTURE& picture);
    /// The extra frame of (set, direction, step), drawn `dy` lower.
    void PutEntry(int set, int direction, int step, const ART_PICTURE& picture, int16_t dy);

    /// Frame table entries given by PutEntry; the others draw nothing.
    int FilledEntries() const;
    int EntryCount() const { return int(entries_.size()); }
    /// Bytes of the main line table (table -1) or set line table 0-5.
    size_t TableBytes(int table) const;

    /// The stored walker (class id 502 and its stream).
    void Write(engine::FILE& stream) const;
    /// Writes the stored walker to the file named at construction.
    void Save() const;

private:
    /// Coded lines of one table, each distinct line once (found by its
    /// bytes, held as characters).
    struct LINE_TABLE {
        std::string name;
        std::vector<uint8_t> bytes;
        std::map<std::string, uint16_t, std::less<>> offsets;
    };
    /// A frame as stored: per line the offset into its table, then hot y.
    struct FRAME {
        std::vector<uint16_t> offsets;
        uint8_t hot_y = 0;
    };
    struct ENTRY {
        int frame = -1;  ///< extra frame, -1 while not given
        int16_t dy = 0;
    };

    FRAME CodeFrame(const ART_PICTURE& picture, LINE_TABLE& table);
    uint16_t AddLine(LINE_TABLE& table, const uint8_t* line, size_t size);

    std::string file_name_;
    int set_count_;
    LINE_TABLE main_table_;
    LINE_TABLE set_tables_[WALKER::line_table_count];
    FRAME body_[WALKER::frame_count];
    std::vector<FRAME> extra_frames_;
    /// Extra frame index by (table, hot y, offsets): one frame per look and table.
    std::map<std::vector<uint16_t>, int> extra_index_;
    std::vector<ENTRY> entries_;
};
