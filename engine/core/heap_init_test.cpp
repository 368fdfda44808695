/*
 * Checks how the heap's size is worked out and how the heap is created from the host's memory. The
 * size calculation is a plain function and runs directly on a table of cases. Creation changes the
 * machine and the global heap, so those tests run in child processes and report through exit code
 * and output.
 */
#include "engine/core/heap_init.h"

#include <gtest/gtest.h>

#include <cstdio>

#include <unistd.h>

#include "engine/core/heap.h"
#include "platform/pc.h"
#include "platform/process_exit.h"

namespace {

TEST(HeapInit, SizeFromTheHostAndTheOptions)
{
    struct Case {
        const char* tail;
        int64_t largest_free;
        uint32_t size;
    };
    // In the case with 100,000 bytes free, taking off the default 131,072 gives -31,072. With the
    // minimum switched off, the last clamp turns that into 0.
    const Case cases[] = {
        {"", 20000000, 11000000},
        {"", 3000000, 4500000},
        {"", 8000000, 8000000 - 131072},
        {" LEAVE_AVAILABLE=0", 8000000, 8000000},
        {" leave_available=1000000", 8000000, 7000000},
        {" HEAP_MAX_SIZE=0", 20000000, 20000000 - 131072},
        {" HEAP_MIN_SIZE=0", 3000000, 3000000 - 131072},
        {" HEAP_MIN_SIZE=0", 100000, 0},
        {" HEAP_MIN_SIZE=9000000", 3000000, 9000000},
        {" HEAP_MIN_SIZE=12000000", 3000000, 11000000},  // the maximum wins
        {" HEAP_MAX_SIZE=5000000 HEAPMAXSIZE=6000000", 20000000, 6000000},
        {" HEAPMINSIZE=7000000 HEAP_MIN_SIZE=5000000", 1000, 7000000},
        {" LEAVEAVAILABLE=0 LEAVE_AVAILABLE=500", 5000000, 5000000},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(HeapSizeFromOptions(c.tail, c.largest_free), c.size) << "'" << c.tail << "' " << c.largest_free;
    }
}

// The host's memory is fixed when the machine starts, so each case runs in a
// process of its own.
void StartMachineWithMemory(uint64_t memory_bytes)
{
    if (PlatformRunning()) {
        PlatformStop();
    }
    PlatformSettings settings;
    settings.memory_bytes = memory_bytes;
    PlatformStart(settings);
}

TEST(HeapInit, TheFirstInstanceCreatesTheHeapFromTheHost)
{
    // This style runs the test binary afresh for the child, so no heap or machine state from
    // earlier tests leaks in.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            StartMachineWithMemory(20000000);
            HEAP_INIT first;
            void* block = GLOBAL_HEAP.Alloc(100);
            HEAP_INIT second;
            const bool kept_heap = GLOBAL_HEAP.Alloc(100) != block;
            const bool sized = GLOBAL_HEAP.GetSize() == 11000000 && GLOBAL_HEAP.Granularity() == 16;
            PlatformExit(kept_heap && sized ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

TEST(HeapInit, AHostWithTooLittleMemoryEndsTheProgram)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // A second set-up would let first fit hand out the same address again, so differing addresses
    // show that the heap was kept.
    EXPECT_EXIT(
        {
            std::fflush(stdout);
            ::dup2(2, 1);
            StartMachineWithMemory(3000000);
            HEAP_INIT heap;
        },
        ::testing::ExitedWithCode(255), "Out of XMS memory - Kein XMS Speicher!\n\nRequested:         004501504");
}

}  // namespace
