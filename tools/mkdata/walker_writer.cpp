// The lines are coded by the sprite encoder (a picture becomes a PACKED_BOB
// with pixels 128-131 as player runs 0-3) and cut apart at its line offsets.
#include "tools/mkdata/walker_writer.h"

#include <algorithm>
#include <string_view>
#include <utility>

#include "engine/core/memory.h"
#include "engine/core/stream_io.h"
#include "engine/gfx/bob.h"
#include "tools/mkdata/art/art_bobs.h"
#include "tools/mkdata/mkdata_error.h"
#include "tools/mkdata/owned_object.h"
#include "tools/mkdata/palette_layout.h"

namespace {

constexpr int kMaxSets = 0xFFFF / WALKER::entries_per_set;
// Both the stored size of a table and the line offsets into it are 16-bit words, so this bound
// keeps either from wrapping.
constexpr size_t kMaxTableBytes = 0xFFFF;
constexpr int kFrameWidth = 32;
constexpr int kFrameHotX = 16;
constexpr int kMaxLines = 255;

// An empty table still writes its id and a zero size, so the sections after it keep their place in
// the stream.
void WriteLineTable(engine::FILE& stream, const std::vector<uint8_t>& bytes)
{
    WriteU16(stream, class_id_abob_linetab);
    WriteU16(stream, uint16_t(bytes.size()));
    if (!bytes.empty()) stream.Write(bytes.data(), bytes.size());
}

// The line count takes one byte, which holds because CodeFrame refuses pictures over 255 lines. A
// body frame never put is written as zero lines and hot y 0.
void WriteFrame(engine::FILE& stream, const std::vector<uint16_t>& offsets, uint8_t hot_y)
{
    WriteU16(stream, class_id_abob);
    const uint8_t count = uint8_t(offsets.size());
    stream.Write(&count, 1);
    for (const uint16_t offset : offsets) WriteU16(stream, offset);
    stream.Write(&hot_y, 1);
}

}  // namespace

WALKER_WRITER::WALKER_WRITER(std::string file_name, int set_count)
    : file_name_(std::move(file_name)), set_count_(set_count)
{
    // The check must precede the resize below, where a negative count would turn into a huge size.
    // The member is named because the parameter has been moved from.
    if (set_count < 1 || set_count > kMaxSets) throw MKDATA_ERROR("walker set count out of range", file_name_);
    main_table_.name = "main line table";
    for (int table = 0; table < WALKER::line_table_count; ++table)
        set_tables_[table].name = "set line table " + std::to_string(table);
    entries_.resize(size_t(set_count) * WALKER::entries_per_set);
}

// Returns the offset of an identical line already in the table, or appends the line. The search
// comes before the size check, so a full table still accepts lines it holds.
uint16_t WALKER_WRITER::AddLine(LINE_TABLE& table, const uint8_t* line, size_t size)
{
    const std::string_view key(reinterpret_cast<const char*>(line), size);
    const auto found = table.offsets.find(key);
    if (found != table.offsets.end()) return found->second;
    if (table.bytes.size() + size > kMaxTableBytes)
        throw MKDATA_ERROR("walker line table over 65,535 bytes", file_name_ + ", " + table.name);
    const uint16_t offset = uint16_t(table.bytes.size());
    table.bytes.insert(table.bytes.end(), line, line + size);
    // The map key is a copy of the bytes, so it outlives the coded picture that `line` points
    // into.
    table.offsets.emplace(key, offset);
    return offset;
}

WALKER_WRITER::FRAME WALKER_WRITER::CodeFrame(const ART_PICTURE& picture, LINE_TABLE& table)
{
    FRAME frame;
    // An empty picture yields a frame without lines, yet PutEntry still counts its entry as given.
    if (picture.Empty()) return frame;
    if (picture.width != kFrameWidth || picture.hot_x != kFrameHotX || picture.height > kMaxLines ||
        picture.hot_y < 0 || picture.hot_y > 255)
        throw MKDATA_ERROR("walker frame not 32 wide with hot x 16, at most 255 lines and hot y 0-255", file_name_);
    const auto beyond_player_runs = [](uint8_t pixel) {
        return palette_layout::IsPlayerColour(pixel) &&
               pixel >= palette_layout::player_first + palette_layout::player_shades;
    };
    if (std::any_of(picture.pixels.begin(), picture.pixels.end(), beyond_player_runs))
        throw MKDATA_ERROR("walker frame holds a player colour beyond runs 0-3", file_name_);

    const OWNED<BOB> coded = NewPictureBob(picture, true);
    const MEMORY& block = *coded->Data();
    const uint8_t* data = block.GetPtr();
    // The block opens with one 16-bit offset per line, low byte first: bytes 0x34, 0x12 mean
    // 0x1234.
    const auto line_start = [data](int line) { return size_t(data[2 * line]) | size_t(data[2 * line + 1]) << 8; };
    frame.hot_y = uint8_t(picture.hot_y);
    for (int line = 0; line < picture.height; ++line) {
        const size_t start = line_start(line);
        // A line ends where the next starts, the last one at the block's end. With starts 6, 40
        // and 74 in a block of 108 bytes, each line has 34.
        const size_t end = line + 1 < picture.height ? line_start(line + 1) : block.GetSize();
        frame.offsets.push_back(AddLine(table, data + start, end - start));
    }
    return frame;
}

