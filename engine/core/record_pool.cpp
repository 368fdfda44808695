// Record pools: allocation takes the lowest free index, so the walk that
// advances the first free index after an allocation stops at the next free
// record and allocation stays amortised constant.
#include "engine/core/record_pool.h"

#include <algorithm>
#include <cstring>

#include "engine/core/heap.h"
#include "engine/core/heap_alloc.h"
#include "engine/core/storable.h"
#include "engine/core/stream_io.h"

namespace {

// A block larger than a MEMORY can hold counts as the heap running out.
uint32_t BlockBytes(uint64_t capacity, uint32_t record_size)
{
    // Multiplied in 64 bits: 65536 records of 65536 bytes would come out as 0 in 32 bits and pass
    // the test below.
    const uint64_t size_bytes = capacity * record_size;
    if (size_bytes > UINT32_MAX) {
        GLOBAL_HEAP.Error(static_cast<uint8_t>(HEAP_ERROR_CODE::out_of_memory));
    }
    return static_cast<uint32_t>(size_bytes);
}

}  // namespace

void* RECORDPOOL::operator new(size_t size_bytes)
{
    return Malloc(size_bytes);
}

void RECORDPOOL::operator delete(void* p)
{
    ::Free(p);
}

RECORDPOOL::RECORDPOOL(uint32_t capacity, uint32_t maximum, uint32_t step, uint32_t record_size,
                       IN_USE_TEST in_use, INIT_FUNCTION init)
{
    Init();
    Create(capacity, maximum, step, record_size, in_use, init);
}

void RECORDPOOL::Create(uint32_t capacity, uint32_t maximum, uint32_t step, uint32_t record_size,
                        IN_USE_TEST in_use, INIT_FUNCTION init)
{
    // Init forgets a block without deleting it, so a pool that holds one must go through Done
    // before Create.
    Init();
    capacity_ = capacity;
    maximum_ = maximum;
    step_ = step;
    record_size_ = record_size;
    in_use_ = in_use;
    init_ = init;
    if (capacity_ != 0) {
        block_ = new MEMORY(BlockBytes(capacity_, record_size_));
        block_->Fill(0);
    }
    // Bind comes before Clear because the init function gets its record addresses from base_.
    Bind();
    Clear();
}

void RECORDPOOL::Init()
{
    capacity_ = 0;
    maximum_ = 0;
    step_ = 0;
    record_size_ = 0;
    in_use_ = nullptr;
    init_ = nullptr;
    count_ = 0;
    first_free_ = 0;
    highest_ = 0;
    block_ = nullptr;
    Bind();
}

void RECORDPOOL::Done()
{
    // Must come before Init, which sets block_ to null and would lose the storage.
    DeleteAndClear(block_);
    Init();
}

void RECORDPOOL::Bind()
{
    // A pool without a block reports null, which is how a derived pool learns that its cached
    // address is no longer valid.
    base_ = block_ == nullptr ? nullptr : block_->GetPtr();
    DataMoved(base_, record_size_);
}

void RECORDPOOL::DataMoved(uint8_t*, uint32_t) {}

void RECORDPOOL::RunInit(uint32_t from, uint32_t to)
{
    if (init_ == nullptr) {
        return;
    }
    for (uint32_t index = from; index < to; ++index) {
        init_(GetPtr(index));
    }
}

void RECORDPOOL::SetHighest(uint32_t highest)
{
    // DataMoved runs here although nothing moved, because derived pools cache the highest index as
    // well.
    if (highest != highest_) {
        highest_ = highest;
        DataMoved(base_, record_size_);
    }
}

// first_free_ is the lowest free index, or equals capacity_ when every record is taken; just in
// the second case does the block grow. The index is fixed first, then the search for the next free
// record runs, and the record is filled last.
uint32_t RECORDPOOL::Alloc()
{
    if (first_free_ >= capacity_) {
        const uint32_t old_capacity = capacity_;
        // Summed in 64 bits so that a large step cannot wrap, then cut to the maximum: capacity
        // 10, step 8 and maximum 16 give 16.
        const auto new_capacity =
            static_cast<uint32_t>(std::min<uint64_t>(static_cast<uint64_t>(capacity_) + step_, maximum_));
        // A pool at its maximum, or one that cannot grow (step 0), is full.
        if (new_capacity <= old_capacity) {
            return pool_full;
        }
        auto* grown = new MEMORY(BlockBytes(new_capacity, record_size_));
        grown->Fill(0);
        if (block_ != nullptr) {
            // Copies the old records alone, since CopyTo stops at the smaller block; the rest
            // keeps the zero fill.
            block_->CopyTo(*grown);
        }
        DeleteAndClear(block_);
        block_ = grown;
        // The new base must be in place before RunInit, which reaches the records through GetPtr.
        Bind();
        // Starts at the old capacity, so that records in use are not reset.
        RunInit(old_capacity, new_capacity);
        capacity_ = new_capacity;
    }
    const uint32_t result = first_free_;
    // Steps at least once, past the record being handed out, which does not test as in use yet.
    // With 0 and 2 in use and first_free_ at 1, it skips 2 and stops at 3. Without a test function
    // it moves a single step.
    do {
        ++first_free_;
    } while (first_free_ < capacity_ && in_use_ != nullptr && in_use_(GetPtr(first_free_)) != 0);
    ++count_;
    // The first record of an empty pool has index 0, so highest_ stays 0; count_ tells the two
    // states apart.
    if (result > highest_) {
        SetHighest(result);
    }
    std::memset(GetPtr(result), fill_new, record_size_);
    return result;
}

