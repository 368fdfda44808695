// Memory blocks take their bytes from the global heap with exactly their
// size, so a block of 0 bytes still holds the heap's smallest block.
#include "engine/core/memory.h"

#include <algorithm>
#include <cstring>

#include "engine/core/heap.h"
#include "engine/core/stream_io.h"

MEMORY::MEMORY(uint32_t size_bytes)
{
    Init();
    Create(size_bytes);
}

MEMORY::MEMORY(void* bytes, uint32_t size_bytes)
{
    // Init leaves owned_ at 0, which marks the bytes as borrowed: Free then forgets them and
    // Resize does nothing.
    Init();
    bytes_ = static_cast<uint8_t*>(bytes);
    size_bytes_ = size_bytes;
}

MEMORY::MEMORY(engine::FILE& stream)
{
    Init();
    try {
        Load(stream);
    } catch (...) {
        // The destructor does not run for a constructor that throws.
        Free();
        throw;
    }
}

void MEMORY::Init()
{
    size_bytes_ = 0;
    owned_ = 0;
    bytes_ = nullptr;
}

void MEMORY::Create(uint32_t size_bytes)
{
    // Init forgets the current bytes without releasing them, so call Create only on a block that
    // owns none; Allocate is the one that gives owned bytes back first.
    Init();
    Allocate(size_bytes);
}

void MEMORY::Allocate(uint32_t size_bytes)
{
    if (owned_ != 0) {
        GLOBAL_HEAP.Free(bytes_, size_bytes_);
        // Emptied before the next Alloc, so the block does not still claim the freed bytes should
        // that call throw.
        Init();
    }
    bytes_ = static_cast<uint8_t*>(GLOBAL_HEAP.Alloc(size_bytes));
    size_bytes_ = size_bytes;
    owned_ = 1;
    std::memset(bytes_, fill_new, size_bytes_);
}

void MEMORY::Free()
{
    if (owned_ != 0) {
        std::memset(bytes_, fill_freed, size_bytes_);
        GLOBAL_HEAP.Free(bytes_, size_bytes_);
    }
    Init();
}

void MEMORY::Resize(uint32_t size_bytes)
{
    if (owned_ == 0 || size_bytes == size_bytes_) {
        return;
    }
    // Old and new bytes exist side by side until the copy is done. Growing from 4 to 6 keeps 4
    // bytes and fills 2; shrinking from 6 to 4 keeps 4 and fills none.
    auto* moved = static_cast<uint8_t*>(GLOBAL_HEAP.Alloc(size_bytes));
    const uint32_t kept = std::min(size_bytes_, size_bytes);
    std::memcpy(moved, bytes_, kept);
    std::memset(moved + kept, fill_new, size_bytes - kept);
    GLOBAL_HEAP.Free(bytes_, size_bytes_);
    bytes_ = moved;
    size_bytes_ = size_bytes;
}

void MEMORY::Fill(uint8_t value)
{
    if (bytes_ != nullptr) {
        std::memset(bytes_, value, size_bytes_);
    }
}

void MEMORY::CopyTo(MEMORY& other) const
{
    const uint32_t count = std::min(size_bytes_, other.size_bytes_);
    if (count != 0) {
        // Two wrapping blocks may cover overlapping bytes, which memmove allows and memcpy does
        // not.
        std::memmove(other.bytes_, bytes_, count);
    }
}

void MEMORY::Load(engine::FILE& stream)
{
    Free();
    const uint32_t size_bytes = ReadU32(stream);
    RequireRemaining(stream, size_bytes, 1);
    Allocate(size_bytes);
    stream.ReadExact(bytes_, size_bytes_);
}

// An empty block is stored as its size alone, and Load turns that into an owned block of 0 bytes.
void MEMORY::Save(engine::FILE& stream)
{
    WriteU32(stream, size_bytes_);
    if (size_bytes_ != 0) {
        stream.Write(bytes_, size_bytes_);
    }
}
