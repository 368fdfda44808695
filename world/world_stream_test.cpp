// The "TRANS" stream: save, load and save again give the same bytes; the
// loaded world steps exactly as the saved one would have; it keeps the
// saved capacities and the territory the landscape brought; damaged streams
// are refused with every heap byte given back and nothing published.
#include "world/world.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/gfx/map_layers.h"
#include "world/map/map_object_ageing.h"
#include "world/map/map_pos.h"
#include "world/map/map_type.h"
#include "world/missions/trigger_pool.h"
#include "world/players/player_stats.h"
#include "world/pools/building_pool.h"
#include "world/figures/figure_pool.h"
#include "world/pools/harbour_pool.h"
#include "world/pools/ship_pool.h"
#include "world/pools/pool_statics.h"
#include "world/pools/store_pool.h"
#include "world/pools/ware_pool.h"
#include "world/transport/flag_pool.h"
#include "world/transport/road_table.h"
#include "world/world_step_recorder.h"
#include "world/world_test_support.h"

namespace {

constexpr uint16_t SIDE = 32;

// Sets just the fields shown and checks no position, so a test can put a flag off the map. It does
// not enter the flag in the object layers either; tests that need the map code set it themselves.
// In a new world the first call gives index 0, the next 1, and the cases below count on that.
uint16_t NewFlag(WORLD& world, uint16_t x, uint16_t y)
{
    const uint16_t index = world.flags->CreateRecord();
    FLAG* flag = world.flags->GetRecord(index);
    flag->kind = 1;
    flag->x = x;
    flag->y = y;
    flag->owner = 0;
    return index;
}

// Two flags joined by a road, a ware, a building, a watched trigger and some
// statistics, so that every kind of content goes through the stream.
void FillWorld(WORLD& world)
{
    // The road runs along row 4 from x = 3 to x = 7, so its inner nodes are x = 4, 5 and 6.
    // Several tests below damage exactly this shape, and depend on flags 0 and 1, road 0 and
    // building 0 being the ones made here.
    const uint16_t a = NewFlag(world, 3, 4);
    const uint16_t b = NewFlag(world, 7, 4);
    const uint16_t road = world.roads->CreateRecord();
    ROAD* r = world.roads->GetRecord(road);
    r->type = 1;
    r->start_flag = a;
    r->end_flag = b;
    const ROAD_STEP steps[3] = {{4, 4}, {5, 4}, {6, 4}};
    world.roads->SetSteps(road, steps, 3);
    // Each end names the other flag and the road under the same slot number, 0 at `a` and 3 at
    // `b`. The two halves have to agree for the road to be the same seen from either flag.
    world.flags->GetRecord(a)->neighbour[0] = b;
    world.flags->GetRecord(a)->road[0] = road;
    world.flags->GetRecord(b)->neighbour[3] = a;
    world.flags->GetRecord(b)->road[3] = road;

    const uint16_t ware = world.wares->CreateRecord();
    *world.wares->GetRecord(ware) = WARE{5, 6, 0, 0xFFFF, 0xFFFF, 0xFFFF};

    const uint16_t building = world.buildings->CreateRecord();
    BUILDING* bld = world.buildings->GetRecord(building);
    // Clears the whole record first, so that no leftover bytes reach the saved stream. The cast to
    // void pointer tells the compiler that overwriting the object's raw bytes is intended.
    std::memset(static_cast<void*>(bld), 0, sizeof *bld);
    bld->type = 3;
    bld->flag = a;
    // 0 would be the index of a real record, so having no animation needs 0xFFFF.
    bld->animation = 0xFFFF;
    // A value the round trip test looks for after loading, to show that the pool's counter is
    // stored along with its records.
    world.buildings->SetNextOccupationNumber(5);

    const uint16_t trigger = world.triggers->CreateRecord();
    TRIGGER* trg = world.triggers->GetRecord(trigger);
    std::memset(static_cast<void*>(trg), 0, sizeof *trg);
    trg->number = 1;
    trg->first_text = -1;
    trg->second_text = -1;
    trg->count_up = 255;
    // The first trigger made is record 0, so slot 3 holds 0. The round trip test clears the slots
    // after saving and expects this 0 back.
    ACTIVE_TRIGGERS.Set(3, static_cast<uint8_t>(trigger));

    // Player 2's 40 units of land are what the round trip test reads back after resetting the
    // statistics.
    AddPlayerLand(2, 40);
    AddPlayerWares(1, 5, 7);
}

// Every test runs on a landscape of SIDE by SIDE nodes. The fixture owns `world`; a test deletes
// it before loading a stored one, since the pools and WORLD_PTRS are process-wide and serve one
// world at a time.
class WorldStreamTest : public WORLD_TEST {
protected:
    void SetUp() override
    {
        WORLD_TEST::SetUp();
        // Load compares the stream's size with MAP_LAYERS, so the landscape has to exist before a
        // world is loaded.
        MakeLandscape(SIDE, SIDE);
        SetPlayers(game_mode_free);
    }
    void TearDown() override
    {
        // The world goes before the base class takes down what it stands on. Many tests have
        // already cleared the pointer, so it may be null here.
        DeleteAndClear(world);
        WORLD_TEST::TearDown();
    }

    // Saves the world (class id and stream) into the test's file.
    std::vector<uint8_t> Save(WORLD* w, const char* suffix) { return StoredBytes(w, TestFileName(suffix)); }

    // Loads a stored world through the class registry.
    static WORLD* Load(const std::vector<uint8_t>& bytes)
    {
        // A refused stream leaves this function as an exception. An object of another class gives
        // a failed expectation and a null pointer, which is why callers assert the result before
        // using it. The caller owns the world returned.
        TEST_STREAM stream(bytes);
        STORABLE* object = LoadObjectOfClass(stream, class_id_world);
        auto* loaded = dynamic_cast<WORLD*>(object);
        EXPECT_NE(loaded, nullptr);
        return loaded;
    }

    // Loads `bytes` when `loads`, else expects the load refused with the
    // file error; either way every heap byte taken comes back.
    static void ExpectLoadOutcome(const std::vector<uint8_t>& bytes, bool loads)
    {
        // Taken before the load and compared after the loaded world is deleted, so bytes still
        // held at the end can only come from the load or the deletion.
        const HEAP_BALANCE balance;
        if (loads) {
            WORLD* loaded = Load(bytes);
            EXPECT_NE(loaded, nullptr);
            DeleteAndClear(loaded);
        } else {
            // The stream lives in this block alone and is gone before the balance is compared;
            // otherwise memory of its own could count as a loss.
            TEST_STREAM stream(bytes);
            EXPECT_THROW(LoadObjectOfClass(stream, class_id_world), BASE_ERROR);
        }
        EXPECT_TRUE(balance.Balanced());
    }

