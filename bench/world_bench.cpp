// World steps per second on the largest map (256 x 256 nodes), built the way
// a game starts: a world file is written to a scratch drive, read back, and
// a new world of its size steps on its schedule. Then, on a network of 2,000
// flags joined by roads on that map, flag-graph searches and grid paths per
// second, and the transport passes: the 16-step request pass with 5,000 open
// requests and 20 stores, and the 80-step ware pass with 1,000 wares lying
// without destination. Last, the building passes with 2,000 working
// buildings of mixed types: the 48-step pass and the 2-step animation pass.
// And the figures' step with the figure table full: 10,000 figures walking
// and wandering over the map; then 500 wild animals roaming with the
// spawner's pass; then 1,000 garrisons of eight players, each compared with
// every other one for its threat: the 32-step garrison pass and world steps
// with the garrisons in place. Last, the acceptance economy (a headquarters,
// woodcutter, forester, quarry and sawmill joined by roads on a 64 x 64
// map), stepping with its carriers, walkers and workers at work. And the
// busy game (seven players' economies, their attacks and ships on a 256 x
// 256 map) from step 50,000 on, and saving and loading it. Last, seven
// computer players on the shipped 256 x 256 map of seven realms from step
// 50,000 on: world steps with them, and one computer player's scheduling
// think alone.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <string>

#include "ai/framework/ai_context.h"
#include "ai/framework/ai_manager.h"
#include "ai/framework/ai_player.h"
#include "ai/sectors/ai_sector_map.h"
#include "engine/core/core_classes.h"
#include "engine/core/test_heap.h"
#include "engine/gfx/map_layers.h"
#include "platform/pc.h"
#include "session/save_game.h"
#include "session/world_container.h"
#include "tools/economy_script/acceptance_economy.h"
#include "tools/economy_script/busy_world.h"
#include "tools/economy_script/computer_game.h"
#include "world/economy/anim_program.h"
#include "world/economy/building_types.h"
#include "world/hooks/ai_hooks.h"
#include "world/control/game_control_block.h"
#include "world/figures/figure_fields.h"
#include "world/figures/figure_pool.h"
#include "world/map/build_predicates.h"
#include "world/map/map_object_type.h"
#include "world/map/map_objects.h"
#include "world/map/map_pos.h"
#include "world/map/node_queries.h"
#include "world/map/region_table.h"
#include "world/map/terrain_rules.h"
#include "world/map/world_file.h"
#include "world/nature/animals.h"
#include "world/pools/anim_cursor_pool.h"
#include "world/players/player_stats.h"
#include "world/pools/building_pool.h"
#include "world/pools/garrison_pool.h"
#include "world/pools/request_pool.h"
#include "world/pools/store_pool.h"
#include "world/pools/ware_pool.h"
#include "world/transport/flag_pool.h"
#include "world/transport/grid_search.h"
#include "world/transport/route_search.h"
#include "world/world.h"
#include "world/world_random_test_support.h"
#include "world/world_values.h"

