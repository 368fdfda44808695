// The acceptance economy's map, game and buildings.
#include "tools/economy_script/acceptance_economy.h"

#include <cstring>

#include "engine/core/memory_stream.h"
#include "engine/core/stream_io.h"
#include "engine/gfx/map_layers.h"
#include "session/game_loop_values.h"
#include "session/world_container.h"
#include "tools/economy_script/economy_script.h"
#include "tools/mkdata/anim/anim_programs.h"
#include "world/economy/anim_program.h"
#include "world/economy/building_types.h"
#include "world/economy/production_tables.h"
#include "world/control/game_control_block.h"
#include "world/map/build_quality.h"
#include "world/map/landscape.h"
#include "world/map/map_objects.h"
#include "world/map/node_queries.h"
#include "world/map/region_table.h"
#include "world/map/world_file.h"
#include "world/pools/building_pool.h"
#include "world/world.h"
#include "world/world_values.h"

namespace {

// Owner value given to every node of the new map, so player 0 holds no land until a headquarters
// is placed.
constexpr uint8_t nobody = 7;
constexpr uint8_t player = 0;
// Lies outside the range 0 to 7 that the search goes through, so it cannot be taken for a species.
constexpr uint16_t no_species = 0xFFFF;
// The species a tree on the map can be (PlantTree's range).
constexpr uint16_t species_count = 8;

}  // namespace

uint16_t FellableTreeSpecies()
{
    for (uint16_t species = 0; species < species_count; ++species) {
        if (MayFellTreeSpecies(species))
            return species;
    }
    return no_species;
}

// The setters below take only coordinates, so they work on the current landscape; it has to be
// made before the first of them runs.
void WriteAcceptanceMap(const char* path)
{
    using namespace acceptance_map;
    WORLD_FILE map;
    map.header = EmptyMapHeader(side, side, 1);
    std::strcpy(map.header.title, "Economy");
    map.header.hq_x[player] = hq_x;
    map.header.hq_y[player] = hq_y;
    map.SetLandscape(new LANDSCAPE(side, side));
    for (int16_t y = 0; y < static_cast<int16_t>(side); ++y) {
        for (int16_t x = 0; x < static_cast<int16_t>(side); ++x) {
            SetTerrainA(x, y, meadow);
            SetTerrainB(x, y, meadow);
            SetNodeHeight(x, y, ground_height);
            SetNodeOwnership(x, y, nobody);
        }
    }
    // Node (25, 28) rises from 10 to 12 while its neighbours stay at 10. That makes the sawmill's
    // site at (24, 28) uneven and gives the leveller work.
    SetNodeHeight(sawmill_x + 1, sawmill_y, ground_height + slope_rise);
    const uint16_t species = FellableTreeSpecies();
    // With a side of 7 the offsets are 0, 2, 4 and 6, which gives 16 trees from (24, 14) to (30,
    // 20).
    for (uint16_t dy = 0; dy < forest_side; dy += 2) {
        for (uint16_t dx = 0; dx < forest_side; dx += 2)
            PlantTree(forest_x + dx, forest_y + dy, species, true);
    }
    // With a side of 4 the offsets are 0 and 2, so four rocks stand between (12, 28) and (14, 30).
    for (uint16_t dy = 0; dy < rocks_side; dy += 2) {
        for (uint16_t dx = 0; dx < rocks_side; dx += 2)
            SetRockAt(rocks_x + dx, rocks_y + dy, 0, rock_amount);
    }
    // Build quality and regions are derived from the finished ground and objects, so a change to
    // the map belongs above this line. The region table is copied into the file's own field before
    // writing.
    UpdateBuildQualityAll();
    BuildRegionTable();
    std::memcpy(map.regions, REGION_TABLE, sizeof map.regions);
    WriteWorldFile(path, map);
}

// Writes the programs to memory and loads them back from those bytes, so no file is needed. The
// caller owns the result; EndFreeGame lets it go.
ANIMPROGRAM* MakeDataSetAnimPrograms()
{
    MEMORY_STREAM file("ROM_ANIM.DAT", nullptr, 0);
    BuildAnimPrograms().Write(file);
    MEMORY_STREAM input("ROM_ANIM.DAT", file.Written().data(), file.Written().size());
    // Load starts after the leading 16-bit value, so that is read and dropped here.
    ReadU16(input);
    auto* programs = new ANIMPROGRAM();
    programs->Load(input);
    return programs;
}

