// The "TRANS" stream: save, load and save again give the same bytes; the
// loaded world steps exactly as the saved one would have; it keeps the
// saved capacities and the territory the landscape brought; damaged streams
// are refused with every heap byte given back and nothing published.
#include "world/world.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "engine/gfx/map_layers.h"
#include "world/map/map_object_ageing.h"
#include "world/map/map_pos.h"
#include "world/player_stats.h"
#include "world/pools/building_pool.h"
#include "world/figures/figure_pool.h"
#include "world/pools/pool_statics.h"
#include "world/pools/store_pool.h"
#include "world/pools/trigger_pool.h"
#include "world/pools/ware_pool.h"
#include "world/transport/flag_pool.h"
#include "world/transport/road_table.h"
#include "world/world_step_recorder.h"
#include "world/world_test_support.h"

namespace {

constexpr uint16_t SIDE = 32;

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
    const uint16_t a = NewFlag(world, 3, 4);
    const uint16_t b = NewFlag(world, 7, 4);
    const uint16_t road = world.roads->CreateRecord();
    ROAD* r = world.roads->GetRecord(road);
    r->type = 1;
    r->start_flag = a;
    r->end_flag = b;
    const ROAD_STEP steps[3] = {{4, 4}, {5, 4}, {6, 4}};
    world.roads->SetSteps(road, steps, 3);
    world.flags->GetRecord(a)->neighbour[0] = b;
    world.flags->GetRecord(a)->road[0] = road;
    world.flags->GetRecord(b)->neighbour[3] = a;
    world.flags->GetRecord(b)->road[3] = road;

    const uint16_t ware = world.wares->CreateRecord();
    *world.wares->GetRecord(ware) = WARE{5, 6, 0, 0xFFFF, 0xFFFF, 0xFFFF};

    const uint16_t building = world.buildings->CreateRecord();
    BUILDING* bld = world.buildings->GetRecord(building);
    std::memset(static_cast<void*>(bld), 0, sizeof *bld);
    bld->type = 3;
    bld->flag = a;
    bld->animation = 0xFFFF;
    world.buildings->SetNextOccupationNumber(5);

    const uint16_t trigger = world.triggers->CreateRecord();
    TRIGGER* trg = world.triggers->GetRecord(trigger);
    std::memset(static_cast<void*>(trg), 0, sizeof *trg);
    trg->number = 1;
    trg->first_text = -1;
    trg->second_text = -1;
    trg->count_up = 255;
    ACTIVE_TRIGGERS.Set(3, static_cast<uint8_t>(trigger));

    AddPlayerLand(2, 40);
    AddPlayerWares(1, 5, 7);
}

class WorldStreamTest : public WORLD_TEST {
protected:
    void SetUp() override
    {
        WORLD_TEST::SetUp();
        MakeLandscape(SIDE, SIDE);
        SetPlayers(game_mode_free);
    }
    void TearDown() override
    {
        DeleteAndClear(world);
        WORLD_TEST::TearDown();
    }

    // Saves the world (class id and stream) into the test's file.
    std::vector<uint8_t> Save(WORLD* w, const char* suffix) { return StoredBytes(w, TestFileName(suffix)); }

    // Loads a stored world through the class registry.
    static WORLD* Load(const std::vector<uint8_t>& bytes)
    {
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
        const HEAP_BALANCE balance;
        if (loads) {
            WORLD* loaded = Load(bytes);
            EXPECT_NE(loaded, nullptr);
            DeleteAndClear(loaded);
        } else {
            TEST_STREAM stream(bytes);
            EXPECT_THROW(LoadObjectOfClass(stream, class_id_world), BASE_ERROR);
        }
        EXPECT_TRUE(balance.Balanced());
    }

    // Values that a load must bring back, changed after the save.
    static void DisturbSavedGlobals()
    {
        InitPlayerStats();
        ACTIVE_TRIGGERS.Clear();
        WORLD_PHASE = 9;
        FIGURE_SPEED_ROTOR = 2;
        MAP_AGEING = MAP_AGEING_STATE{};
    }

