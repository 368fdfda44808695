// The heap's free list: free blocks in ascending address order between two
// sentinels of size 0, each with a 12-byte header of size and offset links.
#include "engine/core/heap.h"

#include <cstring>

// Constant initialisation gives the object its start values before any dynamic initialiser runs.
// It still has no memory to hand out until Setup succeeds.
constinit HEAP GLOBAL_HEAP;

namespace {

constexpr uint32_t header_bytes = 12;

}  // namespace

// Returns a copy, so a change reaches the heap only through Store. Copying the bytes also avoids
// any demand on the alignment of the block.
HEAP::FREE_HEADER HEAP::Load(uint32_t offset) const
{
    FREE_HEADER header;
    std::memcpy(&header, start_ + offset, sizeof header);
    return header;
}

void HEAP::Store(uint32_t offset, const FREE_HEADER& header)
{
    std::memcpy(start_ + offset, &header, sizeof header);
}

void HEAP::SetNext(uint32_t offset, uint32_t next)
{
    FREE_HEADER header = Load(offset);
    header.next = next;
    Store(offset, header);
}

void HEAP::SetPrev(uint32_t offset, uint32_t prev)
{
    FREE_HEADER header = Load(offset);
    header.prev = prev;
    Store(offset, header);
}

// Alloc and Free both round with this, so a block must be freed with a size that rounds to the
// same value. With a granularity of 16, sizes 0 to 16 become 16 and 17 becomes 32.
uint64_t HEAP::NormalisedSize(size_t n) const
{
    const uint64_t wanted = n < header_bytes ? header_bytes : n;
    return (wanted + granularity_ - 1) / granularity_ * granularity_;
}

void HEAP::Setup(void* block, uint32_t size_bytes, uint32_t granularity)
{
    static_assert(sizeof(FREE_HEADER) == header_bytes);
    granularity_ = granularity < header_bytes ? header_bytes : granularity;
    strategy_ = 2;
    // Free-block sizes are signed 32-bit.
    size_bytes_ = size_bytes > INT32_MAX ? INT32_MAX : size_bytes;
    size_bytes = size_bytes_;
    // Each sentinel takes one granule; the free area between them is a whole
    // number of granules, so every free block can hold a header and no
    // allocation leaves a remainder too small for one.
    if (block == nullptr || size_bytes < 2 * granularity_) {
        start_ = nullptr;
        return;
    }
    start_ = static_cast<uint8_t*>(block);
    head_ = 0;
    // For 100 bytes and a granularity of 16 the area is 68 rounded down to 64: the head lies at 0,
    // the free block at 16 and the tail at 80, and the last 4 bytes stay unused.
    const uint32_t area = (size_bytes - 2 * granularity_) / granularity_ * granularity_;
    tail_ = granularity_ + area;
    // Room for the sentinels alone is a valid heap; they are linked to each other and every search
    // finds nothing.
    if (area == 0) {
        Store(head_, {0, tail_, no_link});
        Store(tail_, {0, no_link, head_});
        return;
    }
    const uint32_t first = granularity_;
    Store(first, {static_cast<int32_t>(area), tail_, head_});
    Store(head_, {0, first, no_link});
    Store(tail_, {0, no_link, first});
}

int32_t HEAP::TotalFree() const
{
    if (!IsSetUp()) {
        return 0;
    }
    int64_t total = 0;
    for (uint32_t at = Load(head_).next; at != tail_; at = Load(at).next) {
        total += Load(at).size;
    }
    return static_cast<int32_t>(total);
}

int32_t HEAP::LargestFree() const
{
    if (!IsSetUp()) {
        return 0;
    }
    int32_t largest = 0;
    for (uint32_t at = Load(head_).next; at != tail_; at = Load(at).next) {
        const int32_t size = Load(at).size;
        if (size > largest) {
            largest = size;
        }
    }
    return largest;
}

