// Growth of every record table: initial capacity, growth step, maximum and
// record size measured on the real classes, the lowest free index handed out
// first, and the published POOL_STATICS entry following every move, hand-out
// and free and cleared when the table goes.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>

#include "engine/core/storable_test_support.h"
#include "world/pools/anim_cursor_pool.h"
#include "world/pools/building_pool.h"
#include "world/pools/fight_pool.h"
#include "world/figures/figure_pool.h"
#include "world/pools/garrison_pool.h"
#include "world/pools/harbour_pool.h"
#include "world/pools/pool_statics.h"
#include "world/pools/request_pool.h"
#include "world/pools/ship_pool.h"
#include "world/pools/store_pool.h"
#include "world/pools/trigger_pool.h"
#include "world/pools/ware_pool.h"
#include "world/transport/flag_pool.h"
#include "world/transport/road_table.h"
#include "world/transport/route_pool.h"
#include "world/transport/route_search.h"

namespace {

// Measures how each record table grows by filling a real one until it refuses, then compares the
// four numbers found with a row of expected ones. Measure does the work for all table types; the
// ArrayOf and FreeIndex overloads hide where the flag and road tables differ from the other pools.
// Along the way it compares the POOL_STATICS entry with the table, and at the end it checks that
// deleting the table clears the entry and returns its memory. Separate tests cover flag marks, the
// highest index, repeated frees and road steps.
struct NUMBERS {
    uint32_t initial = 0;
    uint32_t maximum = 0;
    uint32_t step = 0;
    uint32_t record_size = 0;
};

bool operator==(const NUMBERS& a, const NUMBERS& b)
{
    return a.initial == b.initial && a.maximum == b.maximum && a.step == b.step && a.record_size == b.record_size;
}

// GoogleTest calls this to print a NUMBERS value when a comparison fails.
void PrintTo(const NUMBERS& n, std::ostream* out)
{
    *out << "{initial " << n.initial << ", maximum " << n.maximum << ", step " << n.step << ", record "
         << n.record_size << "}";
}

uint8_t* ArrayOf(const RECORDPOOL& pool)
{
    // With no capacity there is no record 0 to ask for, so the expected array is null.
    return pool.GetCapacity() == 0 ? nullptr : pool.GetPtr(0);
}
uint8_t* ArrayOf(const FLAG_POOL& pool)
{
    return reinterpret_cast<uint8_t*>(pool.GetRecord(0));
}
uint8_t* ArrayOf(const ROAD_TABLE& pool)
{
    return reinterpret_cast<uint8_t*>(pool.GetRecord(0));
}

// Takes the index by value because a pool's FreeRecord may overwrite its argument with 0xFFFF; the
// copy protects the caller's variable and allows a constant such as 3.
template <class POOL>
void FreeIndex(POOL& pool, uint16_t index)
{
    pool.FreeRecord(index);
}
// Chosen over the template for flags, whose records are freed with Remove.
void FreeIndex(FLAG_POOL& pool, uint16_t index)
{
    pool.Remove(index);
}

// Fills a new table to its maximum and measures its numbers on the way;
// checks the published entry after every change and after the table goes.
template <class POOL>
NUMBERS Measure(const std::function<POOL*()>& make, RECORD_CLASS record_class)
{
    NUMBERS measured;
    // Must exist before the table is made, so that the table's own allocations are part of the
    // balance.
    const HEAP_BALANCE balance;
    POOL* pool = make();
    measured.initial = pool->GetCapacity();
    measured.record_size = POOL_STATICS::Get(record_class).record_size;
    uint32_t created = 0;
    uint32_t wrong_index = 0;
    uint32_t stale_entry = 0;
    for (;;) {
        const uint32_t capacity_before = pool->GetCapacity();
        const uint16_t index = pool->CreateRecord();
        // 0xFFFF is the table's refusal at its maximum and the only way out of this loop.
        if (index == 0xFFFF) {
            break;
        }
        // In a table where nothing was freed, the lowest free index equals the number of records
        // made so far. Misses are counted and checked once after the loop, so a broken table does
        // not report thousands of failures.
        if (index != created) {
            ++wrong_index;
        }
        // Only the first growth is recorded. Wares go from 200 to 400 when record 200 is made,
        // which gives 200; a table that never grows, like the route search, keeps 0.
        if (pool->GetCapacity() != capacity_before && measured.step == 0) {
            measured.step = pool->GetCapacity() - capacity_before;
        }
        const POOL_STATIC& entry = POOL_STATICS::Get(record_class);
        // The array may just have moved, so the entry is compared with the table's present address
        // after each new record.
        if (entry.records != ArrayOf(*pool) || entry.highest != index) {
            ++stale_entry;
        }
        ++created;
    }
    measured.maximum = created;
    EXPECT_EQ(wrong_index, 0u);
    EXPECT_EQ(stale_entry, 0u);
    // The last growth must end exactly at the maximum, with no spare records beyond it.
    EXPECT_EQ(pool->GetCapacity(), created);

    // Freeing the two highest records lowers the published highest index past
    // both; the next record takes the lowest free index.
    const auto top = static_cast<uint16_t>(created - 1);
    // The lower of the two goes first, so freeing the top one has to step over a record that is
    // already free. With 100 triggers, 98 and then 99 are freed and the highest becomes 97.
    FreeIndex(*pool, static_cast<uint16_t>(top - 1));
    FreeIndex(*pool, top);
    EXPECT_EQ(POOL_STATICS::Get(record_class).highest, top - 2);
    FreeIndex(*pool, 3);
    EXPECT_EQ(pool->CreateRecord(), 3);
    // Index 3 is taken again, so the lowest gap is now the first of the two freed at the top.
    EXPECT_EQ(pool->CreateRecord(), top - 1);

    delete pool;
    const POOL_STATIC& entry = POOL_STATICS::Get(record_class);
    EXPECT_EQ(entry.records, nullptr);
    EXPECT_EQ(entry.record_size, 0u);
    EXPECT_EQ(entry.highest, 0);
    EXPECT_TRUE(balance.Balanced());
    return measured;
}

// Serves the tables that have a default constructor; flags and roads take a starting capacity and
// so bring their own lambda.
template <class POOL>
std::function<NUMBERS()> Pool(RECORD_CLASS record_class)
{
    return [record_class] { return Measure<POOL>([] { return new POOL(); }, record_class); };
}

// The measurement is stored as a function, so building the rows creates no table and each one
// exists only while its row is checked.
struct TABLE_ROW {
    const char* name;
    std::function<NUMBERS()> measure;
    NUMBERS expected;
};

class PoolGrowthTest : public ::testing::Test {
protected:
    void SetUp() override { UseStorableClasses(); }
};

TEST_F(PoolGrowthTest, EveryTableGrowsByItsStepUpToItsMaximum)
{
    // The expected numbers are in the order of NUMBERS: initial, maximum, step, record size.
    const TABLE_ROW rows[] = {
        {"flags", [] { return Measure<FLAG_POOL>([] { return new FLAG_POOL(1000); }, RECORD_CLASS::flags); },
         {1000, 8000, 100, 36}},
        {"roads", [] { return Measure<ROAD_TABLE>([] { return new ROAD_TABLE(2000); }, RECORD_CLASS::roads); },
         {2000, 8000, 100, 18}},
        {"wares", Pool<WARE_POOL>(RECORD_CLASS::wares), {200, 10000, 200, 9}},
        {"figures", Pool<FIGURE_POOL>(RECORD_CLASS::figures), {2000, 10000, 500, 18}},
        {"requests", Pool<REQUEST_POOL>(RECORD_CLASS::requests), {500, 15000, 250, 12}},
        {"buildings", Pool<BUILDING_POOL>(RECORD_CLASS::buildings), {200, 8000, 200, 28}},
        {"stores", Pool<STORE_POOL>(RECORD_CLASS::stores), {50, 200, 10, 141}},
        {"harbours", Pool<HARBOUR_POOL>(RECORD_CLASS::harbours), {10, 4000, 10, 259}},
        {"triggers", Pool<TRIGGER_POOL>(RECORD_CLASS::triggers), {40, 100, 10, 31}},
        {"animation cursors", Pool<ANIMCURSOR_POOL>(RECORD_CLASS::anim_cursors), {200, 2000, 50, 4}},
        {"garrisons", Pool<GARRISON_POOL>(RECORD_CLASS::garrisons), {100, 4000, 25, 13}},
        {"fights", Pool<FIGHT_POOL>(RECORD_CLASS::fights), {100, 4000, 25, 12}},
        {"ships", Pool<SHIP_POOL>(RECORD_CLASS::ships), {20, 200, 20, 170}},
        {"routes", Pool<ROUTE_POOL>(RECORD_CLASS::routes), {50, 2000, 25, 36}},
        {"route search", Pool<ROUTESEARCH>(RECORD_CLASS::route_search), {200, 200, 0, 8}},
    };
    for (const TABLE_ROW& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(row.measure(), row.expected);
    }
}

TEST_F(PoolGrowthTest, FlagMarksAreMadeAnewWhenTheTableGrows)
{
    // Two records fill the table, so the third forces a growth by 100 to 102.
    FLAG_POOL flags(2);
    flags.CreateRecord();
    flags.CreateRecord();
    flags.SetMark(1, 3);
    ASSERT_EQ(flags.CreateRecord(), 2);
    EXPECT_EQ(flags.GetCapacity(), 102);
    // The mark set before the growth is gone, while the records themselves are still in use.
    EXPECT_EQ(flags.GetMark(1), 0);
    EXPECT_TRUE(flags.IsUsed(0) && flags.IsUsed(1) && flags.IsUsed(2));
    EXPECT_EQ(flags.GetRecord(2)->neighbour[5], FLAG::none);
    EXPECT_EQ(flags.GetRecord(2)->first_ware, FLAG::none);
}

TEST_F(PoolGrowthTest, RemovingTheOnlyFlagLeavesHighestZero)
{
    FLAG_POOL flags(10);
    for (int i = 0; i < 10; ++i) {
        flags.CreateRecord();
    }
    flags.Remove(5);
    EXPECT_EQ(flags.CreateRecord(), 5);
    for (uint16_t i = 9; i >= 1; --i) {
        flags.Remove(i);
    }
    // Flag 0 is still in use here. The highest index is also 0 for an empty table, so only the
    // count tells the two states apart.
    EXPECT_EQ(flags.GetHighest(), 0);
    flags.Remove(0);
    EXPECT_EQ(flags.GetHighest(), 0);
    EXPECT_EQ(flags.GetCount(), 0);
    EXPECT_EQ(flags.GetFirstFree(), 0);
}

TEST_F(PoolGrowthTest, FreeingAFreeRecordChangesNothing)
{
    WARE_POOL wares;
    uint16_t first = wares.CreateRecord();
    wares.CreateRecord();
    // The first free sets its argument to 0xFFFF, so a copy is needed to try the same index again.
    uint16_t again = first;
    wares.FreeRecord(first);
    EXPECT_EQ(first, 0xFFFF);
    wares.FreeRecord(again);
    uint16_t beyond = 60000;
    wares.FreeRecord(beyond);
    // Had the second free counted, this would be 0. Index 0 must also be handed out just once, so
    // the record after it is 2.
    EXPECT_EQ(wares.GetCount(), 1u);
    EXPECT_EQ(wares.CreateRecord(), 0);
    EXPECT_EQ(wares.CreateRecord(), 2);
}

TEST_F(PoolGrowthTest, AFreedRoadGivesItsStepsBack)
{
    // Stands outside the inner block, so that the table is destroyed before the balance is read.
    const HEAP_BALANCE balance;
    {
        ROAD_TABLE roads(4);
        const uint16_t road = roads.CreateRecord();
        const ROAD_STEP steps[] = {{1, 2}, {3, 4}, {5, 6}};
        roads.SetSteps(road, steps, 3);
        EXPECT_EQ(roads.GetRecord(road)->inner_count, 3);
        EXPECT_EQ(roads.GetSteps(road)[2].y, 6);
        // Replaces the three steps with one, so the earlier array has to be given back here.
        roads.SetSteps(road, steps, 1);
        roads.FreeRecord(road);
        EXPECT_EQ(roads.GetSteps(road), nullptr);
        const uint16_t kept = roads.CreateRecord();
        // These steps are left in place on purpose, so the table's destructor must free them.
        roads.SetSteps(kept, steps, 2);
    }
    EXPECT_TRUE(balance.Balanced());
}

}  // namespace
