// Engine buffers on the global heap. The block's size lives in the 32-bit
// word right in front of the buffer; the buffer itself starts one alignment
// unit into the block so that it suits any type, as the host's malloc does.
#include "engine/core/heap_alloc.h"

#include <cstdint>
#include <cstring>

#include "engine/core/heap.h"

namespace {

constexpr size_t prefix_bytes = alignof(std::max_align_t);
static_assert(prefix_bytes >= sizeof(uint32_t));

}  // namespace

void* Malloc(size_t size_bytes)
{
    if (size_bytes > UINT32_MAX - prefix_bytes) {
        GLOBAL_HEAP.Error(static_cast<uint8_t>(HEAP_ERROR_CODE::out_of_memory));
    }
    const auto block_bytes = static_cast<uint32_t>(size_bytes + prefix_bytes);
    auto* block = static_cast<uint8_t*>(GLOBAL_HEAP.Alloc(block_bytes));
    uint8_t* buffer = block + prefix_bytes;
    std::memcpy(buffer - sizeof(uint32_t), &block_bytes, sizeof block_bytes);
    return buffer;
}

void Free(void* p)
{
    if (p == nullptr) {
        return;
    }
    auto* buffer = static_cast<uint8_t*>(p);
    uint32_t block_bytes = 0;
    std::memcpy(&block_bytes, buffer - sizeof(uint32_t), sizeof block_bytes);
    GLOBAL_HEAP.Free(buffer - prefix_bytes, block_bytes);
}

char* StrDup(const char* text)
{
    const size_t length = std::strlen(text);
    auto* copy = static_cast<char*>(Malloc(length + 1));
    std::memcpy(copy, text, length + 1);
    return copy;
}