// Strategy 1 takes an exact fit at once, else the smallest block that leaves room for a header;
// among equal sizes the highest address wins. Other strategies take the first block that is large
// enough. For 32 bytes and free blocks of 64 and 48 in that order, strategy 1 picks the 48 and the
// others the 64.
uint32_t HEAP::FindBlock(uint32_t size) const
{
    uint32_t best = no_link;
    int64_t best_size = 0;
    for (uint32_t at = Load(head_).next; at != tail_; at = Load(at).next) {
        const int64_t block_size = Load(at).size;
        if (strategy_ != 1) {
            if (block_size >= size) {
                return at;
            }
            continue;
        }
        if (block_size == size) {
            return at;
        }
        if (block_size >= static_cast<int64_t>(size) + header_bytes &&
            (best == no_link || block_size <= best_size)) {
            best = at;
            best_size = block_size;
        }
    }
    return best;
}

void* HEAP::Alloc(size_t n)
{
    // The size is compared before rounding and narrowing to 32 bits, where a huge request could
    // turn into a small one.
    if (!IsSetUp() || n > size_bytes_) {
        Error(static_cast<uint8_t>(HEAP_ERROR_CODE::out_of_memory));
    }
    const auto size = static_cast<uint32_t>(NormalisedSize(n));
    const uint32_t found = FindBlock(size);
    if (found == no_link) {
        Error(static_cast<uint8_t>(HEAP_ERROR_CODE::out_of_memory));
    }
    const FREE_HEADER block = Load(found);
    if (static_cast<uint32_t>(block.size) == size) {
        SetNext(block.prev, block.next);
        SetPrev(block.next, block.prev);
    } else {
        // The front of the block is handed out and the rest takes over its place in the list,
        // which keeps the address order. From 64 bytes at offset 16, a request rounded to 32 gets
        // offset 16 and leaves 32 bytes at 48. Nothing records the size of the allocated part, so
        // the caller must give it to Free.
        const uint32_t rest = found + size;
        Store(rest, {block.size - static_cast<int32_t>(size), block.next, block.prev});
        SetNext(block.prev, rest);
        SetPrev(block.next, rest);
    }
    return start_ + found;
}

void HEAP::Free(void* p, size_t n)
{
    const auto* address = static_cast<const uint8_t*>(p);
    // The bounds leave out both sentinels, which must not enter the list as free blocks.
    if (!IsSetUp() || address < start_ + granularity_ || address >= start_ + tail_) {
        Error(static_cast<uint8_t>(HEAP_ERROR_CODE::out_of_range));
    }
    const auto offset = static_cast<uint32_t>(address - start_);
    // A pointer off the granule grid was never handed out.
    if (offset % granularity_ != 0) {
        Error(static_cast<uint8_t>(HEAP_ERROR_CODE::invalid_block));
    }
    const uint64_t size = NormalisedSize(n);

    uint32_t before = head_;
    FREE_HEADER before_header = Load(before);
    // Stops with "before" as the last list entry at or below the offset. An entry exactly at the
    // offset counts as "before", so that freeing the start of a free block again is caught by the
    // overlap check below.
    while (before_header.next != no_link && before_header.next <= offset) {
        before = before_header.next;
        before_header = Load(before);
    }
    if (before_header.next == no_link) {
        Error(static_cast<uint8_t>(HEAP_ERROR_CODE::could_not_free));
    }
    const uint32_t after = before_header.next;
    // Reaching into the next free block or the tail means that the size given is too large for
    // this place.
    if (offset + size > after) {
        Error(static_cast<uint8_t>(HEAP_ERROR_CODE::invalid_block));
    }
    if (offset < before + static_cast<uint32_t>(before_header.size)) {
        Error(static_cast<uint8_t>(HEAP_ERROR_CODE::freed_twice));
    }

    FREE_HEADER freed = {static_cast<int32_t>(size), after, before};
    // Merges with the following free block first, then with the one before, so no two free blocks
    // stay side by side. Freeing 16 bytes at 48, between 32 free at 16 and 16 free at 64, first
    // gives 32 at 48 and then 64 at 16. The tail is left out because it must remain as the end of
    // the list.
    if (offset + size == after && after != tail_) {
        const FREE_HEADER next_block = Load(after);
        freed.size += next_block.size;
        freed.next = next_block.next;
    }
    if (before != head_ && before + static_cast<uint32_t>(before_header.size) == offset) {
        before_header.size += freed.size;
        before_header.next = freed.next;
        Store(before, before_header);
        // Uses freed.next and not "after", which may have just been merged and is then no longer
        // in the list.
        SetPrev(freed.next, before);
        return;
    }
    Store(offset, freed);
    SetNext(before, offset);
    SetPrev(freed.next, offset);
}
