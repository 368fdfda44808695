// ABOB_LINETAB: the shared block of coded lines.
#include "engine/gfx/abob_linetab.h"

#include "engine/core/heap_alloc.h"
#include "engine/core/stream_io.h"
#include "engine/gfx/packed_line.h"

// Holds one heap block of coded lines that frames address by byte offset. Load fills a new block
// first and swaps it in only after the read has succeeded, while LineFits checks a line against
// the block's end before anything is drawn from it.
ABOB_LINETAB::ABOB_LINETAB(engine::FILE& stream)
{
    Init();
    Load(stream);
}

void ABOB_LINETAB::Init()
{
    data_ = nullptr;
    size_ = 0;
}

void ABOB_LINETAB::Done()
{
    Free(data_);
    Init();
}

void ABOB_LINETAB::Load(engine::FILE& stream)
{
    const uint16_t size = ReadU16(stream);
    RequireRemaining(stream, size, 1);
    uint8_t* data = nullptr;
    if (size != 0) {
        data = static_cast<uint8_t*>(Malloc(size));
        try {
            stream.ReadExact(data, size);
        } catch (...) {
            Free(data);
            throw;
        }
    }
    Done();
    data_ = data;
    size_ = size;
}

void ABOB_LINETAB::Save(engine::FILE& stream)
{
    WriteU16(stream, size_);
    if (size_ != 0) stream.Write(data_, size_);
}

bool ABOB_LINETAB::LineFits(uint16_t offset, int width) const
{
    // A line without pixels needs no bytes, so even an offset past the end passes.
    if (width <= 0) return true;
    if (offset >= size_) return false;
    return CheckPackedLine(data_ + offset, data_ + size_, width) != nullptr;
}