namespace {

constexpr uint16_t SIDE = 256;
constexpr const char* MAP_NAME = "bench.wld";

// Drive C: in a fresh temporary folder, so the benchmark writes nowhere else.
std::filesystem::path StartMachine()
{
    std::string pattern = (std::filesystem::temp_directory_path() / "world-bench-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr)
        return {};
    PlatformSettings settings;
    settings.start_directory = pattern;
    settings.console_to_stdout = false;
    settings.memory_bytes = 128ull * 1024 * 1024;
    PlatformStart(settings);
    UseTestHeap();
    RegisterCoreClasses();
    RegisterLandscapeClasses();
    RegisterWorldClasses();
    return pattern;
}

// Meadow and mountains with lakes, forests and fields, so the ageing has
// trees to grow and fields to ripen.
void WriteBenchMap()
{
    WORLD_FILE map;
    map.header = EmptyMapHeader(SIDE, SIDE, 4);
    std::strcpy(map.header.title, "Bench");
    map.SetLandscape(new LANDSCAPE(SIDE, SIDE));
    uint32_t seed = 2024;
    for (int16_t y = 0; y < SIDE; ++y) {
        for (int16_t x = 0; x < SIDE; ++x) {
            seed = seed * 1103515245u + 12345u;
            const int band = ((x / 24) + (y / 20)) % 5;
            const uint8_t terrain = band == 0 ? 5 : band == 1 ? 1 : 8;
            SetTerrainA(x, y, terrain);
            SetTerrainB(x, y, terrain);
            SetNodeHeight(x, y, static_cast<uint8_t>(20 + ((x * 3 + y * 5) % 7)));
            SetNodeOwnership(x, y, 7);
            const uint32_t pick = (seed >> 16) % 12;
            if (band >= 2 && pick == 0)
                PlantTree(x, y, static_cast<int>((seed >> 8) % 8), false);
            else if (band >= 2 && pick == 1)
                SowField(x, y, 0, 0);
        }
    }
    BuildRegionTable();
    std::memcpy(map.regions, REGION_TABLE, sizeof map.regions);
    WriteWorldFile(MAP_NAME, map);
}

WORLD* BENCH_WORLD = nullptr;

void BM_WorldSteps(benchmark::State& state)
{
    for (auto _ : state)
        BENCH_WORLD->Tick(1);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_WorldSteps)->Unit(benchmark::kMicrosecond);

// Flags on a grid of 50 columns (5 nodes apart) by 40 rows (6 rows apart),
// each joined to its east and south neighbour.
constexpr int NET_COLUMNS = 50;
constexpr int NET_ROWS = 40;
constexpr int PAIRS = 1024;

uint16_t NET_FLAGS[NET_ROWS][NET_COLUMNS];
uint16_t ROUTE_PAIRS[PAIRS][2];
uint16_t GRID_PAIRS[PAIRS][4];

void BuildNetwork()
{
    WORLD& world = *BENCH_WORLD;
    for (int row = 0; row < NET_ROWS; ++row) {
        for (int column = 0; column < NET_COLUMNS; ++column) {
            const auto x = static_cast<uint16_t>(2 + 5 * column);
            const auto y = static_cast<uint16_t>(2 + 6 * row);
            const uint16_t flag = world.flags->Add(1, x, y);
            NET_FLAGS[row][column] = flag;
            SetNodeObject(static_cast<int16_t>(x), static_cast<int16_t>(y), static_cast<uint16_t>(map_object::FLAG | flag));
        }
    }
    for (int row = 0; row < NET_ROWS; ++row) {
        for (int column = 0; column < NET_COLUMNS; ++column) {
            const auto x = static_cast<uint16_t>(2 + 5 * column);
            const auto y = static_cast<uint16_t>(2 + 6 * row);
            if (column + 1 < NET_COLUMNS) {
                ROAD_STEP east[4];
                for (uint16_t i = 0; i < 4; ++i)
                    east[i] = ROAD_STEP{static_cast<uint16_t>(x + 1 + i), y};
                world.BuildRoad(1, NET_FLAGS[row][column], NET_FLAGS[row][column + 1], 4, east);
            }
            if (row + 1 < NET_ROWS) {
                // Even rows step south-east, odd rows south-west: straight down.
                ROAD_STEP south[5];
                for (uint16_t i = 0; i < 5; ++i)
                    south[i] = ROAD_STEP{x, static_cast<uint16_t>(y + 1 + i)};
                world.BuildRoad(1, NET_FLAGS[row][column], NET_FLAGS[row + 1][column], 5, south);
            }
        }
    }
    uint32_t seed = 77;
    auto next = [&seed](int n) {
        seed = seed * 1103515245u + 12345u;
        return static_cast<int>((seed >> 16) % static_cast<uint32_t>(n));
    };
    for (auto& pair : ROUTE_PAIRS) {
        const int row = next(NET_ROWS);
        const int column = next(NET_COLUMNS);
        const int to_row = std::clamp(row + next(11) - 5, 0, NET_ROWS - 1);
        const int to_column = std::clamp(column + next(11) - 5, 0, NET_COLUMNS - 1);
        pair[0] = NET_FLAGS[row][column];
        pair[1] = NET_FLAGS[to_row][to_column];
    }
    for (auto& pair : GRID_PAIRS) {
        pair[0] = static_cast<uint16_t>(next(SIDE));
        pair[1] = static_cast<uint16_t>(next(SIDE));
        pair[2] = static_cast<uint16_t>((pair[0] + next(41) - 20 + SIDE) % SIDE);
        pair[3] = static_cast<uint16_t>((pair[1] + next(41) - 20 + SIDE) % SIDE);
    }
}

void BM_NextFlagOnRoute(benchmark::State& state)
{
    if (BENCH_WORLD->flags->GetCount() == 0)
        BuildNetwork();
    size_t i = 0;
    int64_t found = 0;
    for (auto _ : state) {
        const uint16_t* pair = ROUTE_PAIRS[i++ % PAIRS];
        found += NextFlagOnRoute(pair[0], pair[1], 250, 7) != FLAG::none ? 1 : 0;
    }
    state.SetItemsProcessed(state.iterations());
    state.counters["found"] = benchmark::Counter(static_cast<double>(found) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_NextFlagOnRoute)->Unit(benchmark::kMicrosecond);

void BM_FindGridPath(benchmark::State& state)
{
    size_t i = 0;
    int64_t found = 0;
    GRID_PATH path{};
    for (auto _ : state) {
        const uint16_t* pair = GRID_PAIRS[i++ % PAIRS];
        found += FindGridPath(pair[0], pair[1], pair[2], pair[3], IsCursorNodeUnblocked, nullptr, 60, path, false) ? 1 : 0;
    }
    state.SetItemsProcessed(state.iterations());
    state.counters["found"] = benchmark::Counter(static_cast<double>(found) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_FindGridPath)->Unit(benchmark::kMicrosecond);

// 20 complete stores spread over the network (every tenth column of every
// eighth row), holding 1,000 of ware 4 each and refusing ware 5.
constexpr uint8_t SERVED_WARE = 4;
constexpr uint8_t UNTAKEN_WARE = 5;

void BuildEconomy()
{
    WORLD& world = *BENCH_WORLD;
    if (world.flags->GetCount() == 0)
        BuildNetwork();
    if (world.stores->GetCount() != 0)
        return;
    for (int row = 4; row < NET_ROWS; row += 8) {
        for (int column = 5; column < NET_COLUMNS; column += 10) {
            const uint16_t flag = NET_FLAGS[row][column];
            const uint16_t index = world.buildings->CreateRecord();
            BUILDING& building = *world.buildings->GetRecord(index);
            std::memset(static_cast<void*>(&building), 0, sizeof building);
            building.type = 22;
            building.flag = flag;
            building.animation = 0xFFFF;
            building.state = building_state::complete | building_state::occupied | building_state::door_free;
            const uint16_t store = world.stores->Create(index);
            building.SetStore(store);
            world.stores->GetRecord(store)->ware_counts[SERVED_WARE] = 1000;
            world.stores->GetRecord(store)->ToggleWareStop(UNTAKEN_WARE);
            world.SetDoorObject(flag, index);
        }
    }
    // The roads' carrier requests go, so that the requests are the bench's.
    for (uint16_t road = 0; road < world.roads->GetCapacity(); ++road) {
        if (world.roads->IsUsed(road) && world.requests->IsInUse(world.roads->GetRecord(road)->request)) {
            uint16_t request = world.roads->GetRecord(road)->request;
            world.requests->Free(request);
            world.roads->GetRecord(road)->request = 0xFFFF;
        }
    }
    uint32_t seed = 99;
    for (int i = 0; i < 5000; ++i) {
        seed = seed * 1103515245u + 12345u;
        const uint16_t flag = NET_FLAGS[(seed >> 8) % NET_ROWS][(seed >> 20) % NET_COLUMNS];
        world.requests->CreateWareRequest(flag, SERVED_WARE, REQUEST_POOL::origin_ordinary);
    }
    for (int i = 0; i < 1000; ++i) {
        const uint16_t flag = NET_FLAGS[i / NET_COLUMNS * 2][i % NET_COLUMNS];
        const uint16_t ware = world.wares->Create(0xFFFF, WARE::no_destination, UNTAKEN_WARE);
        WARE& record = *world.wares->GetRecord(ware);
        FLAG& at = *world.flags->GetRecord(flag);
        record.next_flag = flag;
        record.next_ware = at.first_ware;
        at.first_ware = ware;
        ++at.ware_count;
    }
}

// Each pass serves the 20 most urgent requests, one bounded store search
// each; the stores send nothing until bearers exist, so every pass finds the
// same work.
void BM_RequestTick16(benchmark::State& state)
{
    BuildEconomy();
    for (auto _ : state)
        BENCH_WORLD->requests->Tick16();
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_RequestTick16)->Unit(benchmark::kMicrosecond);

// Nobody takes the lying wares, so every ware searches to the cost limit:
// the pass at its dearest.
void BM_WareTick(benchmark::State& state)
{
    BuildEconomy();
    for (auto _ : state)
        BENCH_WORLD->wares->Tick();
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_WareTick)->Unit(benchmark::kMillisecond);

// 2,000 complete, manned buildings on the network's flags beside the
// stores: gatherers, makers with their inputs, mines and wells over their
// deposits, a recruit maker and military buildings. Until figures exist no
// worker leaves and no product is carried out, so every 64 passes the
// buildings are set back to work (outside the timing).
constexpr int WORKING_BUILDINGS = 2000;
constexpr int REARM_PASSES = 64;
constexpr uint8_t WORK_TYPES[] = {7, 9, 10, 11, 12, 13, 14, 15, 17, 5, 18, 19, 20, 21, 30, 0, 1, 2, 3, 4, 6, 25, 27, 8};
uint16_t WORKING[WORKING_BUILDINGS];
ANIMPROGRAM* WORK_PROGRAM = nullptr;

// Long runs of shown steps with a sound now and then, ending once.
ANIMPROGRAM* MakeWorkProgram()
{
    constexpr uint16_t count = 4096;
    static ANIMSTEP steps[count];
    for (uint16_t i = 0; i < count; ++i)
        steps[i] = ANIMSTEP{0, i, 0, 0, static_cast<uint8_t>(i % 97 == 0 ? anim_sound : 9)};
    steps[count - 1].operation = anim_end;
    return new ANIMPROGRAM(steps, count);
}

uint8_t DepositOf(uint8_t type)
{
    constexpr uint8_t mineral = 2 << 5;
    constexpr uint8_t full = 7;
    switch (type) {
    case 18: return mineral | 2 << 3 | full;
    case 19: return mineral | 1 << 3 | full;
    case 20: return mineral | 0 << 3 | full;
    case 21: return mineral | 3 << 3 | full;
    case 30: return 1 << 5 | full;
    default: return 0;
    }
}

// Inputs full, outputs empty, the worker at home, the area not run out and
// the deposit refilled; an animation that ended starts again.
void SetToWork(uint16_t index)
{
    BUILDING& building = *BENCH_WORLD->buildings->GetRecord(index);
    const BUILDING_TYPE& row = BUILDING_TYPES[building.type];
    building.ResetSlots();
    for (int slot = 0; slot < 4 && row.inputs[slot] != BUILDING_TYPE::none; ++slot)
        building.input_slots[slot] = 15;
    building.state = building_state::complete | building_state::occupied | building_state::worker_present;
    building.timer = 0;
    building.extra = 0;
    if (DepositOf(building.type) != 0 && SetCursorToBuilding(index))
        SetNodeResources(MAP_CURSOR.x, MAP_CURSOR.y, DepositOf(building.type));
    const int16_t program = BUILDING_POOL::GetWorkAnimation(building);
    if (building.animation == 0xFFFF && program >= 0)
        building.animation = BENCH_WORLD->anim_cursors->Create(static_cast<uint16_t>(program));
}

void BuildWorkingBuildings()
{
    WORLD& world = *BENCH_WORLD;
    BuildEconomy();
    if (WORK_PROGRAM != nullptr)
        return;
    WORK_PROGRAM = MakeWorkProgram();
    // No figure stands anywhere, as on a new map.
    for (int16_t y = 0; y < SIDE; ++y) {
        for (int16_t x = 0; x < SIDE; ++x)
            SetNodeFigure(x, y, 0xFFFF);
    }
    int placed = 0;
    for (int i = 0; placed < WORKING_BUILDINGS; ++i) {
        const uint16_t flag = NET_FLAGS[i / NET_COLUMNS % NET_ROWS][i % NET_COLUMNS];
        if (world.GetFlagBuilding(flag) != 0xFFFF && i < NET_ROWS * NET_COLUMNS)
            continue;
        const uint16_t index = world.buildings->CreateRecord();
        BUILDING& building = *world.buildings->GetRecord(index);
        std::memset(static_cast<void*>(&building), 0, sizeof building);
        building.type = WORK_TYPES[placed % std::size(WORK_TYPES)];
        building.flag = flag;
        building.animation = 0xFFFF;
        building.level = 50;
        if (i < NET_ROWS * NET_COLUMNS)
            world.SetDoorObject(flag, index);
        WORKING[placed++] = index;
    }
    for (uint8_t player = 0; player < 8; ++player)
        SetPlayerAnimProgram(player, WORK_PROGRAM);
}

template <class PASS>
void RunBuildingPasses(benchmark::State& state, PASS pass)
{
    BuildWorkingBuildings();
    for (const uint16_t index : WORKING)
        SetToWork(index);
    int64_t passes = 0;
    for (auto _ : state) {
        pass();
        if (++passes % REARM_PASSES == 0) {
            state.PauseTiming();
            for (const uint16_t index : WORKING)
                SetToWork(index);
            state.ResumeTiming();
        }
    }
    state.SetItemsProcessed(state.iterations());
}

// Items per second are passes per second.
void BM_BuildingTick48(benchmark::State& state)
{
    RunBuildingPasses(state, [] { BENCH_WORLD->buildings->Tick48(false); });
}
BENCHMARK(BM_BuildingTick48)->Unit(benchmark::kMicrosecond);

void BM_BuildingTick2(benchmark::State& state)
{
    RunBuildingPasses(state, [] { BENCH_WORLD->buildings->Tick2(); });
}
BENCHMARK(BM_BuildingTick2)->Unit(benchmark::kMicrosecond);

// Homeless figures on passable nodes spread over the map, the table filled
// to its maximum; their patience outlasts the benchmark, and the store
// search is left out (a search once per 24 steps is the request passes').
// A game starts with no figure on any node, as the session sets it; the
// figures of an earlier benchmark go too.
void ClearFigures()
{
    FIGURE_POOL& figures = *BENCH_WORLD->figures;
    for (uint32_t i = 0; i < figures.GetCapacity(); ++i) {
        auto index = static_cast<uint16_t>(i);
        figures.FreeRecord(index);
    }
    for (int16_t y = 0; y < SIDE; ++y) {
        for (int16_t x = 0; x < SIDE; ++x)
            SetNodeFigure(x, y, FIGURE_POOL::none);
    }
}

void BuildFigures()
{
    FIGURE_POOL& figures = *BENCH_WORLD->figures;
    ClearFigures();
    uint32_t seed = 77;
    while (figures.GetCount() < FIGURE_POOL::maximum_capacity) {
        seed = seed * 1103515245u + 12345u;
        const auto x = static_cast<uint16_t>((seed >> 8) % SIDE);
        const auto y = static_cast<uint16_t>((seed >> 20) % SIDE);
        if (!IsNodePassable(x, y))
            continue;
        const uint16_t index = figures.CreateHomeless(0, 5, x, y);
        if (index == FIGURE_POOL::none)
            break;
        figures.GetRecord(index)->SetWord(homeless_figure::patience, 0xFFFF);
    }
}

// Items per second are figure steps per second.
void BM_FigureTick(benchmark::State& state)
{
    BuildFigures();
    SEARCH_TOKEN = 1;
    for (auto _ : state)
        BENCH_WORLD->figures->Tick(1);
    state.SetItemsProcessed(state.iterations() * BENCH_WORLD->figures->GetCount());
}
BENCHMARK(BM_FigureTick)->Unit(benchmark::kMicrosecond);

// 500 wild animals of every land type on walkable nodes, every other figure
// gone. One iteration is one world step of theirs, with the spawner's block
// every eighth step as the schedule runs it.
void BM_AnimalTick(benchmark::State& state)
{
    FIGURE_POOL& figures = *BENCH_WORLD->figures;
    ClearFigures();
    constexpr uint8_t LAND_TYPES[] = {1, 2, 3, 4, 5, 7, 8, 9};
    uint32_t seed = 91;
    for (uint32_t made = 0; made < 500;) {
        seed = seed * 1103515245u + 12345u;
        const auto x = static_cast<int16_t>((seed >> 8) % SIDE);
        const auto y = static_cast<int16_t>((seed >> 20) % SIDE);
        int triangle = 0;
        if (FindWalkableTriangle(x, y, &triangle) && CreateAnimalAt(x, y, LAND_TYPES[made % 8]) != FIGURE_POOL::none)
            ++made;
    }
    const uint32_t game_time = GAME_TIME;
    uint32_t step = 0;
    for (auto _ : state) {
        figures.Tick(1);
        if (++step % WILDLIFE_PERIOD == 0) {
            GAME_TIME = step;
            SpawnWildlife();
        }
    }
    GAME_TIME = game_time;
    state.SetItemsProcessed(state.iterations() * figures.GetCount());
    state.counters["animals"] = static_cast<double>(figures.GetCount());
}
BENCHMARK(BM_AnimalTick)->Unit(benchmark::kMicrosecond);
// The acceptance economy is built once and runs on from one call to the
// next; the bench world is published again afterwards, with the control
// block it ran under.
ACCEPTANCE_ECONOMY* ECONOMY = nullptr;
bool ECONOMY_BUILT = false;
LANDSCAPE* BENCH_LANDSCAPE = nullptr;
// The timed steps run on from the warm-up to the end of the acceptance run.
constexpr uint32_t ECONOMY_WARM_UP_STEPS = 2000;
constexpr uint32_t ECONOMY_TIMED_STEPS = 18000;

// What a world steps under besides its tables and layers.
struct WORLD_SURROUNDINGS {
    GAME_CONTROL_BLOCK control;
    REGION_RECORD regions[REGION_COUNT];

    void Keep()
    {
        control = GAME_CONTROL;
        std::memcpy(regions, REGION_TABLE, sizeof regions);
    }
    void Restore(const LANDSCAPE& landscape, WORLD& world) const
    {
        GAME_CONTROL = control;
        std::memcpy(REGION_TABLE, regions, sizeof regions);
        landscape.PublishLayers();
        SetMapSize(landscape.Width(), landscape.Height());
        world.PublishPools();
    }
};
WORLD_SURROUNDINGS BENCH_SURROUNDINGS;
WORLD_SURROUNDINGS ECONOMY_SURROUNDINGS;

void BM_AcceptanceEconomySteps(benchmark::State& state)
{
    BENCH_SURROUNDINGS.Keep();
    if (ECONOMY == nullptr) {
        ReseedWorldRandom();
        ECONOMY = new ACCEPTANCE_ECONOMY();
        ECONOMY_BUILT = ECONOMY->Build();
        ECONOMY_SURROUNDINGS.Keep();
        if (ECONOMY_BUILT)
            ECONOMY->Run(ECONOMY_WARM_UP_STEPS);
    }
    ECONOMY_SURROUNDINGS.Restore(*ECONOMY->container->landscape, *ECONOMY->container->world);
    if (!ECONOMY_BUILT)
        state.SkipWithError("the economy could not be built");
    for (auto _ : state)
        ECONOMY->container->world->Tick(1);
    state.SetItemsProcessed(state.iterations());
    ECONOMY_SURROUNDINGS.Keep();
    BENCH_SURROUNDINGS.Restore(*BENCH_LANDSCAPE, *BENCH_WORLD);
}
BENCHMARK(BM_AcceptanceEconomySteps)->Iterations(ECONOMY_TIMED_STEPS)->Unit(benchmark::kMicrosecond);
// The busy game is built and run to step 50,000 once, outside the timing,
// and runs on from one call to the next like the acceptance economy.
BUSY_WORLD* BUSY = nullptr;
WORLD_SURROUNDINGS BUSY_SURROUNDINGS;
constexpr uint32_t BUSY_START_STEP = 50000;

// Items per second are world steps per second (the schedule's attack turns
// among them).
void BM_BusyWorldStep(benchmark::State& state)
{
    BENCH_SURROUNDINGS.Keep();
    if (BUSY == nullptr) {
        ReseedWorldRandom();
        BUSY = new BUSY_WORLD();
        BUSY_SURROUNDINGS.Keep();
        if (BUSY->ok)
            BUSY->Run(BUSY_START_STEP);
    }
    BUSY_SURROUNDINGS.Restore(*BUSY->container->landscape, *BUSY->container->world);
    if (!BUSY->ok)
        state.SkipWithError("the busy game's headquarters could not be placed");
    for (auto _ : state)
        BUSY->Run(1);
    state.SetItemsProcessed(state.iterations());
    BUSY_SURROUNDINGS.Keep();
    BENCH_SURROUNDINGS.Restore(*BENCH_LANDSCAPE, *BENCH_WORLD);
}
BENCHMARK(BM_BusyWorldStep)->Unit(benchmark::kMicrosecond);

// Saving the busy game (the seven files, written under temporary names and
// put in place) and loading it back during play, each as the game does it.
// A load replaces the world the busy game's script holds, so the busy
// game steps no more after the first load.
constexpr uint16_t BENCH_SAVE = 1;

template <class OPERATION>
void RunOnBusyGame(benchmark::State& state, OPERATION operation)
{
    BENCH_SURROUNDINGS.Keep();
    if (BUSY == nullptr || !BUSY->ok) {
        state.SkipWithError("the busy game did not run");
        return;
    }
    BUSY_SURROUNDINGS.Restore(*BUSY->container->landscape, *BUSY->container->world);
    for (auto _ : state) {
        if (!operation(*BUSY->container)) {
            state.SkipWithError("refused");
            break;
        }
    }
    state.SetItemsProcessed(state.iterations());
    BUSY_SURROUNDINGS.Keep();
    BENCH_SURROUNDINGS.Restore(*BENCH_LANDSCAPE, *BENCH_WORLD);
}

void BM_SaveGame(benchmark::State& state)
{
    RunOnBusyGame(state, [](WORLD_CONTAINER& container) { return SaveGame(container, BENCH_SAVE); });
}
BENCHMARK(BM_SaveGame)->Unit(benchmark::kMillisecond);

void BM_LoadGame(benchmark::State& state)
{
    RunOnBusyGame(state, [](WORLD_CONTAINER& container) { return LoadGame(container, BENCH_SAVE); });
}
BENCHMARK(BM_LoadGame)->Unit(benchmark::kMillisecond);

// The game of seven computer players is made and run to step 50,000 once,
// outside the timing, and runs on from one call to the next. Besides the
// world's tables it has the game time (its players' cadence) and the
// computer players' hooks and current objects, which the other games of
// this program must not see.
COMPUTER_GAME* COMPUTERS = nullptr;
WORLD_SURROUNDINGS COMPUTER_SURROUNDINGS;
uint32_t COMPUTER_TIME = 0;
constexpr uint32_t COMPUTER_START_STEP = 50000;

template <class BODY>
void RunOnComputerGame(benchmark::State& state, BODY body)
{
    BENCH_SURROUNDINGS.Keep();
    const uint32_t bench_time = GAME_TIME;
    if (COMPUTERS == nullptr) {
        ReseedWorldRandom();
        COMPUTERS = new COMPUTER_GAME(COMPUTER_MAP::seven_realms);
        COMPUTER_SURROUNDINGS.Keep();
        if (COMPUTERS->ok)
            COMPUTERS->Run(COMPUTER_START_STEP);
        COMPUTER_TIME = GAME_TIME;
    }
    COMPUTER_SURROUNDINGS.Restore(*COMPUTERS->container->landscape, *COMPUTERS->container->world);
    InstallComputerPlayerHooks();
    CURRENT_AI_MANAGER = COMPUTERS->container->computer_players;
    CURRENT_SECTOR_MAP = CURRENT_AI_MANAGER != nullptr ? CURRENT_AI_MANAGER->SectorMap() : nullptr;
    GAME_TIME = COMPUTER_TIME;
    if (!COMPUTERS->ok)
        state.SkipWithError("the computer players' headquarters could not be placed");
    else
        body(state);
    COMPUTER_TIME = GAME_TIME;
    COMPUTER_SURROUNDINGS.Keep();
    ResetWorldAiHooks();
    GAME_TIME = bench_time;
    BENCH_SURROUNDINGS.Restore(*BENCH_LANDSCAPE, *BENCH_WORLD);
}

// Items per second are world steps per second: with the computer players
// (range 1), and of the same world with its computer players left out
// (range 0), which tells their share.
void BM_ComputerPlayersStep(benchmark::State& state)
{
    RunOnComputerGame(state, [](benchmark::State& timed) {
        if (timed.range(0) == 0)
            ResetWorldAiHooks();
        for (auto _ : timed)
            COMPUTERS->Run(1);
        timed.SetItemsProcessed(timed.iterations());
    });
}
BENCHMARK(BM_ComputerPlayersStep)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

// One think of computer player 3 (personality 3): every planner module of
// it thinks once; the world does not step meanwhile. (A scheduling step's
// cost is the difference of the two step figures above, over the eight
// steps in ten that tick a player.)
void BM_ComputerPlayerThink(benchmark::State& state)
{
    RunOnComputerGame(state, [](benchmark::State& timed) {
        AI_PLAYER& computer = *CURRENT_AI_MANAGER->Player(3);
        for (auto _ : timed)
            computer.ThinkAll();
    });
}
BENCHMARK(BM_ComputerPlayerThink)->Unit(benchmark::kMicrosecond);

constexpr int GARRISONS = 1000;
constexpr uint8_t BENCH_PLAYERS = 8;

// Military buildings of types 25-28 on the network's flags, their owners
// taking turns, each manned by one soldier, which is all the owners want, so
// that the pass measures the threat and the upkeep and asks for nobody.
void BuildGarrisons()
{
    WORLD& world = *BENCH_WORLD;
    BuildEconomy();
    if (world.garrisons->GetCount() != 0)
        return;
    for (uint8_t player = 0; player < BENCH_PLAYERS; ++player) {
        for (int threat = 0; threat < 3; ++threat)
            PLAYER_STATISTICS[player].parameters[4 + threat] = 10;
    }
    for (int i = 0; i < GARRISONS; ++i) {
        const uint16_t index = world.buildings->CreateRecord();
        BUILDING& building = *world.buildings->GetRecord(index);
        std::memset(static_cast<void*>(&building), 0, sizeof building);
        building.type = static_cast<uint8_t>(25 + i % 4);
        building.flag = NET_FLAGS[i / NET_COLUMNS % NET_ROWS][i % NET_COLUMNS];
        building.animation = 0xFFFF;
        building.state = building_state::complete | building_state::occupied;
        const uint16_t garrison = world.garrisons->Create(index);
        GARRISON& record = *world.garrisons->GetRecord(garrison);
        record.owner = static_cast<uint8_t>(i % BENCH_PLAYERS);
        record.present = 1;
        record.ranks[0] = 1;
        building.output_slots[0] = static_cast<uint8_t>(garrison);
        building.output_slots[1] = static_cast<uint8_t>(garrison >> 8);
    }
}

// Items per second are garrison passes per second.
void BM_GarrisonTick32(benchmark::State& state)
{
    BuildGarrisons();
    for (auto _ : state)
        BENCH_WORLD->garrisons->Tick32();
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_GarrisonTick32)->Unit(benchmark::kMicrosecond);

// Items per second are world steps per second.
void BM_WorldStepsWithGarrisons(benchmark::State& state)
{
    BuildGarrisons();
    for (auto _ : state)
        BENCH_WORLD->Tick(1);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_WorldStepsWithGarrisons)->Unit(benchmark::kMicrosecond);

}  // namespace

// The map and the world are made once; the benchmark library runs the step
// function several times.
int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    const std::filesystem::path root = StartMachine();
    if (root.empty())
        return 1;
    std::filesystem::create_directory(root / "SAVE");
    WriteBenchMap();
    WORLD_FILE map;
    if (!ReadWorldFile(MAP_NAME, map))
        return 1;
    std::memcpy(REGION_TABLE, map.regions, sizeof REGION_TABLE);
    LANDSCAPE* landscape = map.TakeLandscape();
    BENCH_LANDSCAPE = landscape;
    BENCH_WORLD = new WORLD(1000, 2000, landscape->Width(), landscape->Height());
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (ECONOMY != nullptr) {
        BENCH_SURROUNDINGS.Keep();
        ECONOMY_SURROUNDINGS.Restore(*ECONOMY->container->landscape, *ECONOMY->container->world);
        delete ECONOMY;
        BENCH_SURROUNDINGS.Restore(*landscape, *BENCH_WORLD);
    }
    if (BUSY != nullptr) {
        BENCH_SURROUNDINGS.Keep();
        BUSY_SURROUNDINGS.Restore(*BUSY->container->landscape, *BUSY->container->world);
        delete BUSY;
        BENCH_SURROUNDINGS.Restore(*landscape, *BENCH_WORLD);
    }
    if (COMPUTERS != nullptr) {
        BENCH_SURROUNDINGS.Keep();
        COMPUTER_SURROUNDINGS.Restore(*COMPUTERS->container->landscape, *COMPUTERS->container->world);
        // The game's computer players go through the hooks that made them.
        InstallComputerPlayerHooks();
        delete COMPUTERS;
        ResetWorldAiHooks();
        BENCH_SURROUNDINGS.Restore(*landscape, *BENCH_WORLD);
    }
    BENCH_WORLD->Delete();
    if (WORK_PROGRAM != nullptr)
        WORK_PROGRAM->Delete();
    landscape->Delete();
    PlatformStop();
    std::filesystem::remove_all(root);
    return 0;
}