// The container's constructor takes no arguments: the map name and the players reach it through
// GAME_CONTROL, which must be filled first. Hand both the container and the programs to
// EndFreeGame.
WORLD_CONTAINER* StartFreeGame(const char* map_name, uint8_t players, ANIMPROGRAM*& programs, bool computers)
{
    constexpr uint8_t personalities = 4;
    GAME_CONTROL = InitialGameControlBlock();
    GAME_CONTROL.game_mode = game_mode_free;
    for (uint8_t p = 0; p < CONTROL_PLAYERS; ++p) {
        GAME_CONTROL.slots[p].active = p < players ? 1 : 0;
        if (p < players) {
            GAME_CONTROL.slots[p].control_type = computers ? control_computer : control_human_mouse_1;
            GAME_CONTROL.slots[p].personality = static_cast<uint8_t>(computers ? p % personalities : 0);
        }
    }
    std::strcpy(GAME_CONTROL.map_file_name, map_name);
    // Set anew for each game, so that a second one in the same process starts like the first. The
    // random generator is not reset here; a caller who wants equal runs reseeds it.
    GAME_TIME = 0;
    GAME_SPEED = 1;
    GAME_PAUSED = 0;
    SEARCH_TOKEN = 0;
    programs = MakeDataSetAnimPrograms();
    for (uint8_t p = 0; p < CONTROL_PLAYERS; ++p)
        SetPlayerAnimProgram(p, programs);
    return new WORLD_CONTAINER();
}

void EndFreeGame(WORLD_CONTAINER* container, ANIMPROGRAM* programs)
{
    // The container goes while the programs still exist. All players share one object, so their
    // pointers are cleared first and it is deleted once.
    delete container;
    for (uint8_t p = 0; p < CONTROL_PLAYERS; ++p)
        SetPlayerAnimProgram(p, nullptr);
    programs->Delete();
}

ACCEPTANCE_ECONOMY::ACCEPTANCE_ECONOMY()
{
    WriteAcceptanceMap(map_name);
    container = StartFreeGame(map_name, 1, programs);
}

ACCEPTANCE_ECONOMY::~ACCEPTANCE_ECONOMY()
{
    EndFreeGame(container, programs);
}

// Only a failed headquarters returns early. The four script calls all run and are judged together
// at the end, so after false the fields tell which of them failed.
bool ACCEPTANCE_ECONOMY::Build()
{
    using namespace acceptance_map;
    WORLD& world = *container->world;
    headquarters = world.PlaceBuilding(hq_x, hq_y, building_type::headquarters, player);
    if (headquarters == BUILDING_POOL::none)
        return false;
    const ECONOMY_SCRIPT script(world);
    sawmill = script.PlaceAndJoin(acceptance_types::sawmill, player, sawmill_x, sawmill_y);
    woodcutter = script.PlaceAndJoin(acceptance_types::woodcutter, player, woodcutter_x, woodcutter_y);
    forester = script.PlaceAndJoin(acceptance_types::forester, player, forester_x, forester_y);
    quarry = script.PlaceAndJoin(acceptance_types::quarry, player, quarry_x, quarry_y);
    return sawmill != ECONOMY_SCRIPT::none && woodcutter != ECONOMY_SCRIPT::none &&
           forester != ECONOMY_SCRIPT::none && quarry != ECONOMY_SCRIPT::none;
}

// Tick gets a 16-bit count, so long runs are split: 70,000 steps become 65,535 and then 4,465.
// Zero steps do nothing.
void RunWorldSteps(WORLD& world, uint32_t steps)
{
    while (steps > 0) {
        const uint16_t now = steps > 0xFFFF ? 0xFFFF : static_cast<uint16_t>(steps);
        world.Tick(now);
        steps -= now;
    }
}

void ACCEPTANCE_ECONOMY::Run(uint32_t steps)
{
    RunWorldSteps(*container->world, steps);
}