    // Values that a load must bring back, changed after the save.
    static void DisturbSavedGlobals()
    {
        // Each value set here differs from what the round trip test saved: the phase becomes 9
        // instead of 1235 and the rotor 2. A load that forgot to restore one of them could not
        // pass by luck.
        InitPlayerStats();
        ACTIVE_TRIGGERS.Clear();
        WORLD_PHASE = 9;
        FIGURE_SPEED_ROTOR = 2;
        MAP_AGEING = MAP_AGEING_STATE{};
    }

    // Owned by the fixture; null whenever no world is alive.
    WORLD* world = nullptr;
};

TEST_F(WorldStreamTest, SaveLoadSaveGivesTheSameBytes)
{
    // The arguments are flag capacity, road capacity, width and height.
    world = new WORLD(1000, 2000, SIDE, SIDE);
    FillWorld(*world);
    FIGURE_SPEED_ROTOR = 3;
    world->Tick(1234);
    const std::vector<uint8_t> saved = Save(world, "_first");
    DeleteAndClear(world);
    // Comes after the old world is gone and before the load, so the values checked below can only
    // come from the stream.
    DisturbSavedGlobals();

    world = Load(saved);
    ASSERT_NE(world, nullptr);
    EXPECT_EQ(WORLD_PTRS.world, world);
    EXPECT_EQ(WORLD_PTRS.flags, world->flags);
    EXPECT_EQ(MAP_SIZE.width, SIDE);
    // The count stood at 1 before the 1234 steps, which gives 1235. That is far below the period
    // of 11520, so no wrap is involved.
    EXPECT_EQ(WORLD_PHASE, 1235);
    EXPECT_EQ(GetPlayerLandArea(2), 40u);
    EXPECT_EQ(ACTIVE_TRIGGERS.Get(3), 0);
    EXPECT_EQ(uint16_t{world->roads->GetRecord(0)->inner_count}, 3);
    EXPECT_EQ(world->buildings->GetNextOccupationNumber(), 5);
    // Comparing whole streams catches a field that is written but not restored, even when no
    // expectation above names it.
    EXPECT_EQ(Save(world, "_second"), saved);
}

// Runs 500 steps twice from the same saved point, once in the original world and once in the
// loaded one, and compares the recorded events and the ageing state. State missing from the stream
// that influences the steps shows up as a difference.
TEST_F(WorldStreamTest, LoadedWorldStepsLikeTheSavedOne)
{
    using namespace step_recorder;
    InstallRecorders();
    world = new WORLD(1000, 2000, SIDE, SIDE);
    for (int16_t y = 0; y < SIDE; ++y)  // something for the ageing to work on
        SetNodeObject(3, y, static_cast<uint16_t>(0x8000 | NewFlag(*world, 3, static_cast<uint16_t>(y))));
    // With a period of 11520, 11300 steps leave the phase a little over 200 short of the wrap, so
    // it falls inside the 500 steps that are compared.
    world->Tick(11300);  // the next 500 steps cross the wrap of the phase
    const std::vector<uint8_t> saved = Save(world, "_saved");
    // The time is not part of the world's stream, so the test has to carry it over by hand.
    const uint32_t saved_time = GAME_TIME;

    // Drops the events of the first 11300 steps; just the 500 after the save are compared.
    TRACE.clear();
    world->Tick(500);
    const std::vector<EVENT> unsaved_trace = TRACE;
    // Copied now, because DisturbSavedGlobals and the load both overwrite the live state.
    const MAP_AGEING_STATE unsaved_ageing = MAP_AGEING;
    DeleteAndClear(world);

    DisturbSavedGlobals();
    GAME_TIME = saved_time;  // the control block brings it back with a save
    world = Load(saved);
    ASSERT_NE(world, nullptr);
    TRACE.clear();
    world->Tick(500);
    EXPECT_TRUE(TRACE == unsaved_trace);
    EXPECT_EQ(std::memcmp(&MAP_AGEING, &unsaved_ageing, sizeof MAP_AGEING), 0);
}

TEST_F(WorldStreamTest, LoadedWorldKeepsTheSavedCapacities)
{
    // `flags_made` is the number of flags created before saving; `expected_flags` is the capacity
    // the loaded flag table must have.
    struct CASE {
        uint16_t flags_made;
        uint16_t flag_capacity;
        uint16_t road_capacity;
        uint16_t expected_flags;
    };
    // In the second case flag 1001 does not fit into 1000 records, so the table grows by 100 to
    // 1100, and the stream must carry 1100. The road table gets no records and keeps its 2000.
    const CASE cases[] = {
        {0, 1234, 3456, 1234},
        {1001, 1000, 2000, 1100},  // the table grew by its step
    };
    for (const CASE& c : cases) {
        world = new WORLD(c.flag_capacity, c.road_capacity, SIDE, SIDE);
        // Fills the map row by row so that each flag has a node of its own: flag 1000 stands at x
        // = 1000 % 32 = 8, y = 1000 / 32 = 31. The 1001 flags fit into the 1024 nodes.
        for (uint16_t i = 0; i < c.flags_made; ++i)
            NewFlag(*world, static_cast<uint16_t>(i % SIDE), static_cast<uint16_t>(i / SIDE % SIDE));
        const std::vector<uint8_t> saved = Save(world, "_caps");
        DeleteAndClear(world);
        world = Load(saved);
        ASSERT_NE(world, nullptr);
        EXPECT_EQ(world->flags->GetCapacity(), c.expected_flags);
        EXPECT_EQ(world->roads->GetCapacity(), c.road_capacity);
        EXPECT_EQ(world->flags->GetCount(), c.flags_made);
        DeleteAndClear(world);
    }
}

// Making a new world clears the ownership of the nodes, while loading one must leave the
// landscape's own values in place.
TEST_F(WorldStreamTest, LoadKeepsTheTerritoryOfTheLandscape)
{
    world = new WORLD(1000, 2000, SIDE, SIDE);
    EXPECT_EQ(GetNodeOwnership(5, 5) & 7, 7) << "a new world belongs to nobody";
    const std::vector<uint8_t> saved = Save(world, "_land");
    DeleteAndClear(world);
    // Owner 3 and mark 9 are written after the save and while no world exists, so the stream
    // cannot supply them. They survive only if the load leaves these layers alone.
    SetNodeOwnership(5, 5, 3);
    SetMapByte(MapLayer::Marks, 5, 5, 9);
    world = Load(saved);
    ASSERT_NE(world, nullptr);
    EXPECT_EQ(GetNodeOwnership(5, 5), 3);
    EXPECT_EQ(GetMapByte(MapLayer::Marks, 5, 5), 9);
}

// Offsets in a stored world (class id first).
constexpr size_t WIDTH_AT = 2;
// The class id takes bytes 0 and 1, and each header word after it takes two.
constexpr size_t HEIGHT_AT = 4;
constexpr size_t FLAG_CAPACITY_AT = 6;
// The last header word; the flag table starts at byte 10, which is where the case cut before the
// tables ends.
constexpr size_t ROAD_CAPACITY_AT = 8;
// From the end: rotor, phase, then the five ageing words.
constexpr size_t ROTOR_FROM_END = 14;
// Counted back from the end because the tables before it vary in length. The five ageing words
// take the last 10 bytes and the phase the two before them.
constexpr size_t PHASE_FROM_END = 12;
constexpr size_t CURSOR_A_FROM_END = 10;

// Writes the low byte first, as the stream does: 9000 is 0x2328 and becomes 0x28, 0x23. Both `at`
// and `at + 1` must lie inside `bytes`; nothing is checked here.
void PutU16(std::vector<uint8_t>& bytes, size_t at, uint16_t value)
{
    bytes[at] = static_cast<uint8_t>(value);
    bytes[at + 1] = static_cast<uint8_t>(value >> 8);
}

// Each case spoils a fresh copy of one sound stream. The refused load must give back its memory,
// publish nothing and leave the process-wide values as they were.
TEST_F(WorldStreamTest, DamagedStreamsAreRefused)
{
    world = new WORLD(1000, 2000, SIDE, SIDE);
    FillWorld(*world);
    world->Tick(100);
    const std::vector<uint8_t> good = Save(world, "_good");
    DeleteAndClear(world);

    using DAMAGE = std::function<void(std::vector<uint8_t>&)>;
    // The size is captured by value because the function it returns runs later, in the loop. It
    // must not exceed the stream's length, as resize would then append zeros instead of cutting.
    auto cut_to = [](size_t size) { return DAMAGE([size](std::vector<uint8_t>& b) { b.resize(size); }); };
    auto put = [](size_t at, uint16_t value) { return DAMAGE([=](std::vector<uint8_t>& b) { PutU16(b, at, value); }); };
    // The position is worked out when the damage is applied, from the length of the copy at hand.
    auto put_from_end = [](size_t back, uint16_t value) {
        return DAMAGE([=](std::vector<uint8_t>& b) { PutU16(b, b.size() - back, value); });
    };
    struct CASE {
        const char* what;
        DAMAGE damage;
    };
    // Most numbers sit at or near a limit. The cut to 5 ends in the middle of the height, rotor 4
    // and phase 11520 are the first values refused, and 999 is a capacity allowed in itself that
    // disagrees with the 1000 stored in the flag table. The subtraction of 20000 needs a sound
    // stream longer than that.
    const CASE cases[] = {
        {"cut in the header", cut_to(5)},
        {"cut before the tables", cut_to(10)},
        {"cut in the flag table", cut_to(40)},
        {"cut halfway", cut_to(good.size() / 2)},
        {"cut in the statistics", cut_to(good.size() - 20000)},
        {"cut in the last word", cut_to(good.size() - 1)},
        {"width of another map", put(WIDTH_AT, SIDE * 2)},
        {"width above 256", put(WIDTH_AT, 300)},
        {"height 0", put(HEIGHT_AT, 0)},
        {"flag capacity above the maximum", put(FLAG_CAPACITY_AT, 9000)},
        {"flag capacity unlike the table's", put(FLAG_CAPACITY_AT, 999)},
        {"road capacity above the maximum", put(ROAD_CAPACITY_AT, 8001)},
        {"speed rotor beyond its four values", put_from_end(ROTOR_FROM_END, 4)},
        {"phase beyond its period", put_from_end(PHASE_FROM_END, 11520)},
        {"ageing cursor beyond the rows", put_from_end(CURSOR_A_FROM_END, 256)},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<uint8_t> bytes = good;
        c.damage(bytes);
        // Marks that differ from the stream's own values, where player 2 has 40 units of land. If
        // a refused load had already committed its tail, the 77 and the 5 would be gone.
        WORLD_PHASE = 77;
        PLAYER_STATISTICS[2].land_area = 5;
        // Created after the damaged copy, so that the copy's memory does not enter the balance.
        const HEAP_BALANCE balance;
        {
            TEST_STREAM stream(bytes);
            EXPECT_THROW(LoadObjectOfClass(stream, class_id_world), BASE_ERROR);
        }
        EXPECT_TRUE(balance.Balanced());
        EXPECT_EQ(WORLD_PTRS.world, nullptr);
        EXPECT_EQ(POOL_STATICS::Get(RECORD_CLASS::flags).records, nullptr);
        EXPECT_EQ(POOL_STATICS::Get(RECORD_CLASS::wares).records, nullptr);
        EXPECT_EQ(WORLD_PHASE, 77);
        EXPECT_EQ(uint32_t{PLAYER_STATISTICS[2].land_area}, 5u);
    }
}

// The world is saved once and stays the same; the cases differ in the object layers of the
// landscape alone. Loading has to compare each map code with the record it names.
TEST_F(WorldStreamTest, MapCodeNamingNoRecordOnItsNodeIsRefused)
{
    // Flag 0 at (3, 4) with building 0 at its building side, flag 1 at
    // (7, 4) with no building.
    MAPPOS door(3, 4, SIDE, SIDE);
    // Moves from flag 0's node to the neighbouring node where its building stands.
    door.Step(DIR_BUILDING_OF_FLAG);
    world = new WORLD(1000, 2000, SIDE, SIDE);
    FillWorld(*world);
    const std::vector<uint8_t> saved = Save(world, "_coded");
    DeleteAndClear(world);
    struct CASE {
        const char* what;
        uint16_t x, y, code;
        bool loads;
    };
    // A code is 0x8000 plus a flag index or 0x4000 plus a building index. Flag 1286 lies beyond
    // the 1000 records, while flag 2 and building 1 lie inside their tables but were never
    // created. Code 0 adds nothing to the sound map.
    const CASE cases[] = {
        {"the flags and the building where they stand", 0, 0, 0, true},
        {"flag 1286 beyond the table", 10, 10, 0x8000 | 1286, false},
        {"flag 2, not in use", 10, 10, 0x8002, false},
        {"flag 1 away from its node", 7, 5, 0x8001, false},
        {"building 1, not in use", 10, 10, 0x4001, false},
        {"building 0 on its flag's node", 3, 4, 0x4000, false},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.what);
        // The landscape outlives each case, so both halves of the object codes are wiped, 32 * 32
        // bytes each, before the sound codes are set again.
        std::memset(MapLayerBase(MapLayer::ObjectLow), 0, SIDE * SIDE);
        std::memset(MapLayerBase(MapLayer::ObjectHigh), 0, SIDE * SIDE);
        SetNodeObject(3, 4, 0x8000);
        SetNodeObject(7, 4, 0x8001);
        SetNodeObject(static_cast<int16_t>(door.x), static_cast<int16_t>(door.y), 0x4000);
        // Runs after the sound codes, so the last case replaces flag 0's code at (3, 4) instead of
        // adding a second one.
        if (c.code != 0)
            SetNodeObject(static_cast<int16_t>(c.x), static_cast<int16_t>(c.y), c.code);
        ExpectLoadOutcome(saved, c.loads);
        EXPECT_EQ(WORLD_PTRS.world, nullptr);
    }
}

