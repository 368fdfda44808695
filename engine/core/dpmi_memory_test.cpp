/*
 * Checks the DPMI block table through real allocations, looking at the memory behind each returned
 * address. Blocks are tested for rounding, zero contents, growth and return to the system, and the
 * fatal paths run in child processes whose exit code and output are matched. Each test calls
 * UseTestHeap first, and those that allocate in the parent free their blocks again, because the
 * table is shared by the whole process.
 */
#include "engine/core/dpmi_memory.h"

#include <gtest/gtest.h>

#include <cstdio>

#include <algorithm>
#include <cstring>
#include <vector>

#include <unistd.h>

#include "engine/core/test_heap.h"
#include "platform/dos/dpmi.h"
#include "platform/mapped_pages_test_support.h"
#include "platform/process_exit.h"

namespace {

bool AllZero(const uint8_t* bytes, size_t count)
{
    return std::all_of(bytes, bytes + count, [](uint8_t b) { return b == 0; });
}

TEST(DpmiMemory, ExtendedBlocksAreZeroFilledAndResizeKeepsTheirContents)
{
    UseTestHeap();
    EXPECT_EQ(DpmiAlloc(0, dpmi_extended), 0u);
    const uintptr_t block = DpmiAlloc(5000, dpmi_extended | dpmi_zero_fill | dpmi_lock);
    ASSERT_NE(block, 0u);
    auto* bytes = static_cast<uint8_t*>(LinearToHost(block));
    // 5000 bytes are rounded up to two units of 4096, so all 8192 bytes belong to the block.
    EXPECT_TRUE(AllZero(bytes, 8192));
    std::memset(bytes, 0x77, 8192);
    const uintptr_t grown = DpmiResize(block, 20000);
    auto* grown_bytes = static_cast<uint8_t*>(LinearToHost(grown));
    EXPECT_TRUE(std::all_of(grown_bytes, grown_bytes + 8192, [](uint8_t b) { return b == 0x77; }));
    // Size 0 leaves the block recorded, which is why the DpmiFree below still succeeds.
    EXPECT_EQ(DpmiResize(grown, 0), 0u);
    EXPECT_EQ(DpmiFree(grown), 1);
}

// A heap over an extended block reads as zeros wherever it wrote no header,
// and freeing the block gives its memory back to the system.
TEST(DpmiMemory, AHeapBlockIsZeroedByTheSystemAndGivenBack)
{
    UseTestHeap();
    constexpr uint32_t heap_bytes = 4u << 20;
    const uintptr_t block = DpmiAlloc(heap_bytes, dpmi_extended | dpmi_zero_fill);
    ASSERT_NE(block, 0u);
    auto* bytes = static_cast<uint8_t*>(LinearToHost(block));
    HEAP heap;
    heap.Setup(bytes, heap_bytes, 16);
    void* taken = heap.Alloc(1000);
    ASSERT_NE(taken, nullptr);
    // Looks at the 2 MB from offset 1 MB to 3 MB, away from both ends of the heap and whatever it
    // writes there.
    EXPECT_TRUE(AllZero(bytes + (1u << 20), heap_bytes - (2u << 20)));
    heap.Free(taken, 1000);
    EXPECT_EQ(DpmiFree(block), 1);
    EXPECT_FALSE(IsMapped(bytes, heap_bytes));
}

TEST(DpmiMemory, DosBlocksLieInConventionalMemory)
{
    UseTestHeap();
    const uintptr_t block = DpmiAlloc(100, dpmi_dos | dpmi_zero_fill);
    EXPECT_LT(block, 0x100000u);
    EXPECT_EQ(block % 16, 0u);
    // 100 bytes round up to seven paragraphs, 112 bytes, and the fill covers them all.
    EXPECT_TRUE(AllZero(static_cast<uint8_t*>(LinearToHost(block)), 112));
    EXPECT_EQ(DpmiFree(block), 1);

    const uintptr_t buffer = AllocDosBuffer(512);
    EXPECT_LT(buffer, 0x100000u);
    std::memset(LinearToHost(buffer), 0xAA, 512);
    FreeDosBuffer(buffer);
    // Getting the same address back shows that the first buffer was really released.
    EXPECT_EQ(AllocDosBuffer(512), buffer);
    FreeDosBuffer(buffer);
}

TEST(DpmiMemory, LargestAvailableLeavesRoomForOthers)
{
    UseTestHeap();
    DpmiFreeMemoryInfo info{};
    DpmiGetFreeInfo(&info);
    EXPECT_EQ(DpmiLargestAvailable(dpmi_extended), info.largest_free_block_bytes - 65536);
    EXPECT_GT(DpmiLargestAvailable(dpmi_dos), 0u);
    EXPECT_EQ(DpmiLargestAvailable(dpmi_dos) % 16, 0u);
}

TEST(DpmiMemory, The33rdBlockEndsTheProgram)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    UseTestHeap();
    std::vector<uintptr_t> blocks;
    // The allocations run in the child, so the parent's table stays empty. Output is sent to
    // stderr because that is the stream the death test matches.
    EXPECT_EXIT(
        {
            std::fflush(stdout);
            ::dup2(2, 1);
            for (int i = 0; i < 33; ++i) {
                // The table has 32 entries, so the last pass must end the program; reaching
                // PlatformExit(0) would fail the expected code 255.
                blocks.push_back(DpmiAlloc(1, dpmi_extended));
            }
            PlatformExit(0);
        },
        ::testing::ExitedWithCode(255),
        "SYSTEM ERROR:\n\nCRITICAL DPMI ERROR:\n\nMessage: No free entry\n\nError code: 0");
}

TEST(DpmiMemory, UnknownAddressesAndKindsAreFatal)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    UseTestHeap();
    EXPECT_EXIT(
        {
            std::fflush(stdout);
            ::dup2(2, 1);
            DpmiFree(0x12345678);
        },
        ::testing::ExitedWithCode(255), "Message: Entry not found");
    // Kind 3 is neither extended (1) nor DOS (2); the kind is a number, not a set of bits.
    EXPECT_EXIT(
        {
            std::fflush(stdout);
            ::dup2(2, 1);
            DpmiAlloc(10, 3);
        },
        ::testing::ExitedWithCode(255), "Message: Unsupported memory type");
}

}  // namespace
