/*
 * Exercises the heap on small private blocks, so that offsets and sizes can be worked out by hand.
 * Most checks compare free totals and returned addresses, while the link tests read the free-block
 * headers straight from the heap's bytes. Tests that provoke errors use the drive fixture, since
 * the failure path can write HEAP.LOG before it throws. In a heap of granularity 12 the head
 * sentinel takes offsets 0 to 11, so the first allocation starts at offset 12.
 */
#include "engine/core/heap.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/drive_fixture_test.h"
#include "engine/core/logfile.h"

namespace {

// A heap of its own over a local block; granularity 12 unless a test asks.
struct LocalHeap {
    // The 16 spare bytes leave room for moving the start up to a 16-byte boundary, which takes at
    // most 15.
    explicit LocalHeap(uint32_t size_bytes, uint32_t granularity = 12)
        : block(size_bytes + 16)
    {
        heap.Setup(Aligned(), size_bytes, granularity);
    }
    uint8_t* Aligned()
    {
        auto address = reinterpret_cast<uintptr_t>(block.data());
        // The outer remainder turns a skip of 16 into 0 when the address is aligned already. An
        // address ending in 8 moves up by 8.
        return block.data() + (16 - address % 16) % 16;
    }
    std::vector<uint8_t> block;
    HEAP heap;
};

// One free block as its header in the heap's bytes says: offset and size.
struct FREE_BLOCK {
    uint32_t offset;
    int32_t size;
    bool operator==(const FREE_BLOCK&) const = default;
};

void PrintTo(const FREE_BLOCK& block, std::ostream* out)
{
    *out << "{" << block.offset << ", " << block.size << "}";
}

// The free blocks between the sentinels, read from the 12-byte headers
// (size, next, prev) forward from the head; every block's next must name it
// as its prev, so that the list read backward from the tail is the same.
std::vector<FREE_BLOCK> FreeListReadBothWays(LocalHeap& local)
{
    // This must match the heap's private no_link value, and the field positions 0, 4 and 8 below
    // must match its header layout.
    constexpr uint32_t no_link = 0xFFFFFFFFu;
    const uint8_t* bytes = local.Aligned();
    auto field = [bytes](uint32_t offset, uint32_t at) {
        uint32_t value = 0;
        std::memcpy(&value, bytes + offset + at, sizeof value);
        return value;
    };
    std::vector<FREE_BLOCK> forward;
    uint32_t at = 0;
    EXPECT_EQ(field(at, 8), no_link) << "the head has no prev";
    while (field(at, 4) != no_link) {
        const uint32_t next = field(at, 4);
        EXPECT_EQ(field(next, 8), at) << "prev of the block after " << at;
        at = next;
        forward.push_back({at, static_cast<int32_t>(field(at, 0))});
    }
    // The loop also collects the node whose next is missing, which is the tail. A full heap
    // therefore yields an empty list.
    forward.pop_back();  // the tail sentinel
    std::vector<FREE_BLOCK> backward;
    // The walk starts at the tail's prev and stops at offset 0, the head sentinel, so neither
    // sentinel is compared.
    for (uint32_t back = field(at, 8); back != 0 && back != no_link; back = field(back, 8)) {
        backward.insert(backward.begin(), {back, static_cast<int32_t>(field(back, 0))});
    }
    EXPECT_EQ(backward, forward) << "the list read backward";
    return forward;
}

// Gives 0 when nothing was thrown, which equals none of the codes the tests expect. Exceptions of
// other types pass through.
uint8_t ErrorCodeOf(const std::function<void()>& action)
{
    try {
        action();
    } catch (const HEAP_ERROR& error) {
        return error.Code();
    }
    return 0;
}

// For tests that reach HEAP::Error, which writes HEAP.LOG while the platform runs.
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
    // Requests below 12 count as 12 before rounding. With granularity 20, a request of 5 takes 20
    // and one of 21 takes 40.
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
    // 1205 bytes hold 100 whole granules of 12. Less two for the sentinels, that leaves 98 * 12 =
    // 1176.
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
    // The 40 bytes round up to 48. As blocks carry no header, the next one follows directly.
    EXPECT_EQ(b - a, 48);
    EXPECT_EQ(c - b, 16);
    for (auto* p : {a, b, c}) {
        EXPECT_EQ(reinterpret_cast<uintptr_t>(p) % 16, 0u);
    }
    // A freed hole is reused by the next request that fits.
    local.heap.Free(a, 40);
    // The request takes 32 of the 48 free bytes, from the low end of the hole.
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
    // The two holes are apart, so the untouched remainder of 1056 bytes is still the largest
    // block.
    EXPECT_EQ(local.heap.LargestFree(), rest);
    local.heap.Free(b, 36);
    EXPECT_EQ(local.heap.TotalFree(), rest + 108);
    // One block of 108 bytes now starts at a.
    EXPECT_EQ(local.heap.Alloc(108), a);
    EXPECT_EQ(local.heap.TotalFree(), rest);
}

