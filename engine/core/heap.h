// The one heap of the game and the editor: a block taken from the DOS
// extender once, managed with an address-ordered free list. Allocated blocks
// carry no header, so whoever frees a block gives its size again.
#pragma once

#include <cstddef>
#include <cstdint>

#include "engine/core/heap_error.h"

class LOGFILE;

class HEAP {
public:
    constexpr HEAP() = default;

    /// Manages `size_bytes` at `block`. The granularity (12 or more; smaller
    /// values count as 12) is the unit of every block size; the first and
    /// last granule hold the sentinels. Blocks start on granule boundaries
    /// from the block's start, so a granularity of 16 on a 16-aligned block
    /// keeps every object aligned.
    void Setup(void* block, uint32_t size_bytes, uint32_t granularity);

    /// A block of at least `n` bytes; never null: error 1 when nothing fits.
    void* Alloc(size_t n);

    /// Gives back the `n` bytes at `p` (the size as allocated); errors 2 to 5
    /// on inconsistent input, leaving the heap unchanged.
    void Free(void* p, size_t n);

    /// Sum of the sizes of all free blocks.
    int32_t TotalFree() const;
    /// Size of the largest free block, 0 when there is none.
    int32_t LargestFree() const;
    /// The size given at set-up.
    int32_t GetSize() const { return static_cast<int32_t>(size_bytes_); }
    uint32_t Granularity() const { return granularity_; }
    bool IsSetUp() const { return start_ != nullptr; }

    /// 1 selects best fit, anything else first fit (the default).
    void SetStrategy(uint8_t strategy) { strategy_ = strategy; }

    /// The size a request of `n` bytes really takes: at least 12 bytes,
    /// rounded up to a multiple of the granularity.
    uint64_t NormalisedSize(size_t n) const;

    /// Writes the heap's state and its free list to `log`.
    void Dump(LOGFILE& log) const;

    /// The common failure path: a fresh "HEAP.LOG" with the code's text and
    /// the dump, a console line, then a thrown HEAP_ERROR.
    [[noreturn]] void Error(uint8_t code) const;

private:
    // A free-block header, 12 bytes: links are offsets from the heap's start
    // so that the header keeps its size on a 64-bit host.
    struct FREE_HEADER {
        int32_t size;
        uint32_t next;
        uint32_t prev;
    };
    static constexpr uint32_t no_link = 0xFFFFFFFFu;

    FREE_HEADER Load(uint32_t offset) const;
    void Store(uint32_t offset, const FREE_HEADER& header);
    void SetNext(uint32_t offset, uint32_t next);
    void SetPrev(uint32_t offset, uint32_t prev);
    uint32_t FindBlock(uint32_t size) const;

    uint8_t* start_ = nullptr;
    uint8_t strategy_ = 2;
    uint32_t size_bytes_ = 0;
    uint32_t granularity_ = 12;
    uint32_t head_ = 0;
    uint32_t tail_ = 0;
};

/// The heap that objects and engine buffers come from; set up at start-up
/// (HEAP_INIT) or, in tests, by UseTestHeap.
extern constinit HEAP GLOBAL_HEAP;