TEST_F(WorldStreamTest, RecordNamingARecordBeyondItsTableIsRefused)
{
    // The same ware once with a flag of the table and once with a flag
    // beyond the table's 1000 records.
    for (const uint16_t flag : {uint16_t{0xFFFF}, uint16_t{1500}}) {
        SCOPED_TRACE(flag);
        world = new WORLD(1000, 2000, SIDE, SIDE);
        *world->wares->GetRecord(world->wares->CreateRecord()) = WARE{0, 6, 0, flag, 0xFFFF, 0xFFFF};
        const std::vector<uint8_t> saved = Save(world, "_linked");
        DeleteAndClear(world);
        const HEAP_BALANCE balance;
        {
            TEST_STREAM stream(saved);
            // 0xFFFF means that the ware names no flag, and it loads. 1500 is a real index past
            // the end of the table and must be refused.
            if (flag == 0xFFFF) {
                world = Load(saved);
                ASSERT_NE(world, nullptr);
                // The loaded world has to be gone before the balance is compared.
                DeleteAndClear(world);
            } else {
                EXPECT_THROW(LoadObjectOfClass(stream, class_id_world), BASE_ERROR);
            }
        }
        EXPECT_TRUE(balance.Balanced());
        EXPECT_EQ(WORLD_PTRS.world, nullptr);
    }
}

