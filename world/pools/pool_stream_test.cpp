// Streams of the record tables: every table saved with records in use loads
// back and saves byte for byte the same, and damaged streams are refused
// with the table left as it was, every heap byte given back and the
// published entry still pointing at the table's records.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/file_error.h"
#include "engine/core/storable_test_support.h"
#include "world/map/map_pos.h"
#include "world/missions/trigger_pool.h"
#include "world/pools/anim_cursor_pool.h"
#include "world/pools/building_pool.h"
#include "world/pools/fight_pool.h"
#include "world/figures/figure_pool.h"
#include "world/pools/garrison_pool.h"
#include "world/pools/harbour_pool.h"
#include "world/pools/player_settings.h"
#include "world/pools/pool_statics.h"
#include "world/pools/projectile_pool.h"
#include "world/pools/request_pool.h"
#include "world/pools/ship_pool.h"
#include "world/pools/store_pool.h"
#include "world/pools/ware_pool.h"
#include "world/transport/flag_pool.h"
#include "world/transport/road_table.h"
#include "world/transport/route_pool.h"

namespace {

using BYTES = std::vector<uint8_t>;

// Saves through a real file and returns its bytes. The inner scope ends the FILE object before
// ReadFileBytes opens the same name, so the bytes are read only once the writer is gone.
template <class TABLE>
BYTES SavedBytes(const TABLE& table)
{
    const std::string name = TestFileName("_out");
    {
        engine::FILE file(name.c_str());
        file.Rewrite();
        table.Save(file);
    }
    return ReadFileBytes(name);
}

// Lets a test load from plain bytes. What Load throws passes through to the caller, and the stream
// is gone by then, so a heap check after the call sees only what the table kept.
template <class TABLE>
void LoadBytes(TABLE& table, const BYTES& bytes)
{
    TEST_STREAM stream(bytes);
    table.Load(stream);
}

// Writes the low byte first, as the streams store their words: 0x1234 becomes 34 12. at() throws
// on an offset outside the stream, so a wrong offset fails the test instead of writing past the
// end.
void PutU16(BYTES& bytes, size_t offset, uint16_t value)
{
    bytes.at(offset) = static_cast<uint8_t>(value);
    bytes.at(offset + 1) = static_cast<uint8_t>(value >> 8);
}

// Low half first: 10001 is 0x2711 and becomes 11 27 00 00.
void PutU32(BYTES& bytes, size_t offset, uint32_t value)
{
    PutU16(bytes, offset, static_cast<uint16_t>(value));
    PutU16(bytes, offset + 2, static_cast<uint16_t>(value >> 16));
}

uint32_t GetU32(const BYTES& bytes, size_t offset)
{
    // The top byte is widened before its shift because a byte promotes to int, where a value of
    // 0x80 or more would be shifted into the sign bit.
    return bytes.at(offset) | bytes.at(offset + 1) << 8 | bytes.at(offset + 2) << 16 |
           static_cast<uint32_t>(bytes.at(offset + 3)) << 24;
}

// Offsets of the record-pool stream.
constexpr size_t pool_capacity_at = 0;
constexpr size_t pool_maximum_at = 4;
constexpr size_t pool_size_at = 12;
constexpr size_t pool_count_at = 16;
constexpr size_t pool_first_free_at = 20;
constexpr size_t pool_highest_at = 24;
// The highest index ends at 28. A class id of 2 bytes and a block size of 4 follow, so the size
// stands at 30 and the records begin at 34.
constexpr size_t pool_records_at = 34;  // after the MEMORY's class id and size

// A record in use that the stream check accepts: links inside the table.
template <class RECORD>
void MakeSound(RECORD&)
{
}
template <>
void MakeSound(WARE& ware)
{
    // Kind 30 and slot 7 are the largest values a load takes; the damage tests use 31 and 8 to be
    // refused. 0xFFFF stands for no link.
    ware = WARE{30, WARE::waiting, 7, 0xFFFF, 0xFFFF, 0xFFFF};
}
template <>
void MakeSound(REQUEST& request)
{
    // Job 71 and owner 7 are the last ones accepted, next to the refused 72 and 8.
    request = REQUEST{0, 50, REQUEST_POOL::kind_figure, 0, 71, 0xFFFF, 0xFFFF, 0, 7};
}
template <>
void MakeSound(BUILDING& building)
{
    // Type 31 is the last building type a load accepts; 32 is refused in
    // BuildingOfAnUnknownTypeIsRefused.
    building.type = 31;
    for (uint8_t& slot : building.output_slots)
        slot = 255;
}
template <>
void MakeSound(FIGURE& figure)
{
    // The direction is in the top three bits, so 0x0E is direction 0 with 14 in the low bits.
    figure.direction_speed = 0x0E;
}
template <>
void MakeSound(SHIP& ship)
{
    ship = SHIP{};
    ship.state_mode = SHIP::state_idle | SHIP::mode_service;
    // In service mode this word names a harbour, and 0xFFFF means none. In expedition mode the
    // same word would be a map column.
    ship.harbour_or_x = 0xFFFF;
    ship.route = 0xFFFF;
}
template <>
void MakeSound(HARBOUR& harbour)
{
    harbour = HARBOUR{};
    for (uint8_t& side : harbour.water_regions)
        side = HARBOUR::no_region;
}
template <>
void MakeSound(ROUTE& route)
{
    route.position = 0;
    route.length = 2;
    // The low three bits are the direction and the bits above them the length of the run: 3 and 5
    // give 29, 1 and 0 give 8. Directions end at 5.
    route.runs[0] = (3 << 3) | 5;
    route.runs[1] = (1 << 3) | 0;
}

// A byte of each record that is neither its in-use mark nor a link.
template <class RECORD>
constexpr size_t tag_offset = sizeof(RECORD) - 1;
// The last byte of a WARE belongs to its next-ware link at 7. A tag there would turn 0xFFFF into
// 0x44FF for record 4, a link beyond the table, so the tag goes to byte 3.
template <>
constexpr size_t tag_offset<WARE> = 3;
// The last byte of a REQUEST is its owner, which must be below 8, so a tag of 0x40 or more there
// would be refused.
template <>
constexpr size_t tag_offset<REQUEST> = 2;

// Five records in use with bytes of their own, record 2 freed again.
template <class POOL>
void FillPool(POOL& pool)
{
    // Indexes 0 to 4 are handed out. With 2 freed at the end the pool has count 4, first free 2
    // and highest 4, numbers the tests below rely on.
    for (uint16_t i = 0; i < 5; ++i) {
        const uint16_t index = pool.CreateRecord();
        auto* record = pool.GetRecord(index);
        // This comes before the tag, since several MakeSound versions assign the whole record and
        // would wipe it.
        MakeSound(*record);
        reinterpret_cast<uint8_t*>(record)[tag_offset<std::remove_reference_t<decltype(*record)>>] =
            static_cast<uint8_t>(0x40 + i);
    }
    uint16_t freed = 2;
    // Freeing a middle record leaves a hole below the highest index, so the saved stream has both
    // a free record to chain and records in use after it.
    pool.FreeRecord(freed);
}

class PoolStreamTest : public ::testing::Test {
protected:
    // GoogleTest runs this before each test body, the typed ones included, since their fixture
    // derives from this one.
    void SetUp() override { UseStorableClasses(); }
};

template <class POOL>
class RecordPoolStreamTest : public PoolStreamTest {};

using RECORD_POOLS = ::testing::Types<WARE_POOL, FIGURE_POOL, REQUEST_POOL, BUILDING_POOL, STORE_POOL, HARBOUR_POOL,
                                      TRIGGER_POOL, ANIMCURSOR_POOL, GARRISON_POOL, FIGHT_POOL, SHIP_POOL, ROUTE_POOL>;
// Each TYPED_TEST below runs once for each pool in the list. A pool added here needs its own
// MakeSound if a load refuses its fresh records, and its own tag_offset if the last byte is
// checked or part of a link.
TYPED_TEST_SUITE(RecordPoolStreamTest, RECORD_POOLS);

TYPED_TEST(RecordPoolStreamTest, LoadsBackAndSavesTheSameBytes)
{
    TypeParam saved;
    FillPool(saved);
    const BYTES first = SavedBytes(saved);
    TypeParam loaded;
    LoadBytes(loaded, first);
    // Comparing whole streams also covers the fields that have no check of their own below.
    EXPECT_EQ(SavedBytes(loaded), first);
    EXPECT_EQ(loaded.GetCount(), 4u);
    EXPECT_EQ(loaded.GetFirstFree(), 2u);
    EXPECT_EQ(loaded.GetHighest(), 4u);
    EXPECT_FALSE(loaded.IsInUse(2));
    const auto* last = loaded.GetRecord(4);
    // Record 4 was tagged 0x40 + 4, so its contents came back and not just the bookkeeping.
    EXPECT_EQ(reinterpret_cast<const uint8_t*>(last)[tag_offset<std::remove_cv_t<std::remove_reference_t<decltype(*last)>>>],
              0x44);
    const POOL_STATIC& entry = POOL_STATICS::Get(TypeParam::record_class);
    // Both pools are of the same record class and share this one entry; after the load it must
    // point at the pool loaded last.
    EXPECT_EQ(entry.records, loaded.GetPtr(0));
    EXPECT_EQ(entry.highest, 4);
    // The loaded pool hands out the freed index first.
    EXPECT_EQ(loaded.CreateRecord(), 2);
}

// Hands out records until the table refuses one, so that it stands at its
// maximum with every record in use.
template <class POOL>
void FillToMaximum(POOL& pool)
{
    // 0xFFFF is the refusal and never a record's index, so the loop ends when the pool can grow no
    // further.
    for (uint16_t index = pool.CreateRecord(); index != 0xFFFF; index = pool.CreateRecord()) {
        MakeSound(*pool.GetRecord(index));
    }
}

// A table full to exactly its maximum is the largest a load must take.
template <class TABLE>
void ExpectFullTableLoadsBack(TABLE& full, TABLE& loaded, uint32_t maximum)
{
    // If the table is not really full, the rest would prove nothing about the limit, so the helper
    // stops here.
    ASSERT_EQ(full.GetCapacity(), maximum);
    ASSERT_EQ(full.GetCount(), maximum);
    const BYTES bytes = SavedBytes(full);
    LoadBytes(loaded, bytes);
    EXPECT_EQ(loaded.GetCapacity(), maximum);
    EXPECT_EQ(loaded.GetCount(), maximum);
    EXPECT_EQ(SavedBytes(loaded), bytes);
}

// Guards the upper limit from the accepting side: a check that refused a capacity equal to the
// maximum, and not just one above it, would fail here.
TYPED_TEST(RecordPoolStreamTest, AFullTableAtItsMaximumLoadsBack)
{
    TypeParam full;
    FillToMaximum(full);
    TypeParam loaded;
    ExpectFullTableLoadsBack(full, loaded, TypeParam::maximum_capacity);
}

TEST_F(PoolStreamTest, FullFlagAndRoadTablesLoadBack)
{
    FLAG_POOL flags(1000);
    // FLAG and ROAD have no MakeSound of their own, so these records are loaded just as
    // CreateRecord left them.
    FillToMaximum(flags);
    // The receiving table is made far smaller than the saved one, to show that the capacity comes
    // from the stream.
    FLAG_POOL loaded_flags(10);
    ExpectFullTableLoadsBack(flags, loaded_flags, FLAG_POOL::maximum_capacity);
    ROAD_TABLE roads(2000);
    FillToMaximum(roads);
    ROAD_TABLE loaded_roads(3);
    ExpectFullTableLoadsBack(roads, loaded_roads, ROAD_TABLE::maximum_capacity);
}

TEST_F(PoolStreamTest, BuildingStreamCarriesTheOccupationNumberInFront)
{
    BUILDING_POOL saved;
    FillPool(saved);
    saved.SetNextOccupationNumber(0x1234);
    const BYTES bytes = SavedBytes(saved);
    // The number is two bytes, low byte first, and the pool stream follows at offset 2. Offsets
    // into a building stream therefore need 2 added to the pool constants.
    EXPECT_EQ(bytes.at(0), 0x34);
    EXPECT_EQ(bytes.at(1), 0x12);
    BUILDING_POOL loaded;
    LoadBytes(loaded, bytes);
    EXPECT_EQ(loaded.GetNextOccupationNumber(), 0x1234);
    EXPECT_EQ(SavedBytes(loaded), bytes);
}

TEST_F(PoolStreamTest, UnsavedExtrasStartAfreshOnLoad)
{
    REQUEST_POOL requests;
    FillPool(requests);
    requests.SetBest(3, 4, 90);
    // The pool loads its own good stream. The records stay the same, yet the best entry set for 3
    // is gone, because it is not in the stream and a load clears it.
    LoadBytes(requests, SavedBytes(requests));
    EXPECT_EQ(requests.GetBest(3), 0xFFFF);
}

TEST_F(PoolStreamTest, FlagTableKeepsTheSavedCapacity)
{
    FLAG_POOL saved(1000);
    // One flag more than the 1000 the table was made for, so it has to grow by 100, and 1100 is
    // the capacity that must survive the load.
    for (int i = 0; i < 1001; ++i) {
        saved.CreateRecord();
    }
    // Flags 7 and 8 name each other in opposite directions, 2 and 2 + 3 = 5. Flag 9 holds the
    // open-road mark, which is no flag index and must pass the link check.
    saved.GetRecord(7)->neighbour[2] = 8;
    saved.GetRecord(8)->neighbour[5] = 7;
    saved.GetRecord(9)->neighbour[0] = FLAG::open_road;
    saved.GetRecord(8)->x = 77;
    saved.Remove(3);
    // Removing the last flag must bring the highest index down to 999. The count is 1001 - 2 = 999
    // as well.
    saved.Remove(1000);
    const BYTES first = SavedBytes(saved);
    FLAG_POOL loaded(10);
    LoadBytes(loaded, first);
    EXPECT_EQ(loaded.GetCapacity(), 1100);
    EXPECT_EQ(loaded.GetCount(), 999);
    EXPECT_EQ(loaded.GetHighest(), 999);
    EXPECT_EQ(loaded.GetRecord(8)->x, 77);
    EXPECT_EQ(SavedBytes(loaded), first);
    EXPECT_EQ(POOL_STATICS::Get(RECORD_CLASS::flags).records, reinterpret_cast<uint8_t*>(loaded.GetRecord(0)));
    // Index 3 comes back before 1000, although 1000 was removed later.
    EXPECT_EQ(loaded.CreateRecord(), 3);
}

TEST_F(PoolStreamTest, RoadTableLoadsItsStepsBack)
{
    ROAD_TABLE saved(3);
    const ROAD_STEP steps[] = {{10, 11}, {12, 13}, {14, 15}, {16, 17}, {18, 19}};
    // Step counts 0, 2, 5 and 1 give roads of different lengths in the stream, so a load that
    // misjudged one would misread the next. The fourth road also makes the table of 3 grow.
    for (uint16_t n : {0, 2, 5, 1}) {
        const uint16_t road = saved.CreateRecord();
        saved.GetRecord(road)->type = 1;
        saved.GetRecord(road)->start_flag = road;
        saved.GetRecord(road)->transports = static_cast<uint16_t>(90 + road);
        saved.SetSteps(road, steps, n);
    }
    // A free road between roads in use has only its present word in the stream.
    saved.FreeRecord(1);
    const BYTES first = SavedBytes(saved);
    ROAD_TABLE loaded(2000);
    LoadBytes(loaded, first);
    // The capacity is 3 + 100 after one growth, and the 2000 this table was made with is replaced.
    EXPECT_EQ(loaded.GetCapacity(), 103);
    EXPECT_EQ(loaded.GetRecord(2)->inner_count, 5);
    // Road 2 got five steps, so its last one is {18, 19}.
    EXPECT_EQ(loaded.GetSteps(2)[4].y, 19);
    // A road without inner nodes has no step array, and the load must not make an empty one.
    EXPECT_EQ(loaded.GetSteps(0), nullptr);
    EXPECT_EQ(loaded.GetRecord(3)->transports, 93);
    EXPECT_EQ(SavedBytes(loaded), first);
}

TEST_F(PoolStreamTest, PlayerSettingsDefaultsAndTransportOrder)
{
    PLAYER_SETTINGS settings;
    // A reference into the settings, so the checks after SetTransportOrder see the changed block
    // without fetching it again.
    const PLAYER_SETTINGS_BLOCK& block = *settings.GetBlock(6);
    EXPECT_EQ(block.input_priority[5][13], 70);
    EXPECT_EQ(block.input_priority[31][0], 80);
    EXPECT_EQ(block.site_priority[30], 100);
    EXPECT_EQ(block.tool_shares[4], 70);                  // ware 20
    EXPECT_EQ(block.distribution[0][2], 50);              // group 0 entry 1: type 20
    EXPECT_EQ(block.distribution[4][1], 100);             // group 4 entry 0: construction sites
    EXPECT_EQ(block.transport_priority[15], 75);          // group 10, rank 0
    EXPECT_EQ(block.transport_priority[3], 75 - 5 * 11);  // group 3, rank 11
    EXPECT_EQ(block.transport_priority[30], 75 - 5 * 13);

    // Moves group 3 to rank 0 for player 6. The two groups swap places: group 10 had rank 0 and
    // takes rank 11, where group 3 was.
    settings.SetTransportOrder(6, 3, 0);
    EXPECT_EQ(block.transport_rank[3], 0);
    EXPECT_EQ(block.transport_rank[10], 11);
    EXPECT_EQ(block.transport_priority[8], 75);
    // Ware 15 belongs to group 10, now at rank 11: 75 - 5 * 11 = 20.
    EXPECT_EQ(block.transport_priority[15], 20);

    const BYTES first = SavedBytes(settings);
    // One byte for the number of players, then eight blocks of 1116 bytes, 8929 in all.
    ASSERT_EQ(first.size(), 1u + 8 * 1116);
    EXPECT_EQ(first[0], 8);
    PLAYER_SETTINGS loaded;
    LoadBytes(loaded, first);
    EXPECT_EQ(loaded.GetBlock(6)->transport_rank[10], 11);
    EXPECT_EQ(SavedBytes(loaded), first);
}

TEST_F(PoolStreamTest, ProjectilesStreamTheirRecordsOnly)
{
    PROJECTILE_POOL none;
    EXPECT_TRUE(SavedBytes(none).empty());
    // Load checks the target node against the map size, so the map must be set first. On 8 by 8
    // nodes, column 7 is the last one allowed.
    SetMapSize(8, 8);
    PROJECTILE_POOL saved(3);
    saved.GetRecord(1)->state = 2;
    saved.GetRecord(1)->node_x = 7;
    // Flight has 48 steps, counted from 0, so 47 is the last counter a load accepts.
    saved.GetRecord(1)->counter = 47;
    saved.GetRecord(1)->target_x = -500;
    saved.GetRecord(1)->height = 41;
    const BYTES first = SavedBytes(saved);
    ASSERT_EQ(first.size(), 3u * 42);
    PROJECTILE_POOL loaded(3);
    LoadBytes(loaded, first);
    // The count is not in the stream; Load works it out from the states, and one of the three
    // records is in use.
    EXPECT_EQ(loaded.GetCount(), 1);
    EXPECT_EQ(loaded.GetRecord(1)->target_x, -500);
    EXPECT_EQ(SavedBytes(loaded), first);
    // The map size is shared by all tests in the program, so it is put back to zero.
    SetMapSize(0, 0);
}

TEST_F(PoolStreamTest, ActiveTriggerSlotsNameTriggersInUse)
{
    TRIGGER_POOL triggers;
    // These get indexes 0 and 1, the only triggers a slot may name in this test.
    for (uint8_t number : {5, 6}) {
        triggers.GetRecord(triggers.CreateRecord())->number = number;
    }
    ACTIVE_TRIGGER_SLOTS saved;
    // The first and the last of the 40 slots are filled, each with an index different from its own
    // number.
    saved.Set(0, 1);
    saved.Set(39, 0);
    const BYTES first = SavedBytes(saved);
    ASSERT_EQ(first.size(), 40u);
    ACTIVE_TRIGGER_SLOTS loaded;
    LoadBytes(loaded, first);
    EXPECT_EQ(loaded.Get(0), 1);
    EXPECT_EQ(loaded.Get(39), 0);
    EXPECT_EQ(loaded.Get(1), ACTIVE_TRIGGER_SLOTS::empty);
    EXPECT_EQ(SavedBytes(loaded), first);

    // 2 is the first index with no trigger in use; the others lie further out.
    for (uint8_t bad : {2, 100, 254}) {
        BYTES damaged = first;
        damaged[5] = bad;
        EXPECT_THROW(LoadBytes(loaded, damaged), FILE_ERROR) << int{bad};
        // Slot 5 was empty before the damaged load and must still be.
        EXPECT_EQ(loaded.Get(5), ACTIVE_TRIGGER_SLOTS::empty);
    }
}

// One damaged stream: how it is made from a good one.
struct DAMAGE {
    const char* name;
    // Changes a copy of the good stream in place, and may change its length too.
    std::function<void(BYTES&)> apply;
};

// Loads each damaged stream into a table that holds records and expects the
// file error, the table saving as before, its entry unchanged and every heap
// byte back.
template <class TABLE>
void ExpectRefused(TABLE& table, RECORD_CLASS record_class, const BYTES& good, const std::vector<DAMAGE>& damages)
{
    const BYTES before = SavedBytes(table);
    // A copy, not a reference: a reference would follow the change a wrong load made and compare
    // the entry with itself.
    const POOL_STATIC entry = POOL_STATICS::Get(record_class);
    for (const DAMAGE& damage : damages) {
        SCOPED_TRACE(damage.name);
        // Each damage starts from a fresh copy, so one never hides another.
        BYTES bytes = good;
        damage.apply(bytes);
        // Taken right before the load, so whatever the load allocates must be given back by the
        // time it has thrown.
        const HEAP_BALANCE balance;
        EXPECT_THROW(LoadBytes(table, bytes), FILE_ERROR);
        EXPECT_TRUE(balance.Balanced());
        EXPECT_EQ(SavedBytes(table), before);
        EXPECT_EQ(POOL_STATICS::Get(record_class).records, entry.records);
        EXPECT_EQ(POOL_STATICS::Get(record_class).highest, entry.highest);
    }
}

DAMAGE Truncated(size_t bytes_cut)
{
    // The count is captured by value because the lambda runs long after this function has
    // returned.
    return {"short", [bytes_cut](BYTES& bytes) { bytes.resize(bytes.size() - bytes_cut); }};
}

TEST_F(PoolStreamTest, DamagedRecordPoolStreamsAreRefused)
{
    WARE_POOL source;
    FillPool(source);
    const BYTES good = SavedBytes(source);
    const uint32_t capacity = GetU32(good, pool_capacity_at);
    // Record 4 starts at 34 + 9 * 4 = 70, with its kind at 70, state at 71, slot at 72 and next
    // ware at 77. The first free and highest entries use indexes that exist but do not fit the
    // records.
    const std::vector<DAMAGE> damages = {
        Truncated(5),
        {"record size wrong", [](BYTES& b) { PutU32(b, pool_size_at, 8); }},
        {"maximum not the table's", [](BYTES& b) { PutU32(b, pool_maximum_at, 20000); }},
        {"capacity above maximum",
         [](BYTES& b) {
             // The block size is changed along with the capacity, to 90009 bytes, so the two agree
             // and the maximum is what the stream breaks.
             PutU32(b, pool_capacity_at, 10001);
             PutU32(b, 30, 10001 * 9);
         }},
        {"block not capacity records", [](BYTES& b) { PutU32(b, pool_capacity_at, 199); }},
        {"highest above capacity", [capacity](BYTES& b) { PutU32(b, pool_highest_at, capacity); }},
        {"highest not the highest in use", [](BYTES& b) { PutU32(b, pool_highest_at, 3); }},
        {"count wrong", [](BYTES& b) { PutU32(b, pool_count_at, 5); }},
        {"first free in use", [](BYTES& b) { PutU32(b, pool_first_free_at, 1); }},
        {"next ware beyond the table",
         [](BYTES& b) { PutU16(b, pool_records_at + 9 * 4 + 7, 200); }},
        {"ware kind 31", [](BYTES& b) { b.at(pool_records_at + 9 * 4) = 31; }},
        {"ware state 3", [](BYTES& b) { b.at(pool_records_at + 9 * 4 + 1) = 3; }},
        {"ware state 9", [](BYTES& b) { b.at(pool_records_at + 9 * 4 + 1) = 9; }},
        {"ware slot 8", [](BYTES& b) { b.at(pool_records_at + 9 * 4 + 2) = 8; }},
    };
    WARE_POOL table;
    FillPool(table);
    // Makes the table differ from the good stream, so a load that replaced the records before
    // refusing would show in the saved bytes.
    table.GetRecord(0)->kind = 17;
    ExpectRefused(table, RECORD_CLASS::wares, good, damages);
}

TEST_F(PoolStreamTest, DamagedRequestStreamsAreRefused)
{
    REQUEST_POOL source;
    FillPool(source);
    const BYTES good = SavedBytes(source);
    REQUEST_POOL loaded;
    // The good stream must load first; only then does a refusal below point to the damaged byte.
    LoadBytes(loaded, good);
    EXPECT_EQ(SavedBytes(loaded), good);
    // Record 4: kind at 3, purpose at 4, what at 5, owner at 11.
    const auto byte = [](size_t field, uint8_t value) {
        // Record 4 starts at 34 + 12 * 4 = 82, so its kind, for example, is byte 85.
        return [field, value](BYTES& b) { b.at(pool_records_at + 12 * 4 + field) = value; };
    };
    const std::vector<DAMAGE> damages = {
        {"kind 0", byte(3, 0)},
        {"kind 4", byte(3, 4)},
        {"owner 8", byte(11, 8)},
        {"job 72", byte(5, 72)},
        {"ware 31", [byte](BYTES& b) {
             // The purpose decides whether the next byte is a job or a ware. Without this change
             // 31 would be a valid job and the stream would load.
             byte(4, REQUEST_POOL::purpose_ware)(b);
             byte(5, 31)(b);
         }},
    };
    REQUEST_POOL table;
    FillPool(table);
    table.GetRecord(0)->what = 3;
    ExpectRefused(table, RECORD_CLASS::requests, good, damages);
}

TEST_F(PoolStreamTest, DamagedFigureChainsAndRoutesAreRefused)
{
    FIGURE_POOL figures;
    for (int i = 0; i < 4; ++i) {
        FIGURE& figure = *figures.GetRecord(figures.CreateRecord());
        figure.x = 10;
        figure.y = 20;
        // 0xAE shifted right by 5 is 5, and the 0xCE used below gives 6.
        figure.direction_speed = 0xAE;  // direction 5, the last there is
    }
    // Figure 2 is an owned road carrier carrying nothing (job 255), figure 3
    // an owned worker of the last job row.
    figures.GetRecord(2)->owner_kind = 0x08;
    figures.GetRecord(2)->job = 255;
    figures.GetRecord(3)->owner_kind = 0x28;
    figures.GetRecord(3)->job = 71;
    // Figure 1 stands on figure 0's node, chained to it.
    figures.GetRecord(1)->x = 0xFFFF;
    // With x at 0xFFFF, y is no map row but the index of the figure this one is chained to.
    figures.GetRecord(1)->y = 0;
    const BYTES good = SavedBytes(figures);
    FIGURE_POOL loaded;
    LoadBytes(loaded, good);
    EXPECT_EQ(SavedBytes(loaded), good);

    // Makes a figure a chained one by writing its x and y words. Records are 18 bytes, so for
    // figure 2 they are at 72 and 74.
    auto chain = [](uint16_t figure, uint16_t next) {
        return [figure, next](BYTES& b) {
            PutU16(b, pool_records_at + 18 * figure + 2, 0xFFFF);
            PutU16(b, pool_records_at + 18 * figure + 4, next);
        };
    };
    const std::vector<DAMAGE> damages = {
        {"chain beyond the table", chain(2, 2000)},
        {"chain to a free figure", chain(2, 7)},
        {"chain to itself", chain(2, 2)},
        {"two figures naming one", chain(2, 0)},
        {"chain in a circle",
         [chain](BYTES& b) {
             // Figure 1 already names 0, so this makes the ring 0, 3, 1, 0. No figure is named
             // twice, and the ring shows only when the chain is followed.
             chain(0, 3)(b);
             chain(3, 1)(b);
         }},
        {"direction 6", [](BYTES& b) { b.at(pool_records_at + 18 * 0 + 8) = 0xCE; }},
        {"an owned worker of job 72", [](BYTES& b) { b.at(pool_records_at + 18 * 3 + 1) = 72; }},
        {"an owned worker carrying nothing", [](BYTES& b) { b.at(pool_records_at + 18 * 3 + 1) = 255; }},
        {"a carrier of job 72", [](BYTES& b) { b.at(pool_records_at + 18 * 2 + 1) = 72; }},
    };
    ExpectRefused(loaded, RECORD_CLASS::figures, good, damages);

    ROUTE_POOL routes;
    FillPool(routes);
    const BYTES good_routes = SavedBytes(routes);
    // Route 1 starts at 34 + 36 = 70: its length is at 71 and its second run at 73. The run is
    // within the route's length of 2, so it counts as used.
    ExpectRefused(routes, RECORD_CLASS::routes, good_routes,
                  {{"more than 30 runs", [](BYTES& b) { b.at(pool_records_at + 36 * 1 + 1) = 31; }},
                   {"a run in direction 6", [](BYTES& b) { b.at(pool_records_at + 36 * 1 + 3) = (2 << 3) | 6; }}});
}

TEST_F(PoolStreamTest, DamagedShipAndHarbourStreamsAreRefused)
{
    SHIP_POOL ships;
    FillPool(ships);
    // 249 is the last region accepted, and the stream must load with it before 250 is tried.
    ships.GetRecord(4)->water_region = 249;
    const BYTES good_ships = SavedBytes(ships);
    SHIP_POOL loaded_ships;
    LoadBytes(loaded_ships, good_ships);
    EXPECT_EQ(SavedBytes(loaded_ships), good_ships);
    // Record 4: state and mode at 0, owner at 1, water region at 153.
    const auto ship_byte = [](size_t field, uint8_t value) {
        return [field, value](BYTES& b) { b.at(pool_records_at + 170 * 4 + field) = value; };
    };
    // State and mode share one byte. Each case keeps one half valid, so the other half is what
    // gets refused.
    ExpectRefused(loaded_ships, RECORD_CLASS::ships, good_ships,
                  {{"owner 8", ship_byte(1, 8)},
                   {"state 4", ship_byte(0, SHIP::mode_service | 4)},
                   {"mode 16", ship_byte(0, SHIP::state_idle | 16)},
                   {"water region 250", ship_byte(153, 250)}});

    HARBOUR_POOL harbours;
    FillPool(harbours);
    harbours.GetRecord(4)->water_regions[5] = 249;
    const BYTES good_harbours = SavedBytes(harbours);
    HARBOUR_POOL loaded_harbours;
    LoadBytes(loaded_harbours, good_harbours);
    EXPECT_EQ(SavedBytes(loaded_harbours), good_harbours);
    // Record 4: owner at 246, the sides at 247 to 252.
    const auto harbour_byte = [](size_t field, uint8_t value) {
        // Record 4 starts at 34 + 259 * 4 = 1070, which puts its owner at 1316 and its last side
        // at 1322.
        return [field, value](BYTES& b) { b.at(pool_records_at + 259 * 4 + field) = value; };
    };
    ExpectRefused(loaded_harbours, RECORD_CLASS::harbours, good_harbours,
                  {{"owner 8", harbour_byte(246, 8)}, {"side region 250", harbour_byte(252, 250)}});
}

TEST_F(PoolStreamTest, DamagedFlagStreamsAreRefused)
{
    FLAG_POOL flags(6);
    for (int i = 0; i < 4; ++i) {
        flags.CreateRecord();
    }
    flags.GetRecord(0)->neighbour[1] = 3;
    // Leaves a free flag inside the table, so a link to 2 is in range and must be refused for the
    // flag being free, while 6 is the first index outside.
    flags.Remove(2);
    const BYTES good = SavedBytes(flags);
    // Header of 8 bytes; record 0 at 8 (present word, then 36 bytes), record
    // 1 at 46, record 2 (free) at 84, record 3 at 86.
    const std::vector<DAMAGE> damages = {
        Truncated(1),
        {"capacity above maximum", [](BYTES& b) { PutU16(b, 0, 8001); }},
        {"count wrong", [](BYTES& b) { PutU16(b, 2, 4); }},
        {"first free in use", [](BYTES& b) { PutU16(b, 4, 1); }},
        {"highest above capacity", [](BYTES& b) { PutU16(b, 6, 6); }},
        {"present word 2", [](BYTES& b) { PutU16(b, 46, 2); }},
        {"present record not used", [](BYTES& b) { b.at(48) = 0; }},
        {"neighbour beyond the table", [](BYTES& b) { PutU16(b, 10 + 6 + 2, 6); }},
        {"neighbour a free flag", [](BYTES& b) { PutU16(b, 10 + 6 + 2, 2); }},
        {"more than 8 wares", [](BYTES& b) { b.at(10 + 32) = 9; }},
        {"owner 8", [](BYTES& b) { b.at(10 + 33) = 8; }},
    };
    // Capacity and contents both differ from the good stream, so any part taken over from it would
    // show.
    FLAG_POOL table(3);
    table.CreateRecord();
    ExpectRefused(table, RECORD_CLASS::flags, good, damages);
}

TEST_F(PoolStreamTest, DamagedRoadStreamsAreRefused)
{
    ROAD_TABLE roads(3);
    const ROAD_STEP steps[] = {{1, 1}, {2, 2}};
    for (int i = 0; i < 3; ++i) {
        roads.SetSteps(roads.CreateRecord(), steps, 2);
    }
    roads.FreeRecord(0);
    const BYTES good = SavedBytes(roads);
    // Header of 8 bytes; record 0 free at 8; record 1 at 10: present word,
    // 16 bytes of fields with the inner count at 24, 8 bytes of steps.
    const std::vector<DAMAGE> damages = {
        Truncated(3),
        {"capacity above maximum", [](BYTES& b) { PutU16(b, 0, 9000); }},
        {"count wrong", [](BYTES& b) { PutU16(b, 2, 3); }},
        {"first free in use", [](BYTES& b) { PutU16(b, 4, 1); }},
        {"highest above capacity", [](BYTES& b) { PutU16(b, 6, 3); }},
        {"present word 2", [](BYTES& b) { PutU16(b, 10, 2); }},
        {"present record not used", [](BYTES& b) { b.at(12) = 0; }},
        {"inner count beyond the stream", [](BYTES& b) { PutU16(b, 24, 60000); }},
    };
    ROAD_TABLE table(5);
    // Gives the table a step array of its own, which a refused load must leave in place along with
    // the record.
    table.SetSteps(table.CreateRecord(), steps, 1);
    ExpectRefused(table, RECORD_CLASS::roads, good, damages);
}

TEST_F(PoolStreamTest, DamagedSettingsAndProjectileStreamsAreRefused)
{
    PLAYER_SETTINGS settings;
    // Sets these settings apart from the defaults in the good stream, so a partly done load would
    // be seen.
    settings.GetBlock(2)->tool_shares[0] = 99;
    const BYTES before = SavedBytes(settings);
    const BYTES good = SavedBytes(PLAYER_SETTINGS());
    // Seven blocks would fit in the bytes there, so that case shows the number itself must be 8
    // and not merely agree with the length.
    for (const DAMAGE& damage : std::vector<DAMAGE>{
             Truncated(1),
             {"seven players", [](BYTES& b) { b.at(0) = 7; }},
             {"nine players", [](BYTES& b) { b.push_back(0); b.at(0) = 9; }},
         }) {
        SCOPED_TRACE(damage.name);
        BYTES bytes = good;
        damage.apply(bytes);
        const HEAP_BALANCE balance;
        EXPECT_THROW(LoadBytes(settings, bytes), FILE_ERROR);
        EXPECT_TRUE(balance.Balanced());
        EXPECT_EQ(SavedBytes(settings), before);
    }

    PROJECTILE_POOL projectiles(2);
    projectiles.GetRecord(0)->state = 1;
    // Writing a state through GetRecord does not change the count, and the check at the end
    // expects 1.
    projectiles.Recount();
    const BYTES kept = SavedBytes(projectiles);
    BYTES bad_state = kept;
    // Records are 42 bytes, so this is the state of record 1, set one above the last state.
    bad_state.at(42) = 4;
    BYTES short_stream = kept;
    short_stream.pop_back();
    // A stone must come down on the map, and before its state's steps run
    // out, or it would never land and be freed.
    SetMapSize(8, 8);
    // Overwrites four bytes at the offset. At 34 these cover both node words, so 8 gives node (8,
    // 0), one column off the map; 26 is the counter.
    const auto with = [&kept](size_t offset, int32_t value) {
        BYTES bytes = kept;
        std::memcpy(bytes.data() + offset, &value, sizeof value);
        return bytes;
    };
    const BYTES off_map = with(34, 8);
    // Wind-up runs from 0 to 21, so 22 is the first counter out of range.
    const BYTES wound_up_too_long = with(26, 22);
    const BYTES negative_counter = with(26, -1);
    for (const BYTES& bytes : {bad_state, short_stream, off_map, wound_up_too_long, negative_counter}) {
        const HEAP_BALANCE balance;
        EXPECT_THROW(LoadBytes(projectiles, bytes), FILE_ERROR);
        EXPECT_TRUE(balance.Balanced());
        EXPECT_EQ(SavedBytes(projectiles), kept);
        EXPECT_EQ(projectiles.GetCount(), 1);
    }
    SetMapSize(0, 0);
}

TEST_F(PoolStreamTest, DamagedBuildingStreamKeepsTheOccupationNumber)
{
    BUILDING_POOL buildings;
    FillPool(buildings);
    buildings.SetNextOccupationNumber(9);
    BYTES bytes = SavedBytes(buildings);
    // The 2 skips the occupation number; the real count is 4.
    PutU32(bytes, 2 + pool_count_at, 7);
    // 500 could be loaded by itself. If Load took it over before checking the pool behind it, the
    // number would be 500 afterwards instead of 9.
    PutU16(bytes, 0, 500);
    EXPECT_THROW(LoadBytes(buildings, bytes), FILE_ERROR);
    EXPECT_EQ(buildings.GetNextOccupationNumber(), 9);
    EXPECT_EQ(buildings.GetCount(), 4u);
}

}  // namespace

// Type 31 loads in the typed test, so 32 marks the limit. Record 1 starts at 2 + 34 + 28 = 64 and
// its type is its first byte.
TEST_F(PoolStreamTest, BuildingOfAnUnknownTypeIsRefused)
{
    BUILDING_POOL buildings;
    FillPool(buildings);
    const BYTES good = SavedBytes(buildings);
    // The occupation number (2 bytes) stands in front of the pool stream.
    ExpectRefused(buildings, RECORD_CLASS::buildings, good,
                  {{"type 32", [](BYTES& b) { b.at(2 + pool_records_at + 28 * 1) = 32; }}});
}
