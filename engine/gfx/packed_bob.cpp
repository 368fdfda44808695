// PACKED_BOB: the control-byte encoder with its run splitter, and the four
// blitters over packed_line.h.
#include "engine/gfx/packed_bob.h"

#include <algorithm>
#include <cstring>

#include "engine/core/object.h"
#include "engine/gfx/packed_line.h"
#include "engine/gfx/stored_data.h"

namespace {

/// Writes `count` pixels as runs of one kind in pieces of at most 63: the
/// pixel bytes follow a literal piece, one value byte any other piece.
uint8_t* WritePieces(uint8_t* out, PackedRun kind, const uint8_t* pixels, int count, uint8_t value)
{
    while (count > 0) {
        const int piece = std::min(count, kPackedMaxCount);
        *out++ = static_cast<uint8_t>(static_cast<uint8_t>(kind) | piece);
        if (kind == PackedRun::kLiteral) {
            std::memcpy(out, pixels, static_cast<size_t>(piece));
            out += piece;
            pixels += piece;
        } else {
            *out++ = value;
        }
        count -= piece;
    }
    return out;
}

}  // namespace

PACKED_BOB::PACKED_BOB(CLIP* clip, uint8_t range_base, uint8_t range_size, uint8_t key, bool delete_clip, int16_t hot_x,
                       int16_t hot_y)
    : range_base_(range_base), range_size_(range_size)
{
    SetHotSpot(hot_x, hot_y);
    if (clip == nullptr) return;
    Encode(*clip, key, 0);
    if (delete_clip) clip->Delete();
}

PACKED_BOB::PACKED_BOB(engine::FILE& stream)
{
    Load(stream);
}

uint8_t* PACKED_BOB::EncodeOrdinaryRun(uint8_t* out, const uint8_t* run, int count) const
{
    // Alternating literal and repeat lengths: a literal ends before the
    // first pixel of a pair of equal pixels (or before the run's last pixel),
    // which starts the repeat; a literal may be empty.
    while (count > 0) {
        int literal_end = 1;
        while (literal_end < count && run[literal_end] != run[literal_end - 1]) ++literal_end;
        const int literal = literal_end - 1;
        out = WritePieces(out, PackedRun::kLiteral, run, literal, 0);
        run += literal;
        count -= literal;
        int repeat = 1;
        while (repeat < count && run[repeat] == run[0]) ++repeat;
        out = WritePieces(out, PackedRun::kRepeat, nullptr, repeat, run[0]);
        run += repeat;
        count -= repeat;
    }
    return out;
}

void PACKED_BOB::Encode(const CLIP& clip, uint8_t key, int)
{
    DeleteAndClear(data_);
    rect_ = clip.Rect();
    if (!clip.HasPixels()) rect_.Clear();
    const int width = rect_.w;
    const int height = rect_.h;
    if (width <= 0 || height <= 0) return;

    // No pixel costs more than two bytes (a piece of n pixels takes at most
    // n + 1 bytes for a literal, 2 for any other run), and only the last
    // line can start near the offset limit.
    const size_t line_bytes = 2 * static_cast<size_t>(width);
    const size_t all_lines = static_cast<size_t>(height) * (line_bytes + 2);
    const size_t reserve = std::min(all_lines, line_offset_limit + line_bytes);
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
                const uint8_t pixel = source[x];
                int run = 1;
                if (pixel == key) {
                    while (x + run < width && run < kPackedMaxCount && source[x + run] == key) ++run;
                    *out++ = static_cast<uint8_t>(static_cast<uint8_t>(PackedRun::kSkip) | run);
                } else if (InPlayerRange(pixel)) {
                    while (x + run < width && source[x + run] == pixel) ++run;
                    out = WritePieces(out, PackedRun::kPlayer, nullptr, run, static_cast<uint8_t>(pixel - range_base_));
                } else {
                    while (x + run < width && source[x + run] != key && !InPlayerRange(source[x + run])) ++run;
                    out = EncodeOrdinaryRun(out, source + x, run);
                }
                x += run;
            }
        }
        work->Resize(static_cast<uint32_t>(out - block));
    } catch (...) {
        work->Delete();
        throw;
    }
    data_ = work;
}

const uint8_t* PACKED_BOB::CheckLine(const uint8_t* line, const uint8_t* end, int width) const
{
    return CheckPackedLine(line, end, width);
}

void PACKED_BOB::BlitLines(const uint8_t* line, uint8_t* dest, int32_t pitch, int32_t lines) const
{
    for (const int32_t width = rect_.w; lines > 0; --lines, dest += pitch) {
        line = BlitPackedLineWhole(line, dest, width, colour_offset_);
    }
}

void PACKED_BOB::BlitLinesSkip(const uint8_t* line, uint8_t* dest, int32_t pitch, int32_t skip, int32_t lines) const
{
    for (const int32_t width = rect_.w; lines > 0; --lines, dest += pitch) {
        line = BlitPackedLine<false>(line, dest, width, skip, width, colour_offset_);
    }
}

void PACKED_BOB::BlitLinesWidth(const uint8_t* line, uint8_t* dest, int32_t pitch, int32_t width, int32_t lines) const
{
    for (; lines > 0; --lines, dest += pitch) {
        line = BlitPackedLine<false>(line, dest, rect_.w, 0, width, colour_offset_);
    }
}

void PACKED_BOB::BlitLinesSkipWidth(const uint8_t* line, uint8_t* dest, int32_t pitch, int32_t skip, int32_t width,
                                    int32_t lines) const
{
    for (; lines > 0; --lines, dest += pitch) {
        line = BlitPackedLine<false>(line, dest, rect_.w, skip, skip + width, colour_offset_);
    }
}
