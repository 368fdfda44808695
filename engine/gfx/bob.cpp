// BOB: the common sprite body: storing, the generic run encoder, and the
// clipping that chooses one of the four blitters of a kind.
#include "engine/gfx/bob.h"

#include <algorithm>

#include "engine/core/object.h"
#include "engine/core/stream_io.h"
#include "engine/core/system_error.h"
#include "engine/gfx/pixel_box.h"
#include "engine/gfx/run_line.h"
#include "engine/gfx/stored_data.h"

namespace {

/// The largest generic encoding of one line of `width` pixels: every group
/// (an opaque run, possibly empty, then a transparent count) covers at least
/// one pixel and costs two count bytes plus its pixel bytes, each split of a
/// long opaque run adds two bytes, and the end mark one. A reserve that
/// grows with the pitch alone is too small for narrow sprites: a 1-pixel-wide
/// opaque line takes 4 bytes plus its 2-byte offset.
size_t RunLineWorstCase(int width, int max_run)
{
    const size_t w = static_cast<size_t>(width);
    return 3 * w + 2 * (w / static_cast<size_t>(max_run)) + 1;
}

}  // namespace

void BOB::Init()
{
    rect_.Clear();
    data_ = nullptr;
    hot_x_ = 0;
    hot_y_ = 0;
}

void BOB::Done()
{
    DeleteAndClear(data_);
}

const uint8_t* BOB::LineAddress(int line) const
{
    if (data_ == nullptr) return nullptr;
    const uint8_t* block = data_->GetPtr();
    return block + PeekU16(block + 2 * line);
}

void BOB::StoreLineOffset(uint8_t* block, int line, const uint8_t* line_start)
{
    const size_t offset = static_cast<size_t>(line_start - block);
    if (offset >= line_offset_limit) SystemError("Bob too large!");
    PokeU16(block + 2 * line, static_cast<uint16_t>(offset));
}

uint8_t* BOB::EncodeLine(uint8_t* out, const uint8_t*, int, int) const
{
    return out;
}

void BOB::Encode(const CLIP& clip, uint8_t key, int max_run)
{
    DeleteAndClear(data_);
    rect_ = clip.Rect();
    if (!clip.HasPixels()) rect_.Clear();
    const int width = rect_.w;
    const int height = rect_.h;
    if (width <= 0 || height <= 0) return;
    // A longer run would collide with the end mark.
    max_run = std::clamp(max_run, 1, 254);

    // Every line starts below the offset limit, so only the last one can
    // reach past it.
    const size_t line_bytes = RunLineWorstCase(width, max_run);
    const size_t all_lines = static_cast<size_t>(height) * (line_bytes + 2) + 1;
    const size_t reserve = std::min(all_lines, line_offset_limit + line_bytes + 1);
    MEMORY* work = new MEMORY(static_cast<uint32_t>(reserve));
    try {
        uint8_t* const block = work->GetPtr();
        uint8_t* out = block + 2 * height;
        const uint8_t* source = clip.Pixels();
        const int pitch = clip.Pitch();
        for (int line = 0; line < height; ++line, source += pitch) {
            StoreLineOffset(block, line, out);
            int x = 0;
            while (x < width) {
                int opaque = 0;
                while (x + opaque < width && source[x + opaque] != key) ++opaque;
                out = EncodeLine(out, source + x, opaque, max_run);
                x += opaque;
                int transparent = 0;
                while (x + transparent < width && transparent < max_run && source[x + transparent] == key) {
                    ++transparent;
                }
                *out++ = static_cast<uint8_t>(transparent);
                x += transparent;
            }
            *out++ = kRunLineEnd;
        }
        *out++ = kRunLineEnd;
        work->Resize(static_cast<uint32_t>(out - block));
    } catch (...) {
        work->Delete();
        throw;
    }
    data_ = work;
}

void BOB::Draw(CLIP& clip, int16_t x, int16_t y, uint8_t colour_offset)
{
    TakeColourOffset(colour_offset);
    DrawClipped(clip, x, y, 0, rect_.h);
}

void BOB::DrawAt(CLIP& clip, int16_t x, int16_t y)
{
    DrawClipped(clip, x, y, 0, rect_.h);
}

void BOB::DrawClipped(CLIP& clip, int16_t x, int16_t y, int16_t first, int16_t count)
{
    if (clip.Width() == 0 || data_ == nullptr || !clip.HasPixels()) return;
    const int32_t first_line = std::max<int32_t>(first, 0);
    const int32_t end_line = std::min<int32_t>(first + count, rect_.h);
    if (first_line >= end_line) return;

    const int32_t left = x + clip.OriginX() - hot_x_;
    const int32_t top = y + clip.OriginY() - hot_y_;
    PIXEL_BOX box{left, top + first_line, rect_.w, end_line - first_line};
    if (!box.CutTo(clip.Rect())) return;

    const int32_t pitch = clip.Pitch();
    uint8_t* dest = clip.Pixels() + box.y * pitch + box.x;
    const uint8_t* line = LineAddress(box.y - top);
    const int32_t skip = box.x - left;
    if (skip == 0) {
        if (box.w == rect_.w) {
            BlitLines(line, dest, pitch, box.h);
        } else {
            BlitLinesWidth(line, dest, pitch, box.w, box.h);
        }
    } else if (skip + box.w == rect_.w) {
        BlitLinesSkip(line, dest, pitch, skip, box.h);
    } else {
        BlitLinesSkipWidth(line, dest, pitch, skip, box.w, box.h);
    }
}

bool BOB::LinesFit(const MEMORY& data, int width, int height) const
{
    const uint32_t size = data.GetSize();
    const uint8_t* const block = data.GetPtr();
    const uint32_t table_bytes = 2 * static_cast<uint32_t>(height);
    if (size < table_bytes) return false;
    // The blitters walk from their first line on, so each line must begin
    // exactly where the one before it ends.
    uint32_t expected = 0;
    for (int line = 0; line < height; ++line) {
        const uint32_t offset = PeekU16(block + 2 * line);
        if (offset < table_bytes || offset >= size) return false;
        if (line > 0 && offset != expected) return false;
        const uint8_t* end = CheckLine(block + offset, block + size, width);
        if (end == nullptr) return false;
        expected = static_cast<uint32_t>(end - block);
    }
    return true;
}

void BOB::Load(engine::FILE& stream)
{
    const int16_t hot_x = static_cast<int16_t>(ReadU16(stream));
    const int16_t hot_y = static_cast<int16_t>(ReadU16(stream));
    const RECT rect = ReadRect(stream);
    if (rect.w < 0 || rect.h < 0) ThrowBadData(stream);
    MEMORY* data = nullptr;
    if (rect.w != 0 && rect.h != 0) {
        data = LoadMemoryObject(stream);
        if (data == nullptr || !LinesFit(*data, rect.w, rect.h)) {
            DeleteAndClear(data);
            ThrowBadData(stream);
        }
    }
    Done();
    rect_ = rect;
    data_ = data;
    hot_x_ = hot_x;
    hot_y_ = hot_y;
}

void BOB::Save(engine::FILE& stream)
{
    WriteU16(stream, static_cast<uint16_t>(hot_x_));
    WriteU16(stream, static_cast<uint16_t>(hot_y_));
    WriteRect(stream, rect_);
    if (rect_.w != 0 && rect_.h != 0) SAVEOBJECT(data_, stream);
}