TEST_F(WorldStreamTest, StorehouseWhoseStoreDoesNotNameItBackIsRefused)
{
    struct CASE {
        const char* what;
        uint8_t type;
        uint16_t state;
        // A value other than 0 and 1 is taken as the store index itself, such as 7 for a store
        // that was never created.
        uint16_t store;  // 0: its own store, 1: the other building's
        uint16_t harbour;
        bool loads;
    };
    // State 0x0100 marks a complete building and 0x0040 a site. The same store 7 loads on a site
    // and is refused on a complete storehouse, because a site has no store yet. For type 23 the
    // harbour index is checked as well: 9 is the last of the table and 10 the first beyond it.
    const CASE cases[] = {
        {"complete storehouse with its store", 22, 0x0100, 0, 0xFFFF, true},
        {"storehouse site without store", 22, 0x0040, 7, 0xFFFF, true},
        {"complete storehouse naming a free store", 22, 0x0100, 7, 0xFFFF, false},
        {"complete storehouse naming another's store", 22, 0x0100, 1, 0xFFFF, false},
        {"complete storehouse naming a store beyond the table", 24, 0x0100, 0xFFFF, 0xFFFF, false},
        {"harbour in the harbour table", 23, 0x0100, 0, 9, true},
        {"harbour beyond the harbour table", 23, 0x0100, 0, 10, false},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.what);
        world = new WORLD(1000, 2000, SIDE, SIDE);
        const uint16_t flag = NewFlag(*world, 3, 4);
        uint16_t buildings[2] = {};
        // Two buildings of the same kind, each with a store created for it. The second exists so
        // that the first can be given a store that is in use but belongs to another building.
        for (uint16_t& index : buildings) {
            index = world->buildings->CreateRecord();
            BUILDING& building = *world->buildings->GetRecord(index);
            std::memset(static_cast<void*>(&building), 0, sizeof building);
            building.type = c.type;
            building.flag = flag;
            building.animation = 0xFFFF;
            building.state = c.state;
            building.SetStore(world->stores->Create(index));
        }
        BUILDING& first = *world->buildings->GetRecord(buildings[0]);
        // Changes the first building alone. With 1 both buildings name the second one's store, and
        // that store names only the second one back.
        if (c.store != 0)
            first.SetStore(c.store == 1 ? world->buildings->GetRecord(buildings[1])->GetStore() : c.store);
        // The harbour index is kept in two input slots, low byte first: 10 becomes 10 and 0, and
        // 0xFFFF fills both with 0xFF.
        first.input_slots[2] = static_cast<uint8_t>(c.harbour);
        first.input_slots[3] = static_cast<uint8_t>(c.harbour >> 8);
        const std::vector<uint8_t> saved = Save(world, "_store_link");
        DeleteAndClear(world);
        ExpectLoadOutcome(saved, c.loads);
    }
}