void WALKER_WRITER::PutBody(int group, int direction, int step, const ART_PICTURE& picture)
{
    if (group < 0 || group >= WALKER::group_count || direction < 0 || direction >= WALKER::direction_count ||
        step < 0 || step >= WALKER::step_count)
        throw MKDATA_ERROR("walker body frame out of range", file_name_);
    // Steps vary fastest, then directions: group 1, direction 2, step 3 lands at (1 * 6 + 2) * 8 +
    // 3 = 67.
    body_[(group * WALKER::direction_count + direction) * WALKER::step_count + step] = CodeFrame(picture, main_table_);
}

void WALKER_WRITER::PutEntry(int set, int direction, int step, const ART_PICTURE& picture, int16_t dy)
{
    if (set < 0 || set >= set_count_ || direction < 0 || direction >= WALKER::direction_count || step < 0 ||
        step >= WALKER::step_count)
        throw MKDATA_ERROR("walker frame table entry out of range", file_name_);
    const int table = set % WALKER::line_table_count;
    FRAME frame = CodeFrame(picture, set_tables_[table]);
    // The table number belongs in the key because equal offsets in two tables can mean different
    // lines. Table 4, hot y 10 and lines at 0 and 34 give {4, 10, 0, 34}.
    std::vector<uint16_t> key = {uint16_t(table), frame.hot_y};
    key.insert(key.end(), frame.offsets.begin(), frame.offsets.end());
    // The proposed index is the position the frame takes if it is new; for a known key, `place`
    // leads to the earlier frame's index instead.
    auto [place, added] = extra_index_.emplace(std::move(key), int(extra_frames_.size()));
    if (added) {
        // One index stays free for the empty frame that entries not given use.
        if (extra_frames_.size() + 1 >= 0xFFFF) throw MKDATA_ERROR("walker over 65,534 extra frames", file_name_);
        extra_frames_.push_back(std::move(frame));
    }
    // `dy` stays out of the key, so entries that differ only in height share one frame.
    entries_[size_t(WALKER::FrameTableIndex(set, direction, step, set_count_))] = {place->second, dy};
}

int WALKER_WRITER::FilledEntries() const
{
    return int(std::count_if(entries_.begin(), entries_.end(), [](const ENTRY& entry) { return entry.frame >= 0; }));
}

// Any negative number selects the main table; others must be below the set table count, as nothing
// checks them here.
size_t WALKER_WRITER::TableBytes(int table) const
{
    return table < 0 ? main_table_.bytes.size() : set_tables_[table].bytes.size();
}

void WALKER_WRITER::Write(engine::FILE& stream) const
{
    WriteU16(stream, class_id_walker);
    WriteLineTable(stream, main_table_.bytes);
    for (const FRAME& frame : body_) WriteFrame(stream, frame.offsets, frame.hot_y);
    for (const LINE_TABLE& table : set_tables_) WriteLineTable(stream, table.bytes);

    // Entries not given point at an empty frame behind the others.
    const bool all_filled = FilledEntries() == EntryCount();
    const uint16_t empty_frame = uint16_t(extra_frames_.size());
    // With two distinct frames and some entries not given, the count is 3 and the empty frame has
    // index 2.
    WriteU16(stream, uint16_t(extra_frames_.size() + (all_filled ? 0 : 1)));
    for (const FRAME& frame : extra_frames_) WriteFrame(stream, frame.offsets, frame.hot_y);
    if (!all_filled) WriteFrame(stream, {}, 0);

    WriteU16(stream, uint16_t(entries_.size()));
    for (const ENTRY& entry : entries_) {
        WriteU16(stream, entry.frame >= 0 ? uint16_t(entry.frame) : empty_frame);
        // A negative shift is stored in two's complement: -3 becomes 65533.
        WriteU16(stream, uint16_t(entry.dy));
    }
}

// The file is first touched here, so a picture refused earlier leaves it as it was.
void WALKER_WRITER::Save() const
{
    engine::FILE file(file_name_.c_str());
    file.Rewrite();
    Write(file);
    file.Close();
}
