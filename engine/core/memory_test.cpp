// Memory blocks: fill patterns, resizing, copying, wrapping foreign bytes,
// the stored form and the heap bytes they take and give back.
#include "engine/core/memory.h"

#include <gtest/gtest.h>

#include <numeric>

#include "engine/core/storable_test_support.h"

namespace {

class MemoryTest : public ::testing::Test {
protected:
    void SetUp() override { UseStorableClasses(); }
};

std::vector<uint8_t> Bytes(const MEMORY& memory)
{
    return std::vector<uint8_t>(memory.GetPtr(), memory.GetPtr() + memory.GetSize());
}

TEST_F(MemoryTest, FreshBytesReadCC)
{
    MEMORY memory;
    memory.Allocate(4);
    EXPECT_EQ(Bytes(memory), (std::vector<uint8_t>{0xCC, 0xCC, 0xCC, 0xCC}));
}

TEST_F(MemoryTest, BytesAreFilledWithCDBeforeTheyGoBack)
{
    // The size is given at construction, so the block holds 64 bytes from the start, and byte 40,
    // read below, lies well inside it.
    MEMORY memory(64);
    // The address is kept before Free, because GetPtr gives null afterwards.
    const uint8_t* bytes = memory.GetPtr();
    memory.Free();
    // Past the heap's 12-byte free-block header the block still shows the fill.
    EXPECT_EQ(bytes[40], 0xCD);
    EXPECT_EQ(memory.GetPtr(), nullptr);
    EXPECT_EQ(memory.GetSize(), 0u);
}

TEST_F(MemoryTest, ZeroSizedBlockHoldsAHeapBlockUntilFreed)
{
    HEAP_BALANCE balance;
    MEMORY memory;
    memory.Create(0);
    // Size 0 still takes storage: the pointer is not null and the heap stays out of balance until
    // Free.
    EXPECT_NE(memory.GetPtr(), nullptr);
    EXPECT_FALSE(balance.Balanced());
    memory.Free();
    EXPECT_TRUE(balance.Balanced());
}

TEST_F(MemoryTest, ResizeKeepsTheCommonPart)
{
    MEMORY memory(8);
    std::iota(memory.GetPtr(), memory.GetPtr() + 8, uint8_t{1});
    memory.Resize(4);
    EXPECT_EQ(Bytes(memory), (std::vector<uint8_t>{1, 2, 3, 4}));
    memory.Resize(12);
    ASSERT_EQ(memory.GetSize(), 12u);
    // Shrinking to 4 dropped the values 5 to 8, so after growing to 12 just the first four bytes
    // have a known content to compare.
    EXPECT_EQ(std::vector<uint8_t>(memory.GetPtr(), memory.GetPtr() + 4), (std::vector<uint8_t>{1, 2, 3, 4}));
}

// Here no shrink comes first, so all eight old values must survive the move to 12 bytes.
TEST_F(MemoryTest, GrowingKeepsEveryOldByte)
{
    MEMORY memory(8);
    std::iota(memory.GetPtr(), memory.GetPtr() + 8, uint8_t{1});
    memory.Resize(12);
    EXPECT_EQ(std::vector<uint8_t>(memory.GetPtr(), memory.GetPtr() + 8),
              (std::vector<uint8_t>{1, 2, 3, 4, 5, 6, 7, 8}));
}

TEST_F(MemoryTest, WrappingBlockIsNeverResizedNorFreedIntoTheHeap)
{
    uint8_t foreign[6] = {1, 2, 3, 4, 5, 6};
    HEAP_BALANCE balance;
    {
        MEMORY memory(foreign, 6);
        // A block around foreign bytes ignores Resize: the address and the size of 6 stay as they
        // were.
        memory.Resize(3);
        EXPECT_EQ(memory.GetPtr(), foreign);
        EXPECT_EQ(memory.GetSize(), 6u);
    }
    // The inner scope has ended the wrapper's life by now, so this also covers its destructor, and
    // the last foreign byte still holding 6 shows that no fill was written over it.
    EXPECT_TRUE(balance.Balanced());
    EXPECT_EQ(foreign[5], 6);
}

TEST_F(MemoryTest, CopyToStopsAtTheSmallerBlock)
{
    MEMORY source(10);
    std::iota(source.GetPtr(), source.GetPtr() + 10, uint8_t{1});
    // The target wraps four of these six bytes; the two 0xEE bytes behind them would change if the
    // copy of ten bytes ran past the target's size.
    uint8_t target_bytes[6] = {0, 0, 0, 0, 0xEE, 0xEE};
    MEMORY target(target_bytes, 4);
    source.CopyTo(target);
    EXPECT_EQ(std::vector<uint8_t>(target_bytes, target_bytes + 6), (std::vector<uint8_t>{1, 2, 3, 4, 0xEE, 0xEE}));
}

TEST_F(MemoryTest, StoredFormIsClassIdSizeAndBytes)
{
    MEMORY memory(3);
    memory.GetPtr()[0] = 0x10;
    memory.GetPtr()[1] = 0x20;
    memory.GetPtr()[2] = 0x30;
    // Class id 1 in two bytes, size 3 in four bytes, both low byte first, then the three bytes
    // themselves.
    EXPECT_EQ(StoredBytes(&memory, TestFileName()), (std::vector<uint8_t>{1, 0, 3, 0, 0, 0, 0x10, 0x20, 0x30}));
}

TEST_F(MemoryTest, LoadingIntoAUsedBlockReleasesTheOldBytes)
{
    HEAP_BALANCE balance;
    {
        MEMORY memory(1000);
        // Load starts at the size, so this stream carries no class id, unlike the stored form
        // above.
        TEST_STREAM file(STREAM_BYTES().U32(2).Raw({5, 6}).bytes);
        memory.Load(file);
        EXPECT_EQ(Bytes(memory), (std::vector<uint8_t>{5, 6}));
    }
    EXPECT_TRUE(balance.Balanced());
}

TEST_F(MemoryTest, SizeBeyondTheEndOfTheStreamFailsBeforeTakingMemory)
{
    HEAP_BALANCE balance;
    MEMORY memory;
    TEST_STREAM file(STREAM_BYTES().U32(0xFFFFFFF0u).Raw({1, 2, 3}).bytes);
    try {
        memory.Load(file);
        // Reached just when Load returns normally; FAIL leaves the test at once.
        FAIL() << "no error for a size beyond the stream";
    } catch (const FILE_ERROR& error) {
        EXPECT_EQ(error.Code(), dos_handle_eof);
    }
    // A failed Load leaves an empty block that holds no heap storage.
    EXPECT_EQ(memory.GetSize(), 0u);
    EXPECT_TRUE(balance.Balanced());
}

}  // namespace
