/*
 * Drives Malloc, Free and StrDup on the global heap and checks them through the heap's own free
 * total. UseTestHeap comes first in each test, because the buffers come from GLOBAL_HEAP. A total
 * that returns to its starting value shows that the whole block came back, prefix included.
 */
#include "engine/core/heap_alloc.h"

#include <gtest/gtest.h>

#include <cstring>

#include "engine/core/heap.h"
#include "engine/core/test_heap.h"

namespace {

TEST(HeapAlloc, BuffersCarryTheirBlockSizeAndComeBackWhole)
{
    UseTestHeap();
    const int32_t before = GLOBAL_HEAP.TotalFree();
    for (size_t size : {0u, 1u, 12u, 100u, 4096u}) {
        auto* buffer = static_cast<uint8_t*>(Malloc(size));
        EXPECT_EQ(reinterpret_cast<uintptr_t>(buffer) % alignof(std::max_align_t), 0u) << size;
        uint32_t word = 0;
        std::memcpy(&word, buffer - 4, 4);
        // The word holds the requested size plus the prefix. The heap rounds that sum up: with a
        // granularity of 16, a word of 116 takes 128 bytes.
        EXPECT_GE(word, size + 4) << size;
        EXPECT_EQ(before - GLOBAL_HEAP.TotalFree(), static_cast<int32_t>(GLOBAL_HEAP.NormalisedSize(word))) << size;
        std::memset(buffer, 0x5A, size);
        Free(buffer);
        EXPECT_EQ(GLOBAL_HEAP.TotalFree(), before) << size;
    }
    Free(nullptr);
    EXPECT_EQ(GLOBAL_HEAP.TotalFree(), before);
}

TEST(HeapAlloc, StrDupCopiesIntoAHeapBuffer)
{
    UseTestHeap();
    const int32_t before = GLOBAL_HEAP.TotalFree();
    const char* text = "Flagstone heap";
    char* copy = StrDup(text);
    EXPECT_STREQ(copy, text);
    EXPECT_NE(copy, text);
    EXPECT_LT(GLOBAL_HEAP.TotalFree(), before);
    Free(copy);
    EXPECT_EQ(GLOBAL_HEAP.TotalFree(), before);
    char* empty = StrDup("");
    EXPECT_STREQ(empty, "");
    Free(empty);
}

TEST(HeapAlloc, AnImpossibleSizeThrowsInsteadOfWrapping)
{
    UseTestHeap();
    // Adding the prefix to this size would wrap to a small number, so Malloc compares before it
    // adds.
    EXPECT_THROW(Malloc(SIZE_MAX - 2), HEAP_ERROR);
    EXPECT_THROW(Malloc(UINT32_MAX), HEAP_ERROR);
}

}  // namespace