// Each way a freed block joins the list: alone, into the block after it,
// into the block before it, and into both; the links hold both ways after
// every free.
TEST(Heap, FreedBlocksKeepTheFreeListLinkedBothWays)
{
    LocalHeap local(1200);
    std::vector<uint8_t*> blocks;
    for (int i = 0; i < 6; ++i) {
        blocks.push_back(static_cast<uint8_t*>(local.heap.Alloc(24)));
    }
    const auto offset = [&](int i) { return static_cast<uint32_t>(blocks[size_t(i)] - local.Aligned()); };
    const int32_t rest = local.heap.TotalFree();
    // The six blocks start at offsets 12, 36, 60, 84, 108 and 132, so the remainder begins at 156.
    // It is 1032 bytes long and ends at the tail sentinel at 1188.
    const uint32_t rest_at = offset(5) + 24;
    struct STEP {
        int freed;
        std::vector<FREE_BLOCK> list;
    };
    // The steps build on each other, so their order matters. Freeing block 5 joins the 48 bytes at
    // block 3, its own 24 and the remainder: 72 + 1032 = 1104 bytes.
    const STEP steps[] = {
        {1, {{offset(1), 24}, {rest_at, rest}}},                  // alone
        {3, {{offset(1), 24}, {offset(3), 24}, {rest_at, rest}}},  // alone between two
        {4, {{offset(1), 24}, {offset(3), 48}, {rest_at, rest}}},  // into the block before
        {5, {{offset(1), 24}, {offset(3), 72 + rest}}},            // into both
        {0, {{offset(0), 48}, {offset(3), 72 + rest}}},            // into the block after
        {2, {{offset(0), 144 + rest}}},                            // into both again
    };
    for (const STEP& step : steps) {
        local.heap.Free(blocks[size_t(step.freed)], 24);
        EXPECT_EQ(FreeListReadBothWays(local), step.list) << "after freeing block " << step.freed;
    }
}

TEST(Heap, FreeingEverythingRestoresTheWholeBlock)
{
    LocalHeap local(2400);
    std::vector<std::pair<void*, size_t>> blocks;
    for (size_t size : {5u, 30u, 12u, 100u, 7u, 64u}) {
        blocks.emplace_back(local.heap.Alloc(size), size);
    }
    // The mixed order makes blocks join neighbours on either side. Free gets the sizes as
    // requested, such as 5 or 100, and must round them as Alloc did.
    for (size_t i : {3u, 0u, 5u, 2u, 1u, 4u}) {
        local.heap.Free(blocks[i].first, blocks[i].second);
    }
    EXPECT_EQ(local.heap.TotalFree(), 2400 - 24);
    // The largest block equals the whole free total, so no split is left over.
    EXPECT_EQ(local.heap.LargestFree(), 2400 - 24);
}

TEST(Heap, BestFitTakesAnExactBlockOrTheSmallestLargerOne)
{
    // The 12-byte allocations in between stay in use, so the three freed holes cannot merge.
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
    // First fit would have taken the 120-byte hole, which lies at the lowest address.
    EXPECT_EQ(local.heap.Alloc(24), exact);
    // With the 24-byte hole used up, the 36-byte one is the smallest that holds 12 bytes.
    EXPECT_EQ(local.heap.Alloc(12), small);
}