TEST_F(WorldStreamTest, SiteWhoseBuilderLiesBeyondTheFigureTableIsRefused)
{
    struct CASE {
        const char* what;
        uint16_t state;
        // A value other than 0 goes into the site's `extra` word as it stands.
        uint16_t builder;  // 0: the figure made for it
        bool loads;
    };
    // Bit 0x0004 of the state tells whether `extra` is a builder. Without it the word may hold
    // anything, so 9999 loads. With it, 0xFFFF is accepted as a builder still to come, and 2000 is
    // the first index past the figure table.
    const CASE cases[] = {
        {"site with its builder", 0x0044, 0, true},
        {"site with its builder not yet made", 0x0044, 0xFFFF, true},
        {"site without builder, any word", 0x0040, 9999, true},
        {"site with a builder beyond the figure table", 0x0044, 2000, false},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.what);
        world = new WORLD(1000, 2000, SIDE, SIDE);
        const uint16_t flag = NewFlag(*world, 3, 4);
        const uint16_t index = world->buildings->CreateRecord();
        BUILDING& site = *world->buildings->GetRecord(index);
        std::memset(static_cast<void*>(&site), 0, sizeof site);
        site.type = 6;
        site.flag = flag;
        site.animation = 0xFFFF;
        site.state = c.state;
        site.ResetSlots();
        site.extra = c.builder;
        // The site and its builder name each other: `extra` holds the figure's index and the
        // figure's word at offset 12 holds the building's.
        if (c.builder == 0) {
            site.extra = world->figures->CreateRecord();
            FIGURE& builder = *world->figures->GetRecord(site.extra);
            std::memset(static_cast<void*>(&builder), 0, sizeof builder);
            builder.owner_kind = FIGURE::ownerless;
            builder.job = 2;
            builder.SetWord(12, index);
        }
        const std::vector<uint8_t> saved = Save(world, "_builder");
        DeleteAndClear(world);
        ExpectLoadOutcome(saved, c.loads);
    }
}

// What the bytes from offset 9 on mean depends on the figure's kind and job, so each case first
// sets these two and then the words they give a meaning to. The cases that load show that the
// refused ones fail for the one field they change.
TEST_F(WorldStreamTest, FigureFieldsOutsideWhatTheyNameAreRefused)
{
    struct CASE {
        const char* what;
        std::function<void(FIGURE&, uint16_t building)> make;
        bool loads;
    };
    // Figure 0 stands at (5, 5); building 0 is a complete production building.
    auto owned = [](FIGURE& f, uint8_t kind, uint8_t job) {
        // The kind sits above `kind_shift`; the bits below it stay 0.
        f.owner_kind = static_cast<uint8_t>(kind << FIGURE::kind_shift);
        f.job = job;
    };
    // For an animal, byte 12 is its type, with 9 the highest allowed, and the word at 16 is the
    // figure hunting it.
    auto animal = [](FIGURE& f, uint8_t type, uint16_t hunter) {
        f.owner_kind = FIGURE::ownerless;
        f.job = FIGURE::animal;
        f.SetByte(12, type);
        f.SetWord(16, hunter);
    };
    const CASE cases[] = {
        {"door carrier on its road with its ware", [&](FIGURE& f, uint16_t) {
             // Here the word at 13 is the road and the word at 15 the ware, with 0xFFFF for none.
             // The next case swaps the roles: no road, and ware 9000.
             owned(f, FIGURE::at_door, 255);
             f.SetByte(12, 0xC1);
             f.SetWord(13, 0);
             f.SetWord(15, 0xFFFF);
         }, true},
        {"door carrier with a ware beyond the table", [&](FIGURE& f, uint16_t) {
             owned(f, FIGURE::at_door, 255);
             f.SetByte(12, 0xC1);
             f.SetWord(13, 0xFFFF);
             f.SetWord(15, 9000);
         }, false},
        {"product bearer of a building beyond the table", [&](FIGURE& f, uint16_t) {
             owned(f, FIGURE::at_door, 13);
             f.SetWord(9, 0xFFFF);
             f.SetByte(12, 0x06);
             f.SetWord(13, 7000);
         }, false},
        {"worker leaving with a route beyond the table", [&](FIGURE& f, uint16_t b) {
             owned(f, FIGURE::at_door, 13);
             f.SetByte(12, 0x04);
             f.SetWord(13, b);
             f.SetWord(15, 1999);
         }, false},
        {"working figure with a cursor beyond the table", [&](FIGURE& f, uint16_t) {
             owned(f, FIGURE::working, 1);
             // 1999 is past the end of the cursor table, though it is a good figure index: the
             // animal case further down accepts it as a hunter.
             f.SetWord(16, 1999);
         }, false},
        {"builder at work of its site", [](FIGURE& f, uint16_t b) {
             f.owner_kind = FIGURE::ownerless;
             f.job = FIGURE::building_bound;
             f.SetWord(12, b);
         }, true},
        {"builder at work of a building beyond the table", [](FIGURE& f, uint16_t) {
             f.owner_kind = FIGURE::ownerless;
             f.job = FIGURE::building_bound;
             f.SetWord(12, 0xFFFF);
         }, false},
        {"soldier with a fight beyond the table", [&](FIGURE& f, uint16_t) {
             owned(f, FIGURE::cross_country, 23);
             // In a soldier's record the word at 9 names a fight. The route at 16 is set to none,
             // so the fight is the one link that can be at fault.
             f.SetWord(9, 3999);
             f.SetWord(16, 0xFFFF);
         }, false},
        {"walker heading for its building along no route", [&](FIGURE& f, uint16_t b) {
             owned(f, FIGURE::cross_country, 1);
             // Byte 12 is 0x08 plus the kind of target: 0x09 a flag, 0x0A a building, 0x0B a
             // store. The word at 14 is the target's index and the word at 16 the route, 0xFFFF
             // for none.
             f.SetByte(12, 0x0A);
             f.SetWord(14, b);
             f.SetWord(16, 0xFFFF);
         }, true},
        {"animal of type 9 bound to a hunter", [&](FIGURE& f, uint16_t) { animal(f, 9, 1999); }, true},
        {"animal of type 10", [&](FIGURE& f, uint16_t) { animal(f, 10, 0xFFFF); }, false},
        {"animal with a hunter beyond the table", [&](FIGURE& f, uint16_t) { animal(f, 1, 2000); }, false},
        {"walker heading for a flag beyond the table", [&](FIGURE& f, uint16_t) {
             owned(f, FIGURE::cross_country, 1);
             f.SetByte(12, 0x09);
             f.SetWord(14, 5000);
             f.SetWord(16, 0xFFFF);
         }, false},
        {"walker of target kind 0", [&](FIGURE& f, uint16_t) {
             owned(f, FIGURE::cross_country, 1);
             // 0x08 alone leaves target kind 0, which names no kind of target.
             f.SetByte(12, 0x08);
             f.SetWord(16, 0xFFFF);
         }, false},
        {"walker to a store with a route beyond the table", [&](FIGURE& f, uint16_t) {
             owned(f, FIGURE::cross_country, 1);
             f.SetByte(12, 0x0B);
             f.SetWord(16, 1999);
         }, false},
        {"hunter of an animal beyond the table", [&](FIGURE& f, uint16_t b) {
             owned(f, FIGURE::cross_country, 6);
             // Apart from the job, this is the walker that loads above. The word at 9 is read as
             // the hunted animal, and 9999 lies beyond the figure table.
             f.SetWord(9, 9999);
             f.SetByte(12, 0x0A);
             f.SetWord(14, b);
             f.SetWord(16, 0xFFFF);
         }, false},
        {"direction 6", [&](FIGURE& f, uint16_t) {
             owned(f, FIGURE::homeless, 1);
             // The direction is in the top three bits: 0xCE >> 5 is 6, one more than the highest
             // direction. The low five bits are those of the 0x0E that each figure starts with.
             f.direction_speed = 0xCE;
         }, false},
        {"owned worker of job 72", [&](FIGURE& f, uint16_t) { owned(f, FIGURE::homeless, 72); }, false},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.what);
        world = new WORLD(1000, 2000, SIDE, SIDE);
        const uint16_t flag = NewFlag(*world, 3, 4);
        const uint16_t building = world->buildings->CreateRecord();
        BUILDING& record = *world->buildings->GetRecord(building);
        std::memset(static_cast<void*>(&record), 0, sizeof record);
        record.type = 7;
        record.flag = flag;
        record.animation = 0xFFFF;
        record.state = 0x0114;
        record.ResetSlots();
        FIGURE& figure = *world->figures->GetRecord(world->figures->CreateRecord());
        figure = FIGURE{};
        figure.x = 5;
        figure.y = 5;
        figure.direction_speed = 0x0E;
        // Fills bytes 9 to 17 with 0xFF, so that each link reads as 0xFFFF, meaning none, until
        // the case sets it. Left at 0, the links would name record 0.
        for (int offset = 9; offset < 18; ++offset)
            figure.SetByte(offset, 0xFF);
        // Runs after the defaults, which it would otherwise lose.
        c.make(figure, building);
        const std::vector<uint8_t> saved = Save(world, "_figure");
        DeleteAndClear(world);
        ExpectLoadOutcome(saved, c.loads);
    }
}