void RECORDPOOL::Free(uint32_t index)
{
    if (index >= capacity_) {
        return;
    }
    // The fill comes before the init function, which would otherwise have its free mark
    // overwritten.
    std::memset(GetPtr(index), fill_freed, record_size_);
    if (init_ != nullptr) {
        init_(GetPtr(index));
    }
    // Keeps first_free_ the lowest free index, on which Alloc's upward search relies.
    if (index < first_free_) {
        first_free_ = index;
    }
    if (index == highest_ && highest_ != 0) {
        uint32_t highest = highest_;
        // Walks down to the next record in use: with 0, 2 and 5 in use, freeing 5 passes 4 and 3
        // and stops at 2. Index 0 ends the walk untested, as 0 also stands for an empty pool.
        do {
            --highest;
        } while (highest != 0 && (in_use_ == nullptr || in_use_(GetPtr(highest)) == 0));
        SetHighest(highest);
    }
    if (count_ != 0) {
        --count_;
    }
}

void RECORDPOOL::Clear()
{
    count_ = 0;
    first_free_ = 0;
    SetHighest(0);
    RunInit(0, capacity_);
}

void RECORDPOOL::Load(engine::FILE& stream, IN_USE_TEST in_use, INIT_FUNCTION init)
{
    // Saved first, because Done resets the record size to 0, and 0 would accept any size from the
    // stream.
    const uint32_t expected_record_size = record_size_;
    Done();
    Adopt(ReadImage(stream, expected_record_size), in_use, init);
}

RECORDPOOL_IMAGE RECORDPOOL::ReadImage(engine::FILE& stream, uint32_t expected_record_size)
{
    RECORDPOOL_IMAGE image;
    RECORDPOOL_IMAGE::HEADER& h = image.header;
    h.capacity = ReadU32(stream);
    h.maximum = ReadU32(stream);
    h.step = ReadU32(stream);
    h.record_size = ReadU32(stream);
    h.count = ReadU32(stream);
    h.first_free = ReadU32(stream);
    h.highest = ReadU32(stream);
    // first_free may equal the capacity, which means a full pool. The highest index must lie below
    // the capacity, except that 0 is also allowed for a pool without records.
    const bool sound = h.record_size != 0 &&
                       (expected_record_size == 0 || h.record_size == expected_record_size) &&
                       h.capacity <= h.maximum && h.count <= h.capacity && h.first_free <= h.capacity &&
                       (h.highest < h.capacity || h.highest == 0) &&
                       static_cast<uint64_t>(h.capacity) * h.record_size <= UINT32_MAX;
    if (!sound) {
        ThrowBadData(stream);
    }
    image.block = LoadObjectAs<MEMORY>(stream, class_id_memory);
    const uint32_t block_bytes = image.block == nullptr ? 0 : image.block->GetSize();
    // The product cannot wrap, since the 64-bit test above has already passed. A missing block is
    // accepted for capacity 0 alone. If this throws, the image's destructor deletes the block.
    const bool block_fits =
        block_bytes == h.capacity * h.record_size && (image.block != nullptr || h.capacity == 0);
    if (!block_fits) {
        ThrowBadData(stream);
    }
    return image;
}

void RECORDPOOL::Adopt(RECORDPOOL_IMAGE&& image, IN_USE_TEST in_use, INIT_FUNCTION init)
{
    Done();
    const RECORDPOOL_IMAGE::HEADER& h = image.header;
    capacity_ = h.capacity;
    maximum_ = h.maximum;
    step_ = h.step;
    record_size_ = h.record_size;
    in_use_ = in_use;
    init_ = init;
    count_ = h.count;
    first_free_ = h.first_free;
    highest_ = h.highest;
    block_ = image.block;
    // Ownership has passed to the pool; without this the image's destructor would delete the block
    // in use.
    image.block = nullptr;
    // Last, because DataMoved may read the record size and highest index set above.
    Bind();
}

void RECORDPOOL::Save(engine::FILE& stream)
{
    // The order must match the reads in ReadImage. The two function pointers are not stored, so
    // whoever loads the pool supplies them again.
    WriteU32(stream, capacity_);
    WriteU32(stream, maximum_);
    WriteU32(stream, step_);
    WriteU32(stream, record_size_);
    WriteU32(stream, count_);
    WriteU32(stream, first_free_);
    WriteU32(stream, highest_);
    SAVEOBJECT(block_, stream);
}
