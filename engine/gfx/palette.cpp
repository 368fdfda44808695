// Palette colours live in an engine buffer from the heap; a new palette is
// black.
#include "engine/gfx/palette.h"

#include <algorithm>
#include <cstring>

#include "engine/core/heap_alloc.h"
#include "engine/core/heap_error.h"
#include "engine/core/stream_io.h"

// A PALETTE owns one heap array of three-byte colours, and count_ and colours_ change together: 0
// with null, or a positive count with an array. The constructors here call Init first because
// Allocate begins with Done, which frees whatever colours_ holds. Load and Save exchange a 16-bit
// count followed by the raw colours.
const char* PALETTE_ERROR::what() const
{
    return "No memory for colors!";
}

PALETTE::PALETTE(int16_t count)
{
    Init();
    Allocate(count);
}

PALETTE::PALETTE(const PALETTE& other) : STORABLE()
{
    Init();
    Allocate(other.count_);
    if (count_ > 0)
        std::memcpy(colours_, other.colours_, size_t(count_) * sizeof(RGB_COLOUR));
}

PALETTE::PALETTE(engine::FILE& stream)
{
    Init();
    Load(stream);
}

void PALETTE::Done()
{
    Free(colours_);
    Init();
}

void PALETTE::Init()
{
    count_ = 0;
    colours_ = nullptr;
}

void PALETTE::Allocate(int32_t count)
{
    // The old colours go first, so a count of 0 or less, or a failed Malloc, leaves an empty
    // palette.
    Done();
    if (count <= 0)
        return;
    try {
        colours_ = static_cast<RGB_COLOUR*>(Malloc(size_t(count) * sizeof(RGB_COLOUR)));
    } catch (const HEAP_ERROR&) {
        throw PALETTE_ERROR();
    }
    std::memset(colours_, 0, size_t(count) * sizeof(RGB_COLOUR));
    count_ = static_cast<int16_t>(count);
}

void PALETTE::Load(engine::FILE& stream)
{
    const uint16_t count = ReadU16(stream);
    // count_ is an int16_t, in which 32768 would turn negative.
    if (count > max_count)
        ThrowBadData(stream);
    RequireRemaining(stream, count, sizeof(RGB_COLOUR));
    Allocate(count);
    if (count > 0)
        stream.ReadExact(colours_, size_t(count) * sizeof(RGB_COLOUR));
}

void PALETTE::Save(engine::FILE& stream)
{
    WriteU16(stream, static_cast<uint16_t>(count_));
    if (count_ > 0)
        stream.Write(colours_, size_t(count_) * sizeof(RGB_COLOUR));
}

void PALETTE::CopyRange(const PALETTE& src, PALETTE& dst, int32_t dst_start, int32_t count)
{
    if (dst_start < 0)
        return;
    // With count 10, 4 source colours, and 6 in dst from start 3, n is min(10, 4, 3) = 3. A start
    // past dst's end makes n negative and copies nothing. memmove allows src and dst to be the
    // same palette.
    const int32_t n = std::min({count, int32_t{src.count_}, int32_t{dst.count_} - dst_start});
    if (n > 0)
        std::memmove(dst.colours_ + dst_start, src.colours_, size_t(n) * sizeof(RGB_COLOUR));
}

void RegisterPaletteClass()
{
    static CLASS_RECORD record;
    RegisterClass(record, PALETTE::class_id, CreateAndLoad<PALETTE>);
}