TEST_F(WorldStreamTest, FlagOrRoadNodeOffTheMapIsRefused)
{
    // A road along the last row from (flag_x, last) over (last, step_y) to a
    // flag at (0, last), across the seam.
    struct CASE {
        const char* what;
        uint16_t flag_x;
        uint16_t step_y;
        bool loads;
    };
    // On a map of 32 by 32 the last column and row are 31, so 32 is the first position refused.
    // The sound case runs from (30, 31) over (31, 31) to (0, 31), which also shows that a step
    // across the edge counts as a neighbour.
    const CASE cases[] = {
        {"both on the map's last row and column", SIDE - 2, SIDE - 1, true},
        {"flag beyond the last column", SIDE, SIDE - 1, false},
        {"road node beyond the last row", SIDE - 2, SIDE, false},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.what);
        world = new WORLD(1000, 2000, SIDE, SIDE);
        const uint16_t a = NewFlag(*world, c.flag_x, SIDE - 1);
        const uint16_t b = NewFlag(*world, 0, SIDE - 1);
        const uint16_t road = world->roads->CreateRecord();
        world->roads->GetRecord(road)->Init(1, a, b, 0);
        // The column stays on the last one; only the row varies, so the third case puts the node
        // at (31, 32).
        const ROAD_STEP steps[] = {{SIDE - 1, c.step_y}};
        world->roads->SetSteps(road, steps, 1);
        const std::vector<uint8_t> saved = Save(world, "_positions");
        DeleteAndClear(world);
        ExpectLoadOutcome(saved, c.loads);
        EXPECT_EQ(WORLD_PTRS.world, nullptr);
    }
}

TEST_F(WorldStreamTest, ProductOfNoWareOrShoreSpotOffTheMapIsRefused)
{
    struct CASE {
        const char* what;
        uint8_t type;
        uint16_t state;
        uint8_t output;
        uint16_t spot_x;
        uint16_t spot_y;
        bool loads;
    };
    // The same output byte is a waiting ware in a complete building, where 30 is the highest, and
    // a count of used wares in a site, where 31 is fine. For a shipwright `extra` and `extra2` are
    // a node on the shore; an x of 0xFFFF means there is none, and y is then not looked at.
    const CASE cases[] = {
        {"complete mill with ware 30 waiting", 7, 0x0100, 30, 0xFFFF, 0xFFFF, true},
        {"complete mill with ware 31 waiting", 7, 0x0100, 31, 0xFFFF, 0xFFFF, false},
        {"mill site counting 31 wares used", 7, 0x0040, 31, 0xFFFF, 0xFFFF, true},
        {"shipwright with its spot on the last node", 16, 0x0100, 255, SIDE - 1, SIDE - 1, true},
        {"shipwright without a spot", 16, 0x0100, 255, 0xFFFF, 0, true},
        {"shipwright with its spot beyond the last row", 16, 0x0100, 255, 3, SIDE, false},
        {"shipwright with its spot beyond the last column", 16, 0x0100, 255, SIDE, 3, false},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.what);
        world = new WORLD(1000, 2000, SIDE, SIDE);
        const uint16_t index = world->buildings->CreateRecord();
        BUILDING& building = *world->buildings->GetRecord(index);
        std::memset(static_cast<void*>(&building), 0, sizeof building);
        building.type = c.type;
        building.flag = NewFlag(*world, 3, 4);
        building.animation = 0xFFFF;
        building.state = c.state;
        building.ResetSlots();
        building.output_slots[3] = c.output;
        building.extra = c.spot_x;
        building.extra2 = c.spot_y;
        const std::vector<uint8_t> saved = Save(world, "_production");
        DeleteAndClear(world);
        ExpectLoadOutcome(saved, c.loads);
    }
}