TEST_F(HeapLogTest, ExhaustionRaisesCode1AndLeavesTheHeapAsItWas)
{
    LocalHeap local(240);
    local.heap.Alloc(100);
    const int32_t free_before = local.heap.TotalFree();
    // Of 216 free bytes the first request took 108. Asking for 109 rounds up to 120, more than the
    // 108 left.
    EXPECT_EQ(ErrorCodeOf([&] { local.heap.Alloc(free_before + 1); }), 1);
    // Rounding up the largest size_t must not wrap round to a small block that would fit.
    EXPECT_EQ(ErrorCodeOf([&] { local.heap.Alloc(SIZE_MAX); }), 1);
    EXPECT_EQ(local.heap.TotalFree(), free_before);
    // A request for exactly what is left succeeds and leaves just the sentinels in the list.
    EXPECT_NE(local.heap.Alloc(free_before), nullptr);
    EXPECT_EQ(local.heap.TotalFree(), 0);
}

TEST_F(HeapLogTest, InconsistentFreesRaiseTheirCodes)
{
    LocalHeap local(1200);
    auto* a = static_cast<uint8_t*>(local.heap.Alloc(24));
    auto* b = static_cast<uint8_t*>(local.heap.Alloc(24));
    // This block stays in use and keeps b's free block at exactly 24 bytes, apart from the
    // remainder.
    local.heap.Alloc(24);
    local.heap.Free(b, 24);
    const int32_t free_before = local.heap.TotalFree();

    uint8_t outside = 0;
    EXPECT_EQ(ErrorCodeOf([&] { local.heap.Free(&outside, 12); }), 2);
    EXPECT_EQ(ErrorCodeOf([&] { local.heap.Free(local.Aligned(), 12); }), 2);  // the head sentinel
    // a covers offsets 12 to 35, and b's free block starts at 36. A size of 48 would reach offset
    // 59.
    EXPECT_EQ(ErrorCodeOf([&] { local.heap.Free(a, 48); }), 3);               // runs into b's free block
    EXPECT_EQ(ErrorCodeOf([&] { local.heap.Free(a + 4, 12); }), 3);           // not a block start
    EXPECT_EQ(ErrorCodeOf([&] { local.heap.Free(b, 24); }), 4);
    EXPECT_EQ(ErrorCodeOf([&] { local.heap.Free(b + 12, 12); }), 4);          // inside the free block
    // None of the refused calls may have changed the list, and the correct free of a must still
    // work afterwards.
    EXPECT_EQ(local.heap.TotalFree(), free_before);
    local.heap.Free(a, 24);
    EXPECT_EQ(local.heap.TotalFree(), free_before + 24);
}

TEST_F(HeapLogTest, WithoutSetupEveryAllocationFails)
{
    HEAP heap;
    EXPECT_EQ(ErrorCodeOf([&] { heap.Alloc(1); }), 1);
    EXPECT_EQ(heap.TotalFree(), 0);
    // 20 bytes hold one granule of 12, but the sentinels alone need two.
    std::vector<uint8_t> tiny(20);
    heap.Setup(tiny.data(), 20, 12);
    EXPECT_EQ(ErrorCodeOf([&] { heap.Alloc(1); }), 1);
}

TEST_F(HeapLogTest, DoubleFreeWritesAFreshLogAndThrowsCode4)
{
    {
        // The old content shows whether the failure path replaces the file or appends to it.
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
    // Searching backward from position 0 matches at the very start or not at all, so the error
    // text must be the log's first line.
    EXPECT_EQ(log.rfind("     1| HEAP: Block freed twice! \r\n", 0), 0u) << log;
    EXPECT_NE(log.find("     6|  offset  :   prev   :   next   :   free   :  alloc \r\n"), std::string::npos) << log;
}

TEST_F(HeapLogTest, DumpListsTheFreeListWithOffsets)
{
    LocalHeap local(120);
    // The allocation takes offsets 12 to 35. The free block runs from 36 for 72 bytes, up to the
    // tail sentinel at 108.
    local.heap.Alloc(24);
    const auto start = static_cast<long>(reinterpret_cast<intptr_t>(local.Aligned()));
    {
        LOGFILE log("HEAP.LOG");
        local.heap.Dump(log);
    }
    char expected[512];
    // The last column is the gap between a free block's end and the next one. For the head that is
    // 36 - 0 - 0 = 36: its own granule of 12 plus the 24 allocated bytes.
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
