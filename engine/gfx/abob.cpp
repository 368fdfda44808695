// ABOB: frames drawn from shared coded lines.
#include "engine/gfx/abob.h"

#include <algorithm>

#include "engine/core/heap_alloc.h"
#include "engine/core/stream_io.h"
#include "engine/gfx/packed_line.h"
#include "engine/gfx/pixel_box.h"

namespace {
// Both values are shared by all frames: LinesFit and drawing take their width from the rectangle,
// and a width of zero or less makes drawing do nothing.
RECT shared_frame_rect;
uint8_t shared_colour_offset = 0;
}  // namespace

const RECT& ABOB::FrameRect()
{
    return shared_frame_rect;
}

void ABOB::SetFrameRect(const RECT& rect)
{
    shared_frame_rect = rect;
}

uint8_t ABOB::ColourOffset()
{
    return shared_colour_offset;
}

ABOB::ABOB(engine::FILE& stream)
{
    Init();
    Load(stream);
}

ABOB::ABOB(ABOB&& other) noexcept
    : line_offsets_(other.line_offsets_), hot_y_(other.hot_y_), line_count_(other.line_count_)
{
    // Init, not Done: the array now belongs to this frame, so the other must forget it without
    // freeing it.
    other.Init();
}

ABOB& ABOB::operator=(ABOB&& other) noexcept
{
    if (this != &other) {
        // The frame's own array is freed before the pointer is overwritten; the self test above
        // keeps a self-move from freeing the lines it is about to take.
        Done();
        line_offsets_ = other.line_offsets_;
        hot_y_ = other.hot_y_;
        line_count_ = other.line_count_;
        other.Init();
    }
    return *this;
}

void ABOB::Init()
{
    line_offsets_ = nullptr;
    hot_y_ = 0;
    line_count_ = 0;
}

void ABOB::Done()
{
    Free(line_offsets_);
    Init();
}

void ABOB::Load(engine::FILE& stream)
{
    uint8_t count = 0;
    stream.ReadExact(&count, 1);
    // Two bytes per offset plus one for hot y, so 3 lines need 7 bytes; this comes before the
    // allocation.
    RequireRemaining(stream, static_cast<uint64_t>(count) * 2 + 1, 1);
    uint16_t* offsets = nullptr;
    uint8_t hot_y = 0;
    if (count != 0) offsets = static_cast<uint16_t*>(Malloc(count * sizeof(uint16_t)));
    try {
        for (int line = 0; line < count; ++line) offsets[line] = ReadU16(stream);
        stream.ReadExact(&hot_y, 1);
    } catch (...) {
        Free(offsets);
        throw;
    }
    // Everything has been read by now, so a throw above leaves the old offsets in place.
    Done();
    line_offsets_ = offsets;
    line_count_ = count;
    hot_y_ = hot_y;
}

void ABOB::Save(engine::FILE& stream)
{
    stream.Write(&line_count_, 1);
    for (int line = 0; line < line_count_; ++line) WriteU16(stream, line_offsets_[line]);
    stream.Write(&hot_y_, 1);
}

bool ABOB::LinesFit(const ABOB_LINETAB& table) const
{
    // Depends on the shared width at the time of the call: at zero or less every line passes, so a
    // later, larger width needs a new check.
    const int width = shared_frame_rect.w;
    for (int line = 0; line < line_count_; ++line) {
        if (!table.LineFits(line_offsets_[line], width)) return false;
    }
    return true;
}

void ABOB::Draw(CLIP& clip, const uint8_t* line_data, int16_t x, int16_t y, uint8_t colour_offset) const
{
    // DrawClipped takes no colour offset and reads this one, so later band draws keep it until the
    // next Draw.
    shared_colour_offset = colour_offset;
    DrawClipped(clip, line_data, x, y, 0, line_count_);
}

void ABOB::DrawClipped(CLIP& clip, const uint8_t* line_data, int16_t x, int16_t y, int first, int count) const
{
    const int32_t width = shared_frame_rect.w;
    if (width <= 0 || line_data == nullptr || !clip.HasPixels()) return;
    const int32_t first_line = std::max(first, 0);
    const int32_t end_line = std::min(first + count, static_cast<int>(line_count_));
    if (first_line >= end_line) return;

    const int32_t left = x + clip.OriginX() - hot_x;
    const int32_t top = y + clip.OriginY() - hot_y_;
    PIXEL_BOX box{left, top + first_line, width, end_line - first_line};
    if (!box.CutTo(clip.Rect())) return;

    const int32_t pitch = clip.Pitch();
    uint8_t* dest = clip.Pixels() + box.y * pitch + box.x;
    // Columns here count from the frame's left edge: a 32-pixel line with 4 pixels cut off on the
    // left and 20 visible has skip 4 and window_end 24.
    const int32_t skip = box.x - left;
    const int32_t window_end = skip + box.w;
    const uint8_t colour_offset = shared_colour_offset;
    // Each line is found through its own offset, so a line's walk can stop
    // at the window's right edge.
    const uint16_t* entry = line_offsets_ + (box.y - top);
    if (skip == 0 && box.w == width) {
        for (int32_t row = 0; row < box.h; ++row, dest += pitch) {
            BlitPackedLineWhole(line_data + entry[row], dest, width, colour_offset);
        }
        return;
    }
    for (int32_t row = 0; row < box.h; ++row, dest += pitch) {
        BlitPackedLine<true>(line_data + entry[row], dest, width, skip, window_end, colour_offset);
    }
}