// Each damage starts from the world of FillWorld, whose road 0 joins flags 0 and 1 over (4, 4),
// (5, 4) and (6, 4), and breaks one thing in it.
TEST_F(WorldStreamTest, RoadThatDoesNotRunFromFlagToFlagOrCarrierWithAStrayWareIsRefused)
{
    struct CASE {
        const char* what;
        std::function<void(WORLD&)> damage;
    };
    const std::vector<CASE> cases = {
        {"sound", [](WORLD&) {}},
        {"a gap between inner nodes", [](WORLD& w) {
             // From (4, 4) to (6, 4) is two nodes, so these steps no longer follow each other.
             const ROAD_STEP steps[3] = {{4, 4}, {6, 4}, {6, 4}};
             w.roads->SetSteps(0, steps, 3);
         }},
        {"the last inner node away from the end flag", [](WORLD& w) { w.flags->GetRecord(1)->x = 9; }},
        {"a start flag not in use", [](WORLD& w) { w.roads->GetRecord(0)->start_flag = 5; }},
        {"an open road that starts nowhere", [](WORLD& w) {
             // An open road may lack its end flag but still has to start at one.
             w.roads->GetRecord(0)->end_flag = ROAD::open_end;
             w.roads->GetRecord(0)->start_flag = 0xFFFF;
         }},
        {"a carrier holding a ware beyond the table", [](WORLD& w) {
             FIGURE& carrier = *w.figures->GetRecord(w.figures->CreateRecord());
             carrier = FIGURE{};
             carrier.owner_kind = FIGURE::road_carrier << FIGURE::kind_shift;
             carrier.x = 5;
             carrier.y = 4;
             // For a road carrier the word at 14 is the ware it holds. The zeroed record puts it
             // on road 0, which exists.
             carrier.SetWord(14, 250);
         }},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.what);
        world = new WORLD(1000, 2000, SIDE, SIDE);
        FillWorld(*world);
        c.damage(*world);
        const std::vector<uint8_t> saved = Save(world, "_road_shape");
        DeleteAndClear(world);
        // The expected outcome hangs on the text of the case: renaming the one called sound turns
        // its expectation round.
        ExpectLoadOutcome(saved, std::string(c.what) == "sound");
    }
}

TEST_F(WorldStreamTest, CarrierOrRoadWalkerOffItsRoadOrNamingWhatDoesNotExistIsRefused)
{
    // Road 0 runs from flag 0 at (3, 4) over three inner nodes to flag 1.
    struct CASE {
        const char* what;
        uint8_t kind;
        uint8_t job;
        // Written in order, so a later entry for the same offset replaces an earlier one.
        std::vector<std::pair<int, uint16_t>> words;  // offset, word (a carrier's 9, 16 and 17 are bytes)
        bool loads;
    };
    const uint8_t carrier = FIGURE::road_carrier;
    const uint8_t walker = FIGURE::road_walker;
    // A carrier with no animation, on road 0, holding no ware.
    const std::vector<std::pair<int, uint16_t>> idle = {{10, 0xFFFF}, {12, 0}, {14, 0xFFFF}};
    // Works on a copy of the list, so `idle` stays as it is for the next case.
    auto with = [](std::vector<std::pair<int, uint16_t>> words, std::initializer_list<std::pair<int, uint16_t>> more) {
        words.insert(words.end(), more);
        return words;
    };
    // Byte 16 is the place along the road: 0 is the start flag, 1 to 3 the inner nodes, 4 the end
    // flag, and 5 is past it. For a walker byte 17 decides how the word at 14 is read, 1 as a goal
    // flag and 0 as a request. The soldier with 3999 at offset 9 loads because that word names a
    // fight only when he goes across country.
    const std::vector<CASE> cases = {
        {"carrier at its road's end flag, second of a busy road, carrying", carrier, 255,
         with(idle, {{9, 2}, {16, 4}, {17, 3 | 8}}), true},
        {"carrier past its road's end", carrier, 255, with(idle, {{9, 0}, {16, 5}, {17, 0}}), false},
        {"carrier on a road not in use", carrier, 255, with(idle, {{9, 0}, {12, 1}, {16, 0}, {17, 0}}), false},
        {"carrier in state 5", carrier, 255, with(idle, {{9, 0}, {16, 0}, {17, 5}}), false},
        {"carrier of variant 3", carrier, 255, with(idle, {{9, 3}, {16, 0}, {17, 0}}), false},
        {"carrier with an idle animation beyond the table", carrier, 255,
         with(idle, {{9, 0}, {10, 1999}, {16, 0}, {17, 4}}), false},
        {"road walker of a soldier job, no fight word", walker, 23,
         {{9, 3999}, {12, 0}, {14, 1}, {16, 0}, {17, 1}}, true},
        {"road walker to a goal flag beyond the table", walker, 5, {{12, 0}, {14, 1000}, {16, 0}, {17, 1}}, false},
        {"road walker for a request beyond the table", walker, 5, {{12, 0}, {14, 9000}, {16, 0}, {17, 0}}, false},
        {"road walker of purpose 5", walker, 5, {{12, 0}, {14, 0xFFFF}, {16, 0}, {17, 5}}, false},
        {"road walker past its road's end", walker, 5, {{12, 0}, {14, 1}, {16, 5}, {17, 1}}, false},
        {"road walker on no road", walker, 5, {{12, 0xFFFF}, {14, 1}, {16, 0}, {17, 1}}, false},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.what);
        world = new WORLD(1000, 2000, SIDE, SIDE);
        FillWorld(*world);
        FIGURE& figure = *world->figures->GetRecord(world->figures->CreateRecord());
        figure = FIGURE{};
        figure.owner_kind = static_cast<uint8_t>(c.kind << FIGURE::kind_shift);
        figure.job = c.job;
        figure.x = 4;
        figure.y = 4;
        figure.direction_speed = 0x0E;
        for (int offset = 9; offset < 18; ++offset)
            figure.SetByte(offset, 0xFF);
        for (const auto& [offset, word] : c.words) {
            // A carrier's offset 9 is one byte and the word of its animation starts at 10. Writing
            // a whole word at 9 would overwrite the low half of that animation.
            if (offset >= 16 || (offset == 9 && c.kind == carrier))
                figure.SetByte(offset, static_cast<uint8_t>(word));
            else
                figure.SetWord(offset, word);
        }
        const std::vector<uint8_t> saved = Save(world, "_road_figure");
        DeleteAndClear(world);
        ExpectLoadOutcome(saved, c.loads);
    }
}