    WORLD* world = nullptr;
};

TEST_F(WorldStreamTest, SaveLoadSaveGivesTheSameBytes)
{
    world = new WORLD(1000, 2000, SIDE, SIDE);
    FillWorld(*world);
    FIGURE_SPEED_ROTOR = 3;
    world->Tick(1234);
    const std::vector<uint8_t> saved = Save(world, "_first");
    DeleteAndClear(world);
    DisturbSavedGlobals();

    world = Load(saved);
    ASSERT_NE(world, nullptr);
    EXPECT_EQ(WORLD_PTRS.world, world);
    EXPECT_EQ(WORLD_PTRS.flags, world->flags);
    EXPECT_EQ(MAP_SIZE.width, SIDE);
    EXPECT_EQ(WORLD_PHASE, 1235);
    EXPECT_EQ(GetPlayerLandArea(2), 40u);
    EXPECT_EQ(ACTIVE_TRIGGERS.Get(3), 0);
    EXPECT_EQ(uint16_t{world->roads->GetRecord(0)->inner_count}, 3);
    EXPECT_EQ(world->buildings->GetNextOccupationNumber(), 5);
    EXPECT_EQ(Save(world, "_second"), saved);
}

TEST_F(WorldStreamTest, LoadedWorldStepsLikeTheSavedOne)
{
    using namespace step_recorder;
    InstallRecorders();
    for (int16_t y = 0; y < SIDE; ++y)
        SetNodeObject(3, y, static_cast<uint16_t>(0x8000 | y));  // something for the ageing to work on
    world = new WORLD(1000, 2000, SIDE, SIDE);
    world->Tick(11300);  // the next 500 steps cross the wrap of the phase
    const std::vector<uint8_t> saved = Save(world, "_saved");
    const uint32_t saved_time = GAME_TIME;

    TRACE.clear();
    world->Tick(500);
    const std::vector<EVENT> unsaved_trace = TRACE;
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
    struct CASE {
        uint16_t flags_made;
        uint16_t flag_capacity;
        uint16_t road_capacity;
        uint16_t expected_flags;
    };
    const CASE cases[] = {
        {0, 1234, 3456, 1234},
        {1001, 1000, 2000, 1100},  // the table grew by its step
    };
    for (const CASE& c : cases) {
        world = new WORLD(c.flag_capacity, c.road_capacity, SIDE, SIDE);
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

TEST_F(WorldStreamTest, LoadKeepsTheTerritoryOfTheLandscape)
{
    world = new WORLD(1000, 2000, SIDE, SIDE);
    EXPECT_EQ(GetNodeOwnership(5, 5) & 7, 7) << "a new world belongs to nobody";
    const std::vector<uint8_t> saved = Save(world, "_land");
    DeleteAndClear(world);
    SetNodeOwnership(5, 5, 3);
    SetMapByte(MapLayer::Marks, 5, 5, 9);
    world = Load(saved);
    ASSERT_NE(world, nullptr);
    EXPECT_EQ(GetNodeOwnership(5, 5), 3);
    EXPECT_EQ(GetMapByte(MapLayer::Marks, 5, 5), 9);
}

// Offsets in a stored world (class id first).
constexpr size_t WIDTH_AT = 2;
constexpr size_t HEIGHT_AT = 4;
constexpr size_t FLAG_CAPACITY_AT = 6;
constexpr size_t ROAD_CAPACITY_AT = 8;
// From the end: rotor, phase, then the five ageing words.
constexpr size_t ROTOR_FROM_END = 14;
constexpr size_t PHASE_FROM_END = 12;
constexpr size_t CURSOR_A_FROM_END = 10;

void PutU16(std::vector<uint8_t>& bytes, size_t at, uint16_t value)
{
    bytes[at] = static_cast<uint8_t>(value);
    bytes[at + 1] = static_cast<uint8_t>(value >> 8);
}

TEST_F(WorldStreamTest, DamagedStreamsAreRefused)
{
    world = new WORLD(1000, 2000, SIDE, SIDE);
    FillWorld(*world);
    world->Tick(100);
    const std::vector<uint8_t> good = Save(world, "_good");
    DeleteAndClear(world);

    using DAMAGE = std::function<void(std::vector<uint8_t>&)>;
    auto cut_to = [](size_t size) { return DAMAGE([size](std::vector<uint8_t>& b) { b.resize(size); }); };
    auto put = [](size_t at, uint16_t value) { return DAMAGE([=](std::vector<uint8_t>& b) { PutU16(b, at, value); }); };
    auto put_from_end = [](size_t back, uint16_t value) {
        return DAMAGE([=](std::vector<uint8_t>& b) { PutU16(b, b.size() - back, value); });
    };
    struct CASE {
        const char* what;
        DAMAGE damage;
    };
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
        WORLD_PHASE = 77;
        PLAYER_STATISTICS[2].land_area = 5;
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
            if (flag == 0xFFFF) {
                world = Load(saved);
                ASSERT_NE(world, nullptr);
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
        uint16_t store;  // 0: its own store, 1: the other building's
        uint16_t harbour;
        bool loads;
    };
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
        if (c.store != 0)
            first.SetStore(c.store == 1 ? world->buildings->GetRecord(buildings[1])->GetStore() : c.store);
        first.input_slots[2] = static_cast<uint8_t>(c.harbour);
        first.input_slots[3] = static_cast<uint8_t>(c.harbour >> 8);
        const std::vector<uint8_t> saved = Save(world, "_store_link");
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
        const ROAD_STEP steps[] = {{SIDE - 1, c.step_y}};
        world->roads->SetSteps(road, steps, 1);
        const std::vector<uint8_t> saved = Save(world, "_positions");
        DeleteAndClear(world);
        ExpectLoadOutcome(saved, c.loads);
        EXPECT_EQ(WORLD_PTRS.world, nullptr);
    }
}

TEST_F(WorldStreamTest, RoadThatDoesNotRunFromFlagToFlagOrCarrierWithAStrayWareIsRefused)
{
    struct CASE {
        const char* what;
        std::function<void(WORLD&)> damage;
    };
    const std::vector<CASE> cases = {
        {"sound", [](WORLD&) {}},
        {"a gap between inner nodes", [](WORLD& w) {
             const ROAD_STEP steps[3] = {{4, 4}, {6, 4}, {6, 4}};
             w.roads->SetSteps(0, steps, 3);
         }},
        {"the last inner node away from the end flag", [](WORLD& w) { w.flags->GetRecord(1)->x = 9; }},
        {"a start flag not in use", [](WORLD& w) { w.roads->GetRecord(0)->start_flag = 5; }},
        {"an open road that starts nowhere", [](WORLD& w) {
             w.roads->GetRecord(0)->end_flag = ROAD::open_end;
             w.roads->GetRecord(0)->start_flag = 0xFFFF;
         }},
        {"a carrier holding a ware beyond the table", [](WORLD& w) {
             FIGURE& carrier = *w.figures->GetRecord(w.figures->CreateRecord());
             carrier = FIGURE{};
             carrier.owner_kind = FIGURE::road_carrier << FIGURE::kind_shift;
             carrier.x = 5;
             carrier.y = 4;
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
        ExpectLoadOutcome(saved, std::string(c.what) == "sound");
    }
}

TEST_F(WorldStreamTest, NoLandscapeNoWorld)
{
    world = new WORLD(1000, 2000, SIDE, SIDE);
    const std::vector<uint8_t> saved = Save(world, "_alone");
    DeleteAndClear(world);
    DeleteAndClear(landscape);
    const HEAP_BALANCE balance;
    {
        TEST_STREAM stream(saved);
        EXPECT_THROW(LoadObjectOfClass(stream, class_id_world), BASE_ERROR);
    }
    EXPECT_TRUE(balance.Balanced());
}

}  // namespace
