// Record pools: growth by the step up to the maximum, free and reuse of the
// lowest index, the highest index, fill patterns, the stream form, and the
// per-class cache that follows the block when it moves.
#include "engine/core/record_pool.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "engine/core/storable_test_support.h"

namespace {

// A 6-byte record, free when its first byte is 0xFF.
constexpr uint32_t record_bytes = 6;

// Reads the first byte alone, so a tag other than 0xFF counts as in use whatever the other five
// bytes hold.
uint16_t InUse(const void* record)
{
    return static_cast<const uint8_t*>(record)[0] != 0xFF;
}

// Writes the first byte alone. Bytes 1 to 5 keep what the pool put there, which lets the tests see
// the fill beneath the free mark.
void MakeFree(void* record)
{
    static_cast<uint8_t*>(record)[0] = 0xFF;
}

// Allocates a record and marks it in use, as the game's pools do.
uint32_t Take(RECORDPOOL& pool, uint8_t tag = 1)
{
    const uint32_t index = pool.Alloc();
    // pool_full is no record index, so it must be ruled out before GetPtr. A tag of 0xFF would
    // leave the new record looking free to InUse.
    if (index != RECORDPOOL::pool_full) {
        pool.GetPtr(index)[0] = tag;
    }
    return index;
}

// The pool keeps a reference to this log, so the log must be declared before the pool and outlive
// it.
struct MOVE_LOG {
    std::vector<uint8_t*> bases;
};

class LOGGED_POOL : public RECORDPOOL {
public:
    LOGGED_POOL(MOVE_LOG& log, uint32_t capacity, uint32_t maximum, uint32_t step)
        : RECORDPOOL(capacity, maximum, step, record_bytes, InUse, MakeFree), log_(log)
    {
        // While the base constructor runs, the override below cannot be reached and log_ is not
        // yet set. The first address can therefore be reported only from this body.
        Bind();
    }

protected:
    void DataMoved(uint8_t* base, uint32_t) override
    {
        // Repeated reports of the same address collapse into one entry, so the size of the log
        // counts address changes and not calls.
        if (log_.bases.empty() || log_.bases.back() != base) {
            log_.bases.push_back(base);
        }
    }

private:
    MOVE_LOG& log_;
};

class RecordPoolTest : public ::testing::Test {
protected:
    void SetUp() override { UseStorableClasses(); }
};

TEST_F(RecordPoolTest, GrowsByTheStepUpToTheMaximum)
{
    MOVE_LOG log;
    // Two records fit at once. The third Take grows the pool to 3, the fourth to 4, and the fifth
    // meets the maximum.
    LOGGED_POOL pool(log, 2, 4, 1);
    ASSERT_EQ(log.bases.size(), 1u);
    EXPECT_EQ(Take(pool), 0u);
    EXPECT_EQ(Take(pool), 1u);
    EXPECT_EQ(Take(pool), 2u);
    EXPECT_EQ(pool.GetCapacity(), 3u);
    // One entry from construction and one from the growth to 3. This has to be checked before the
    // next Take, which grows the pool again.
    ASSERT_EQ(log.bases.size(), 2u);
    EXPECT_EQ(log.bases.back(), pool.GetPtr(0));
    EXPECT_EQ(Take(pool), 3u);
    EXPECT_EQ(Take(pool), RECORDPOOL::pool_full);
    EXPECT_EQ(pool.GetCapacity(), 4u);
    EXPECT_EQ(pool.GetCount(), 4u);
}

TEST_F(RecordPoolTest, GrowthKeepsTheRecordsAndInitialisesTheNewOnes)
{
    // With capacity 1 and step 3 the second Take grows the pool to 4, so records 2 and 3 are new
    // and were never handed out.
    RECORDPOOL pool(1, 10, 3, record_bytes, InUse, MakeFree);
    const uint32_t first = Take(pool, 0x41);
    std::memcpy(pool.GetPtr(first) + 1, "bcde", 4);
    Take(pool, 0x42);
    EXPECT_EQ(pool.GetCapacity(), 4u);
    EXPECT_EQ(std::memcmp(pool.GetPtr(0), "Abcde", 5), 0);
    EXPECT_EQ(pool.GetPtr(1)[0], 0x42);
    EXPECT_EQ(pool.GetPtr(2)[0], 0xFF);
    EXPECT_EQ(pool.GetPtr(3)[0], 0xFF);
    // MakeFree does not touch byte 1, so the 0 here comes from the pool clearing new records.
    EXPECT_EQ(pool.GetPtr(3)[1], 0);
}

TEST_F(RecordPoolTest, PoolThatCannotGrowIsFull)
{
    // Growth is ruled out in two ways: here the capacity already equals the maximum, below the
    // step is 0 although the maximum leaves room for six more.
    RECORDPOOL fixed(2, 2, 0, record_bytes, InUse, MakeFree);
    Take(fixed);
    Take(fixed);
    EXPECT_EQ(Take(fixed), RECORDPOOL::pool_full);
    RECORDPOOL no_step(2, 8, 0, record_bytes, InUse, MakeFree);
    Take(no_step);
    Take(no_step);
    EXPECT_EQ(Take(no_step), RECORDPOOL::pool_full);
    EXPECT_EQ(no_step.GetCapacity(), 2u);
}

TEST_F(RecordPoolTest, FreedIndexIsTheNextOneHandedOut)
{
    RECORDPOOL pool(4, 4, 0, record_bytes, InUse, MakeFree);
    Take(pool);
    Take(pool);
    Take(pool);
    // Leaves a hole at 1 below the unused record 3. The hole must go first, and then 3, as 0 and 2
    // are still in use.
    pool.Free(1);
    EXPECT_EQ(pool.GetCount(), 2u);
    EXPECT_EQ(Take(pool), 1u);
    EXPECT_EQ(Take(pool), 3u);
}

TEST_F(RecordPoolTest, HighestIndexFallsToTheNextRecordInUse)
{
    RECORDPOOL pool(4, 4, 0, record_bytes, InUse, MakeFree);
    Take(pool);
    Take(pool);
    Take(pool);
    EXPECT_EQ(pool.GetHighest(), 2u);
    pool.Free(1);
    EXPECT_EQ(pool.GetHighest(), 2u);
    // The search downwards has to pass the hole at 1 and stop at record 0.
    pool.Free(2);
    EXPECT_EQ(pool.GetHighest(), 0u);
    pool.Free(0);
    // A highest index of 0 stands both for record 0 alone in use and for an empty pool; the count
    // tells them apart.
    EXPECT_EQ(pool.GetHighest(), 0u);
    EXPECT_EQ(pool.GetCount(), 0u);
    EXPECT_EQ(Take(pool), 0u);
}

TEST_F(RecordPoolTest, FillPatterns)
{
    // Without callbacks nothing overwrites the fill, so whole records can be compared: 0 when new,
    // 0xCF after Alloc, 0xCE after Free.
    RECORDPOOL plain(2, 2, 0, record_bytes, nullptr, nullptr);
    EXPECT_EQ(plain.GetPtr(1)[5], 0);
    const uint32_t index = plain.Alloc();
    EXPECT_EQ(std::vector<uint8_t>(plain.GetPtr(index), plain.GetPtr(index) + record_bytes),
              std::vector<uint8_t>(record_bytes, 0xCF));
    plain.Free(index);
    EXPECT_EQ(std::vector<uint8_t>(plain.GetPtr(index), plain.GetPtr(index) + record_bytes),
              std::vector<uint8_t>(record_bytes, 0xCE));

    RECORDPOOL with_init(2, 2, 0, record_bytes, InUse, MakeFree);
    Take(with_init);
    with_init.Free(0);
    EXPECT_EQ(with_init.GetPtr(0)[0], 0xFF);
    // The free mark in byte 0 survives next to the fill in byte 1, so the fill must run before
    // MakeFree.
    EXPECT_EQ(with_init.GetPtr(0)[1], 0xCE);
}

TEST_F(RecordPoolTest, ClearFreesEverythingAndKeepsTheCapacity)
{
    // Five records take the capacity from 2 through 4 to 6, and Clear must leave it there.
    RECORDPOOL pool(2, 8, 2, record_bytes, InUse, MakeFree);
    for (int i = 0; i < 5; ++i) {
        Take(pool);
    }
    pool.Clear();
    EXPECT_EQ(pool.GetCount(), 0u);
    EXPECT_EQ(pool.GetHighest(), 0u);
    EXPECT_EQ(pool.GetCapacity(), 6u);
    EXPECT_EQ(pool.GetPtr(4)[0], 0xFF);
    EXPECT_EQ(Take(pool), 0u);
}

TEST_F(RecordPoolTest, FreeOfAnIndexBeyondTheCapacityChangesNothing)
{
    RECORDPOOL pool(2, 2, 0, record_bytes, InUse, MakeFree);
    Take(pool);
    // Index 2 is the first one past the capacity, and the next call tries the largest 32-bit
    // value.
    pool.Free(2);
    pool.Free(0xFFFFFFFFu);
    EXPECT_EQ(pool.GetCount(), 1u);
}

TEST_F(RecordPoolTest, SavedPoolLoadsBackByteForByte)
{
    // Started outside the inner block and checked after it, when both pools and the file have been
    // destroyed.
    HEAP_BALANCE balance;
    std::vector<uint8_t> stored;
    {
        RECORDPOOL pool(3, 20, 4, record_bytes, InUse, MakeFree);
        // The fourth Take grows the pool from 3 to 7. After 1 and 4 are freed, records 0, 2 and 3
        // remain: count 3, lowest free index 1, highest index 3.
        for (uint8_t i = 0; i < 5; ++i) {
            Take(pool, static_cast<uint8_t>(0x10 + i));
        }
        pool.Free(1);
        pool.Free(4);
        engine::FILE file(TestFileName().c_str());
        file.Rewrite();
        pool.Save(file);
        file.Close();
        stored = ReadFileBytes(TestFileName());
        // The head is seven 32-bit values, one 16-bit value and the data size 7 * 6 = 42, which
        // makes 28 + 2 + 4 = 34 bytes.
        const std::vector<uint8_t> head =
            STREAM_BYTES().U32(7).U32(20).U32(4).U32(record_bytes).U32(3).U32(1).U32(3).U16(1).U32(7 * record_bytes).bytes;
        EXPECT_EQ(std::vector<uint8_t>(stored.begin(), stored.begin() + 34), head);

        // Built with a different capacity, maximum and step, so the values checked below can only
        // come from the stream.
        RECORDPOOL copy(2, 2, 0, record_bytes, nullptr, nullptr);
        file.Reset(engine::file_read);
        copy.Load(file, InUse, MakeFree);
        EXPECT_EQ(copy.GetCapacity(), 7u);
        EXPECT_EQ(copy.GetMaximum(), 20u);
        EXPECT_EQ(copy.GetStep(), 4u);
        EXPECT_EQ(copy.GetRecordSize(), record_bytes);
        EXPECT_EQ(copy.GetCount(), 3u);
        EXPECT_EQ(copy.GetFirstFree(), 1u);
        EXPECT_EQ(copy.GetHighest(), 3u);
        EXPECT_EQ(std::memcmp(copy.GetPtr(0), pool.GetPtr(0), 7 * record_bytes), 0);
        // The loaded pool must go on allocating correctly: hole 1 first, then 4, since 2 and 3 are
        // in use.
        EXPECT_EQ(Take(copy), 1u);
        EXPECT_EQ(Take(copy), 4u);
    }
    EXPECT_TRUE(balance.Balanced());
}

TEST_F(RecordPoolTest, StreamOfAnotherRecordSizeIsRefused)
{
    RECORDPOOL other(2, 4, 1, record_bytes + 1, nullptr, nullptr);
    engine::FILE file(TestFileName().c_str());
    file.Rewrite();
    other.Save(file);
    file.Reset(engine::file_read);
    RECORDPOOL pool(2, 4, 1, record_bytes, InUse, MakeFree);
    try {
        pool.Load(file, InUse, MakeFree);
        FAIL() << "a stream of another record size was taken";
    } catch (const FILE_ERROR& error) {
        EXPECT_EQ(error.Code(), dos_invalid_data);
    }
    // A refused load does not bring back the old capacity of 2. The pool is left with no records
    // and cannot grow, although it was built with a step of 1 and a maximum of 4.
    EXPECT_EQ(pool.GetCapacity(), 0u);
    EXPECT_EQ(Take(pool), RECORDPOOL::pool_full);
}

// The class is its own template argument, which gives it a separate static cache. The cache is
// read without an object, so it can describe just one pool of the class at a time.
class WARE_LIKE_POOL : public CACHED_RECORDPOOL<WARE_LIKE_POOL> {
public:
    WARE_LIKE_POOL() : CACHED_RECORDPOOL(1, 100, 1, record_bytes, InUse, MakeFree) {}
};

TEST_F(RecordPoolTest, ClassCacheFollowsTheBlock)
{
    {
        auto* pool = new WARE_LIKE_POOL();
        EXPECT_EQ(WARE_LIKE_POOL::Base(), pool->GetPtr(0));
        EXPECT_EQ(WARE_LIKE_POOL::RecordSize(), record_bytes);
        Take(*pool, 0x21);
        Take(*pool, 0x22);
        Take(*pool, 0x23);
        // The second and third Take each grew the pool by one, so the cached base must have been
        // renewed if the block moved.
        EXPECT_EQ(WARE_LIKE_POOL::Base(), pool->GetPtr(0));
        EXPECT_EQ(WARE_LIKE_POOL::Highest(), 2u);
        EXPECT_EQ(WARE_LIKE_POOL::Record(2)[0], 0x23);
        pool->Free(2);
        EXPECT_EQ(WARE_LIKE_POOL::Highest(), 1u);
        delete pool;
    }
    // Destroying the pool must clear the cache, or the static accessors would keep pointing at
    // released memory.
    EXPECT_EQ(WARE_LIKE_POOL::Base(), nullptr);
    EXPECT_EQ(WARE_LIKE_POOL::RecordSize(), 0u);
}

TEST_F(RecordPoolTest, PoolsComeFromTheEngineHeap)
{
    HEAP_BALANCE balance;
    auto* pool = new RECORDPOOL(10, 10, 0, record_bytes, InUse, MakeFree);
    EXPECT_FALSE(balance.Balanced());
    delete pool;
    EXPECT_TRUE(balance.Balanced());
}

}  // namespace