TEST_F(WorldStreamTest, TriggerNamingWhatDoesNotExistIsRefused)
{
    auto parameters = [](std::initializer_list<uint8_t> list) {
        // The bytes are copied into the function, since the storage behind an initializer list
        // does not last until the loop runs it.
        return [bytes = std::vector<uint8_t>(list)](TRIGGER& t) {
            int i = 0;
            for (const uint8_t b : bytes)
                t.parameters[i++] = b;
        };
    };
    struct CASE {
        const char* what;
        uint8_t kind;
        std::function<void(TRIGGER&)> fill;
        bool loads;
    };
    // The accepted values are the last of their ranges: kind 17, player 7, building type 31, ware
    // 30 and job 29. Coordinates are words with the low byte first, so {SIDE, 0} is 32. The last
    // case holds the same bytes in a kind that does not read them as a node, so they must not be
    // refused.
    const std::vector<CASE> cases = {
        {"kind 17, player 7", 17, parameters({7, 0}), true},
        {"kind 18", 18, {}, false},
        {"kind 17, player 8", 17, parameters({8, 0}), false},
        {"building type 31 made available", 14, [](TRIGGER& t) { t.building_types[5] = 31; }, true},
        {"building type 32 made available", 14, [](TRIGGER& t) { t.building_types[5] = 32; }, false},
        {"ware 30", 3, parameters({30, 1, 0}), true},
        {"ware 31", 3, parameters({31, 1, 0}), false},
        {"building type 32 counted", 4, parameters({32, 1, 0}), false},
        {"job 29", 6, parameters({29, 1, 0}), true},
        {"job 30", 6, parameters({30, 1, 0}), false},
        {"node on the last row and column", 1, parameters({SIDE - 1, 0, SIDE - 1, 0}), true},
        {"explored node beyond the last column", 2, parameters({SIDE, 0, 3, 0}), false},
        {"map element beyond the last row", 16, parameters({3, 0, SIDE, 0, 40}), false},
        {"a word of another kind that would be off the map", 5, parameters({SIDE, 0, SIDE, 0}), true},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.what);
        world = new WORLD(1000, 2000, SIDE, SIDE);
        const uint8_t index = world->triggers->Create();
        TRIGGER& trigger = *world->triggers->GetRecord(index);
        trigger.number = 4;
        trigger.kind = c.kind;
        // The case of kind 18 has no function, and calling an empty std::function would throw.
        if (c.fill)
            c.fill(trigger);
        const std::vector<uint8_t> saved = Save(world, "_trigger");
        DeleteAndClear(world);
        ExpectLoadOutcome(saved, c.loads);
    }
}

TEST_F(WorldStreamTest, ShipOrHarbourWithAFaultyFieldIsRefused)
{
    struct CASE {
        const char* what;
        // Gets the sound ship, harbour and ship figure and spoils one field of one of them.
        std::function<void(SHIP&, HARBOUR&, FIGURE&)> damage;
        bool loads;
    };
    // `harbour_or_x` follows the ship's mode: in service it is a harbour index, where 10 is the
    // first beyond the table, and on an expedition it is the x that goes with `target_y`.
    const std::vector<CASE> cases = {
        {"sound", [](SHIP&, HARBOUR&, FIGURE&) {}, true},
        {"ship of owner 8", [](SHIP& s, HARBOUR&, FIGURE&) { s.owner = 8; }, false},
        {"ship in state 5", [](SHIP& s, HARBOUR&, FIGURE&) { s.SetState(5); }, false},
        {"ship serving a harbour beyond the table", [](SHIP& s, HARBOUR&, FIGURE&) { s.harbour_or_x = 10; }, false},
        {"expedition target on the last node",
         [](SHIP& s, HARBOUR&, FIGURE&) {
             // The mode has to change along with the words: in service mode the 31 written below
             // would be read as a harbour beyond the table.
             s.SetMode(SHIP::mode_expedition);
             s.harbour_or_x = SIDE - 1;
             s.target_y = SIDE - 1;
         },
         true},
        {"expedition target beyond the last row",
         [](SHIP& s, HARBOUR&, FIGURE&) {
             s.SetMode(SHIP::mode_expedition);
             s.harbour_or_x = 2;
             s.target_y = SIDE;
         },
         false},
        {"ship on water region 250", [](SHIP& s, HARBOUR&, FIGURE&) { s.water_region = 250; }, false},
        {"harbour of owner 8", [](SHIP&, HARBOUR& h, FIGURE&) { h.owner = 8; }, false},
        {"harbour side on region 250", [](SHIP&, HARBOUR& h, FIGURE&) { h.water_regions[2] = 250; }, false},
        {"ship figure naming a ship beyond the table", [](SHIP&, HARBOUR&, FIGURE& f) { f.SetWord(13, 20); }, false},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.what);
        world = new WORLD(1000, 2000, SIDE, SIDE);
        const uint16_t building = world->buildings->CreateRecord();
        BUILDING& record = *world->buildings->GetRecord(building);
        std::memset(static_cast<void*>(&record), 0, sizeof record);
        record.type = 7;
        record.flag = NewFlag(*world, 3, 4);
        record.animation = 0xFFFF;
        record.state = 0x0114;
        record.ResetSlots();
        HARBOUR& harbour = *world->harbours->GetRecord(world->harbours->CreateRecord());
        harbour = HARBOUR{};
        harbour.building = building;
        // Sides without water must say so, as 0 would be read as a region.
        for (uint8_t& side : harbour.water_regions)
            side = HARBOUR::no_region;
        // The highest region allowed; the cases with 250 go one beyond it.
        harbour.water_regions[0] = 249;
        const uint16_t figure = world->figures->CreateRecord();
        FIGURE& ship_figure = *world->figures->GetRecord(figure);
        ship_figure = FIGURE{};
        ship_figure.owner_kind = FIGURE::ownerless;
        ship_figure.job = FIGURE::ship;
        ship_figure.x = 5;
        ship_figure.y = 5;
        SHIP& ship = *world->ships->GetRecord(world->ships->CreateRecord());
        ship = SHIP{};
        ship.state_mode = SHIP::state_idle | SHIP::mode_service;
        ship.figure = figure;
        ship.harbour_or_x = 0;
        ship.route = 0xFFFF;
        ship.water_region = 249;
        // The ship made above is record 0. Ship and figure name each other, and the last case
        // breaks this side of the pair with ship 20.
        ship_figure.SetWord(13, 0);
        // Comes last, so that none of the sound values above overwrites the damage.
        c.damage(ship, harbour, ship_figure);
        const std::vector<uint8_t> saved = Save(world, "_ships");
        DeleteAndClear(world);
        ExpectLoadOutcome(saved, c.loads);
    }
}

TEST_F(WorldStreamTest, NoLandscapeNoWorld)
{
    world = new WORLD(1000, 2000, SIDE, SIDE);
    const std::vector<uint8_t> saved = Save(world, "_alone");
    DeleteAndClear(world);
    // The stream itself is sound. It is refused because Load finds no map layers of its size.
    DeleteAndClear(landscape);
    const HEAP_BALANCE balance;
    {
        TEST_STREAM stream(saved);
        EXPECT_THROW(LoadObjectOfClass(stream, class_id_world), BASE_ERROR);
    }
    EXPECT_TRUE(balance.Balanced());
}

}  // namespace
