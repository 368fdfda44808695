// A growable pool of fixed-size records in one MEMORY block, addressed by
// index: every kind of game object lives in a pool class derived from it.
// The block moves when it grows or is loaded, so the game keeps indexes,
// never record pointers; each pool class caches the base address and record
// size (refreshed through DataMoved) and reads a record as base + index x
// record size.
#pragma once

#include <cstddef>
#include <cstdint>

#include "engine/core/file.h"
#include "engine/core/memory.h"

/// A record-pool stream read and checked but not yet taken by a pool, so a
/// caller can check more of it before a pool gives up what it holds. Owns
/// the records' block until a pool adopts it.
class RECORDPOOL_IMAGE {
public:
    RECORDPOOL_IMAGE() = default;
    ~RECORDPOOL_IMAGE() { DeleteAndClear(block); }
    RECORDPOOL_IMAGE(RECORDPOOL_IMAGE&& other) noexcept : header(other.header), block(other.block)
    {
        other.block = nullptr;
    }
    RECORDPOOL_IMAGE(const RECORDPOOL_IMAGE&) = delete;
    RECORDPOOL_IMAGE& operator=(const RECORDPOOL_IMAGE&) = delete;
    RECORDPOOL_IMAGE& operator=(RECORDPOOL_IMAGE&&) = delete;

    /// The records, capacity x record size bytes (null for capacity 0).
    const uint8_t* Records() const { return block == nullptr ? nullptr : block->GetPtr(); }

    struct HEADER {
        uint32_t capacity = 0;
        uint32_t maximum = 0;
        uint32_t step = 0;
        uint32_t record_size = 0;
        uint32_t count = 0;
        uint32_t first_free = 0;
        uint32_t highest = 0;
    } header;
    MEMORY* block = nullptr;
};

class RECORDPOOL {
public:
    /// Non-zero when the record is in use.
    using IN_USE_TEST = uint16_t (*)(const void* record);
    /// Makes a record test as free.
    using INIT_FUNCTION = void (*)(void* record);

    /// Alloc's answer when the pool is full at its maximum.
    static constexpr uint32_t pool_full = 0xFFFFFFFFu;
    /// A record handed out by Alloc reads 0xCF; a freed record 0xCE (before
    /// the init function runs); new and cleared blocks read 0.
    static constexpr uint8_t fill_new = 0xCF;
    static constexpr uint8_t fill_freed = 0xCE;

    /// An empty pool without a block.
    RECORDPOOL() { Init(); }
    /// A pool made by Create with these values.
    RECORDPOOL(uint32_t capacity, uint32_t maximum, uint32_t step, uint32_t record_size,
               IN_USE_TEST in_use, INIT_FUNCTION init);
    /// Deletes the block. A derived pool that caches the block calls Done in
    /// its own destructor so that its DataMoved sees the block go.
    virtual ~RECORDPOOL() { Done(); }
    RECORDPOOL(const RECORDPOOL&) = delete;
    RECORDPOOL& operator=(const RECORDPOOL&) = delete;

    /// Pools take their storage from the engine's buffer allocation.
    static void* operator new(size_t size_bytes);
    static void operator delete(void* p);

    /// Init, stores the values, makes a zero-filled block of capacity
    /// records (none for capacity 0), Bind, Clear.
    void Create(uint32_t capacity, uint32_t maximum, uint32_t step, uint32_t record_size,
                IN_USE_TEST in_use, INIT_FUNCTION init);
    /// Every value to 0 and no block (an existing block is not deleted), Bind.
    void Init();
    /// Deletes the block, then Init.
    void Done();
    /// Takes the block's base address and tells DataMoved. A derived pool
    /// calls it from its constructor: the base constructor's call reaches
    /// only the base's DataMoved.
    void Bind();

    /// Index of a new record filled with 0xCF, or pool_full. Grows the block
    /// by the step (up to the maximum) when no record below the capacity is
    /// free. The caller sets the record up so that it tests as in use
    /// before the next Alloc.
    uint32_t Alloc();
    /// Gives a record in use back: fills it with 0xCE, runs the init
    /// function, and lowers the first free and highest indexes. An index
    /// beyond the capacity does nothing.
    void Free(uint32_t index);
    /// Frees every record at once (count, first free and highest to 0; the
    /// init function for every record); the capacity stays.
    void Clear();

