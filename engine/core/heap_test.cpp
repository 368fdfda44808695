#include "engine/core/heap.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/drive_fixture_test.h"
#include "engine/core/logfile.h"

namespace {

// A heap of its own over a local block; granularity 12 unless a test asks.
struct LocalHeap {
    explicit LocalHeap(uint32_t size_bytes, uint32_t granularity = 12)
        : block(size_bytes + 16)
    {
        heap.Setup(Aligned(), size_bytes, granularity);
    }
    uint8_t* Aligned()
    {
        auto address = reinterpret_cast<uintptr_t>(block.data());
        return block.data() + (16 - address % 16) % 16;
    }
    std::vector<uint8_t> block;
    HEAP heap;
};

uint8_t ErrorCodeOf(const std::function<void()>& action)
{
    try {
        action();
    } catch (const HEAP_ERROR& error) {
        return error.Code();
    }
    return 0;
}

class HeapLogTest : public DriveTest {
protected:
    std::string ReadLog() const { return ReadHostFile("HEAP.LOG"); }
};

TEST(Heap, RequestSizesAreNormalised)
{
    struct Case {
        uint32_t granularity;
        size_t request;
        int32_t taken;
    };
    const Case cases[] = {
        {12, 0, 12}, {12, 1, 12}, {12, 12, 12}, {12, 13, 24}, {12, 24, 24}, {12, 25, 36},
        {16, 0, 16}, {16, 12, 16}, {16, 16, 16}, {16, 17, 32}, {20, 5, 20}, {20, 21, 40},
    };
    for (const auto& c : cases) {
        LocalHeap local(1200, c.granularity);
        const int32_t before = local.heap.TotalFree();
        local.heap.Alloc(c.request);
        EXPECT_EQ(before - local.heap.TotalFree(), c.taken)
            << "granularity " << c.granularity << " request " << c.request;
    }
}

TEST(Heap, SetupLeavesOneFreeBlockBetweenTheSentinels)
{
    LocalHeap twelve(1200, 12);
    EXPECT_EQ(twelve.heap.GetSize(), 1200);
    EXPECT_EQ(twelve.heap.TotalFree(), 1200 - 24);
    EXPECT_EQ(twelve.heap.LargestFree(), 1200 - 24);
    // A size that is no multiple of the granularity loses the remainder, so
    // every free block stays a whole number of granules.
    LocalHeap odd(1205, 12);
    EXPECT_EQ(odd.heap.TotalFree(), 1176);
    LocalHeap sixteen(1000, 16);
    EXPECT_EQ(sixteen.heap.TotalFree(), 1000 / 16 * 16 - 32);
}

TEST(Heap, FirstFitHandsOutBlocksInAddressOrderAndAligned)
{
    LocalHeap local(4096, 16);
    auto* a = static_cast<uint8_t*>(local.heap.Alloc(40));
    auto* b = static_cast<uint8_t*>(local.heap.Alloc(1));
    auto* c = static_cast<uint8_t*>(local.heap.Alloc(16));
    EXPECT_EQ(b - a, 48);
    EXPECT_EQ(c - b, 16);
    for (auto* p : {a, b, c}) {
        EXPECT_EQ(reinterpret_cast<uintptr_t>(p) % 16, 0u);
    }
    // A freed hole is reused by the next request that fits.
    local.heap.Free(a, 40);
    EXPECT_EQ(local.heap.Alloc(30), a);
}

TEST(Heap, FreeingBetweenTwoFreeBlocksMergesAllThree)
{
    LocalHeap local(1200);
    void* a = local.heap.Alloc(24);
    void* b = local.heap.Alloc(36);
    void* c = local.heap.Alloc(48);
    local.heap.Alloc(12);  // keeps c away from the rest of the heap
    const int32_t rest = local.heap.TotalFree();
    local.heap.Free(a, 24);
    local.heap.Free(c, 48);
    EXPECT_EQ(local.heap.LargestFree(), rest);
    local.heap.Free(b, 36);
    EXPECT_EQ(local.heap.TotalFree(), rest + 108);
    // One block of 108 bytes now starts at a.
    EXPECT_EQ(local.heap.Alloc(108), a);
    EXPECT_EQ(local.heap.TotalFree(), rest);
}

TEST(Heap, FreeingEverythingRestoresTheWholeBlock)
{
    LocalHeap local(2400);
    std::vector<std::pair<void*, size_t>> blocks;
    for (size_t size : {5u, 30u, 12u, 100u, 7u, 64u}) {
        blocks.emplace_back(local.heap.Alloc(size), size);
    }
    for (size_t i : {3u, 0u, 5u, 2u, 1u, 4u}) {
        local.heap.Free(blocks[i].first, blocks[i].second);
    }
    EXPECT_EQ(local.heap.TotalFree(), 2400 - 24);
    EXPECT_EQ(local.heap.LargestFree(), 2400 - 24);
}

TEST(Heap, BestFitTakesAnExactBlockOrTheSmallestLargerOne)
{
    LocalHeap local(2400);
    local.heap.SetStrategy(1);
    void* big = local.heap.Alloc(120);
    local.heap.Alloc(12);
    void* small = local.heap.Alloc(36);
    local.heap.Alloc(12);
    void* exact = local.heap.Alloc(24);
    local.heap.Alloc(12);
    local.heap.Free(big, 120);
    local.heap.Free(small, 36);
    local.heap.Free(exact, 24);
    EXPECT_EQ(local.heap.Alloc(24), exact);
    EXPECT_EQ(local.heap.Alloc(12), small);
}

TEST_F(HeapLogTest, ExhaustionRaisesCode1AndLeavesTheHeapAsItWas)
{
    LocalHeap local(240);
    local.heap.Alloc(100);
    const int32_t free_before = local.heap.TotalFree();
    EXPECT_EQ(ErrorCodeOf([&] { local.heap.Alloc(free_before + 1); }), 1);
    EXPECT_EQ(ErrorCodeOf([&] { local.heap.Alloc(SIZE_MAX); }), 1);
    EXPECT_EQ(local.heap.TotalFree(), free_before);
    EXPECT_NE(local.heap.Alloc(free_before), nullptr);
    EXPECT_EQ(local.heap.TotalFree(), 0);
}

TEST_F(HeapLogTest, InconsistentFreesRaiseTheirCodes)
{
    LocalHeap local(1200);
    auto* a = static_cast<uint8_t*>(local.heap.Alloc(24));
    auto* b = static_cast<uint8_t*>(local.heap.Alloc(24));
    local.heap.Alloc(24);
    local.heap.Free(b, 24);
    const int32_t free_before = local.heap.TotalFree();

    uint8_t outside = 0;
    EXPECT_EQ(ErrorCodeOf([&] { local.heap.Free(&outside, 12); }), 2);
    EXPECT_EQ(ErrorCodeOf([&] { local.heap.Free(local.Aligned(), 12); }), 2);  // the head sentinel
    EXPECT_EQ(ErrorCodeOf([&] { local.heap.Free(a, 48); }), 3);               // runs into b's free block
    EXPECT_EQ(ErrorCodeOf([&] { local.heap.Free(a + 4, 12); }), 3);           // not a block start
    EXPECT_EQ(ErrorCodeOf([&] { local.heap.Free(b, 24); }), 4);
    EXPECT_EQ(ErrorCodeOf([&] { local.heap.Free(b + 12, 12); }), 4);          // inside the free block
    EXPECT_EQ(local.heap.TotalFree(), free_before);
    local.heap.Free(a, 24);
    EXPECT_EQ(local.heap.TotalFree(), free_before + 24);
}

TEST_F(HeapLogTest, WithoutSetupEveryAllocationFails)
{
    HEAP heap;
    EXPECT_EQ(ErrorCodeOf([&] { heap.Alloc(1); }), 1);
    EXPECT_EQ(heap.TotalFree(), 0);
    std::vector<uint8_t> tiny(20);
    heap.Setup(tiny.data(), 20, 12);
    EXPECT_EQ(ErrorCodeOf([&] { heap.Alloc(1); }), 1);
}

TEST_F(HeapLogTest, DoubleFreeWritesAFreshLogAndThrowsCode4)
{
    {
        std::ofstream old(directory_ / "HEAP.LOG", std::ios::binary);
        old << "an older failure that must not survive\r\n";
    }
    LocalHeap local(120);
    void* a = local.heap.Alloc(24);
    local.heap.Free(a, 24);
    try {
        local.heap.Free(a, 24);
        FAIL() << "no error";
    } catch (const HEAP_ERROR& error) {
        EXPECT_EQ(error.Code(), 4);
        EXPECT_STREQ(error.what(), "HEAP: Block freed twice!");
    }
    const std::string log = ReadLog();
    EXPECT_EQ(log.find("older failure"), std::string::npos);
    EXPECT_EQ(log.rfind("     1| HEAP: Block freed twice! \r\n", 0), 0u) << log;
    EXPECT_NE(log.find("     6|  offset  :   prev   :   next   :   free   :  alloc \r\n"), std::string::npos) << log;
}

TEST_F(HeapLogTest, DumpListsTheFreeListWithOffsets)
{
    LocalHeap local(120);
    local.heap.Alloc(24);
    const auto start = static_cast<long>(reinterpret_cast<intptr_t>(local.Aligned()));
    {
        LOGFILE log("HEAP.LOG");
        local.heap.Dump(log);
    }
    char expected[512];
    std::snprintf(expected, sizeof expected,
                  "     1|     Start: % 8ld  \r\n"
                  "     2|      Size:      120  \r\n"
                  "     3|     Avail:       72  \r\n"
                  "     4|  MaxAvail:       72  \r\n"
                  "     5|  offset  :   prev   :   next   :   free   :  alloc \r\n"
                  "     6|        0 : % 8ld :       36 :        0 :       36 \r\n"
                  "     7|       36 :        0 :      108 :       72 :        0 \r\n"
                  "     8|      108 :       36 : % 8ld :        0 : % 8ld \r\n",
                  start, -start, -start, -start - 108);
    EXPECT_EQ(ReadLog(), expected);
}

}  // namespace
