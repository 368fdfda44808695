// Remap tables: entries in an engine buffer from the heap, built by the
// nearest-colour search over a palette.
#include "engine/gfx/remap_table.h"

#include <cstring>

#include "engine/core/byte_ops.h"
#include "engine/core/heap_alloc.h"
#include "engine/core/heap_error.h"
#include "engine/core/stream_io.h"
#include "engine/gfx/clip.h"
#include "engine/gfx/colour_transform.h"
#include "engine/gfx/palette.h"

namespace {

// Builds and applies byte tables in which entry i is the index that colour i becomes. The
// constructors go through Allocate, which sets the buffer and the count together, and then fill it
// by palette search, by copy or from a stream. Build transforms a copy of the palette and looks
// each result up in an untransformed copy. Apply widens the table to all 256 pixel values before
// it touches a CLIP.
constexpr int colour_count = 256;

}  // namespace

const char* REMAP_TABLE_ERROR::what() const
{
    return "No memory for remap table!";
}

REMAP_TABLE::REMAP_TABLE(int16_t count)
{
    Init();
    Allocate(count);
}

REMAP_TABLE::REMAP_TABLE(const PALETTE& palette)
{
    Init();
    Allocate(palette.Count());
}

REMAP_TABLE::REMAP_TABLE(const PALETTE& palette, uint16_t flags, int16_t red, int16_t green, int16_t blue)
{
    Init();
    Build(palette, flags, red, green, blue, nullptr);
}

REMAP_TABLE::REMAP_TABLE(const PALETTE& palette, uint16_t flags, int16_t red, int16_t green, int16_t blue,
                         const uint8_t* excluded)
{
    Init();
    Build(palette, flags, red, green, blue, excluded);
}

REMAP_TABLE::REMAP_TABLE(const PALETTE& source, const PALETTE& target)
{
    Init();
    Allocate(source.Count());
    for (int32_t i = 0; i < count_; ++i) {
        entries_[i] = static_cast<uint8_t>(target.Nearest(source.Colours()[i]));
    }
}

REMAP_TABLE::REMAP_TABLE(const REMAP_TABLE& other) : STORABLE()
{
    Init();
    Allocate(other.count_);
    if (count_ > 0) {
        std::memcpy(entries_, other.entries_, size_t(count_));
    }
}

REMAP_TABLE::REMAP_TABLE(engine::FILE& stream)
{
    Init();
    Load(stream);
}

void REMAP_TABLE::Done()
{
    Free(entries_);
    Init();
}

void REMAP_TABLE::Init()
{
    count_ = 0;
    entries_ = nullptr;
}

void REMAP_TABLE::Allocate(int32_t count)
{
    // Dropping the old buffer first leaves an empty table if the allocation below throws: count_
    // is raised only once the new entries exist.
    Done();
    if (count <= 0) {
        return;
    }
    try {
        entries_ = static_cast<uint8_t*>(Malloc(size_t(count)));
    } catch (const HEAP_ERROR&) {
        throw REMAP_TABLE_ERROR();
    }
    std::memset(entries_, 0, size_t(count));
    count_ = static_cast<int16_t>(count);
}

void REMAP_TABLE::Build(const PALETTE& palette, uint16_t flags, int16_t red, int16_t green, int16_t blue,
                        const uint8_t* excluded)
{
    // The transformed copy supplies the colours to look up, the other copy is searched, so the
    // entries are indices into the caller's palette. In a ramp of 256 greys, grey and scale 224
    // turn colour 200 into (200 * 224) >> 8 = 175, and entry 200 becomes 175.
    PALETTE transformed(palette);
    transformed.Transform(COLOUR_TRANSFORM{flags, red, green, blue});
    PALETTE search(palette);
    if (excluded != nullptr) {
        for (int32_t i = 0; i < search.Count(); ++i) {
            if (excluded[i] != 0) {
                // Blackening keeps the slot, so later colours keep their indices. A dark colour
                // can still find an excluded one.
                search.Colours()[i] = RGB_COLOUR{0, 0, 0};
            }
        }
    }
    Allocate(palette.Count());
    for (int32_t i = 0; i < count_; ++i) {
        entries_[i] = static_cast<uint8_t>(search.Nearest(transformed.Colours()[i]));
    }
}

void REMAP_TABLE::Load(engine::FILE& stream)
{
    const uint16_t count = ReadU16(stream);
    // The count is kept as int16_t, where 32768 and above would not fit.
    if (count > max_count) {
        ThrowBadData(stream);
    }
    RequireRemaining(stream, count, 1);
    Allocate(count);
    if (count > 0) {
        stream.ReadExact(entries_, count);
    }
}

void REMAP_TABLE::Save(engine::FILE& stream)
{
    WriteU16(stream, static_cast<uint16_t>(count_));
    if (count_ > 0) {
        stream.Write(entries_, size_t(count_));
    }
}

void REMAP_TABLE::Apply(CLIP& clip) const
{
    if (!clip.HasPixels() || clip.Width() <= 0 || clip.Height() <= 0) {
        return;
    }
    // A pixel may hold any colour; one the table does not cover keeps it.
    uint8_t table[colour_count];
    // With 100 entries, pixel 99 becomes entries_[99] and pixel 100 stays 100.
    for (int i = 0; i < colour_count; ++i) {
        table[i] = i < count_ ? entries_[i] : static_cast<uint8_t>(i);
    }
    // The last argument is the gap between rows: pitch 8 and width 4 leave 4 bytes untouched.
    RemapRows(clip.Pixels(), table, clip.Width(), clip.Height(), clip.Pitch() - clip.Width());
}

void RegisterRemapTableClass()
{
    static CLASS_RECORD record;
    RegisterClass(record, REMAP_TABLE::class_id, CreateAndLoad<REMAP_TABLE>);
}