    /// The record at `index`; no range check.
    uint8_t* GetPtr(uint32_t index) const { return base_ + static_cast<size_t>(index) * record_size_; }
    uint32_t GetCapacity() const { return capacity_; }
    uint32_t GetMaximum() const { return maximum_; }
    uint32_t GetStep() const { return step_; }
    uint32_t GetRecordSize() const { return record_size_; }
    uint32_t GetCount() const { return count_; }
    uint32_t GetFirstFree() const { return first_free_; }
    /// The highest index in use (0 for an empty pool); pool walks run from 0
    /// to it inclusive and skip records that are not in use.
    uint32_t GetHighest() const { return highest_; }

    /// Replaces the pool by the stream's (records, count and indexes exactly
    /// as saved; the init function is not called). When the pool had a
    /// record size, the stream's must equal it. Numbers that contradict each
    /// other or the block throw the file error and leave the pool empty.
    void Load(engine::FILE& stream, IN_USE_TEST in_use, INIT_FUNCTION init);
    /// Reads a pool stream as Load does, without touching any pool. When
    /// `expected_record_size` is not 0 the stream's must equal it. Numbers
    /// that contradict each other or the block throw the file error.
    static RECORDPOOL_IMAGE ReadImage(engine::FILE& stream, uint32_t expected_record_size);
    /// Replaces the pool by a read image (records, count and indexes exactly
    /// as saved; the init function is not called).
    void Adopt(RECORDPOOL_IMAGE&& image, IN_USE_TEST in_use, INIT_FUNCTION init);
    /// Writes capacity, maximum, step, record size, count, first free,
    /// highest (32 bits each), then the block as a stored MEMORY.
    void Save(engine::FILE& stream);

protected:
    /// Called whenever the block moves (and when the highest index changes)
    /// so that a derived pool can refresh its cached base address, record
    /// size and highest index; empty here.
    virtual void DataMoved(uint8_t* base, uint32_t record_size);

private:
    void RunInit(uint32_t from, uint32_t to);
    void SetHighest(uint32_t highest);

    uint32_t capacity_ = 0;
    uint32_t maximum_ = 0;
    uint32_t step_ = 0;
    uint32_t record_size_ = 0;
    IN_USE_TEST in_use_ = nullptr;
    INIT_FUNCTION init_ = nullptr;
    uint32_t count_ = 0;
    uint32_t first_free_ = 0;
    uint32_t highest_ = 0;
    MEMORY* block_ = nullptr;
    uint8_t* base_ = nullptr;
};

/// A record pool whose class keeps a static cache of where its records are:
/// code anywhere reads record i as Record(i) without holding the pool. The
/// cache follows the pool of the class that bound a block last and is
/// cleared when that pool empties or goes.
template <class POOL>
class CACHED_RECORDPOOL : public RECORDPOOL {
public:
    CACHED_RECORDPOOL() = default;
    CACHED_RECORDPOOL(uint32_t capacity, uint32_t maximum, uint32_t step, uint32_t record_size,
                      IN_USE_TEST in_use, INIT_FUNCTION init)
        : RECORDPOOL(capacity, maximum, step, record_size, in_use, init)
    {
        Bind();
    }
    ~CACHED_RECORDPOOL() override { Done(); }

    static uint8_t* Base() { return cached_base; }
    static uint32_t RecordSize() { return cached_record_size; }
    static uint32_t Highest() { return cached_highest; }
    /// Cached base + index x cached record size; no range check.
    static uint8_t* Record(uint32_t index) { return cached_base + static_cast<size_t>(index) * cached_record_size; }

protected:
    void DataMoved(uint8_t* base, uint32_t record_size) override
    {
        if (base == nullptr && cache_owner != this) {
            return;
        }
        cache_owner = base == nullptr ? nullptr : this;
        cached_base = base;
        cached_record_size = record_size;
        cached_highest = base == nullptr ? 0 : GetHighest();
    }

private:
    static inline const CACHED_RECORDPOOL* cache_owner = nullptr;
    static inline uint8_t* cached_base = nullptr;
    static inline uint32_t cached_record_size = 0;
    static inline uint32_t cached_highest = 0;
};
