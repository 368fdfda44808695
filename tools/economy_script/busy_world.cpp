// The busy game's map, plans and schedule.
#include "tools/economy_script/busy_world.h"

#include <cstring>

#include "engine/gfx/map_layers.h"
#include "session/world_container.h"
#include "tools/economy_script/acceptance_economy.h"
#include "world/economy/building_types.h"
#include "world/map/build_quality.h"
#include "world/pools/projectile_pool.h"
#include "world/pools/ship_pool.h"
#include "world/map/landscape.h"
#include "world/map/map_objects.h"
#include "world/map/region_table.h"
#include "world/map/world_file.h"
#include "world/players/player_stats.h"
#include "world/pools/building_pool.h"
#include "world/world.h"

namespace {

constexpr uint8_t meadow = 8;
constexpr uint8_t water = 5;
constexpr uint8_t ground_height = 10;
constexpr uint8_t nobody = 7;
constexpr uint8_t rock_amount = 6;

// Trees on every other node of a block north-west of each headquarters,
// rocks on every other node of a block north-east of it.
constexpr int forest_dx = -10;
constexpr int forest_dy = -10;
constexpr int forest_side = 7;
constexpr int rocks_dx = 4;
constexpr int rocks_dy = -9;
constexpr int rocks_side = 4;

constexpr uint8_t woodcutter = 0;
constexpr uint8_t forester = 1;
constexpr uint8_t quarry = 2;
constexpr uint8_t hunter = 4;
constexpr uint8_t sawmill = 5;
constexpr uint8_t farm = 6;
constexpr uint8_t mill = 10;
constexpr uint8_t bakery = 11;
constexpr uint8_t well = 30;
constexpr uint8_t shipyard = 16;
constexpr uint8_t stone_thrower = 31;
constexpr uint8_t hut = 26;
constexpr uint8_t tower = 27;
constexpr uint8_t shipyard_ships_mode = 2;
// A lake player stops its shipyard at this many ships, so that the game
// comes to rest rather than fill the lake.
constexpr uint8_t ships_wanted = 3;
// The military settings each player chooses: every soldier the garrisons
// can spare joins an attack, and every garrison is manned in full whatever
// its threat, so that the towers by the neighbours have soldiers to send.
constexpr uint8_t parameter_attack_percentage = 3;
constexpr uint8_t parameter_first_occupancy = 4;
constexpr uint8_t occupancy_levels = 3;
constexpr uint8_t all = 100;

// The sawmill first, since every later site waits for its boards; then
// wood and stone, military buildings towards both neighbours, bread from
// grain, flour and water, a stone thrower near the east border (its stones
// reach 12 nodes), a hut to the south, and a hunter by the forest, whose
// game would otherwise grow in number without end. The lake players build
// their harbour and shipyard by the shore after the gatherers.
constexpr PLAN_STEP land_plan[] = {
    {sawmill, 0, 4},  {woodcutter, -6, -6}, {forester, -3, -7}, {quarry, 4, -5},
    {tower, 8, 0},    {tower, -8, 0},       {well, -4, 4},      {farm, -5, 7},
    {mill, 3, 6},     {bakery, 5, 3},       {stone_thrower, 14, 1}, {hut, 0, 8},
    {hunter, -8, -3},
};
constexpr PLAN_STEP lake_plan[] = {
    {sawmill, 0, 4},  {woodcutter, -6, -6}, {forester, -3, -7}, {quarry, 4, -5},
    {building_type::harbour, 6, 2}, {shipyard, 7, -3},
    {tower, 8, 0},    {tower, -8, 0},       {well, -4, 4},      {farm, -5, 7},
    {mill, 3, 6},     {bakery, 5, 3},       {stone_thrower, 14, 1}, {hut, 0, 8},
    {hunter, -8, -3},
};

bool IsLakePlayer(uint8_t player)
{
    for (const uint8_t lake_player : busy_map::lake_players) {
        if (lake_player == player)
            return true;
    }
    return false;
}

void SetGround(int16_t x, int16_t y, uint8_t terrain)
{
    SetTerrainA(x, y, terrain);
    SetTerrainB(x, y, terrain);
}

}  // namespace

void WriteBusyMap(const char* path)
{
    using namespace busy_map;
    WORLD_FILE map;
    map.header = EmptyMapHeader(side, side, players);
    std::strcpy(map.header.title, "Busy");
    for (const SITE& site : headquarters) {
        map.header.hq_x[site.player] = site.x;
        map.header.hq_y[site.player] = site.y;
    }
    map.SetLandscape(new LANDSCAPE(side, side));
    for (int16_t y = 0; y < static_cast<int16_t>(side); ++y) {
        for (int16_t x = 0; x < static_cast<int16_t>(side); ++x) {
            const bool lake = x >= lake_west && x <= lake_east && y >= lake_north && y <= lake_south;
            SetGround(x, y, lake ? water : meadow);
            SetNodeHeight(x, y, ground_height);
            SetNodeOwnership(x, y, nobody);
        }
    }
    const uint16_t species = FellableTreeSpecies();
    for (const SITE& site : headquarters) {
        for (int d = 0; d < forest_side * forest_side; d += 2) {
            const int x = site.x + forest_dx + d % forest_side;
            const int y = site.y + forest_dy + d / forest_side;
            PlantTree(static_cast<uint16_t>(x), static_cast<uint16_t>(y), species, true);
        }
        for (int d = 0; d < rocks_side * rocks_side; d += 2) {
            const int x = site.x + rocks_dx + d % rocks_side;
            const int y = site.y + rocks_dy + d / rocks_side;
            SetRockAt(static_cast<uint16_t>(x), static_cast<uint16_t>(y), 0, rock_amount);
        }
    }
    UpdateBuildQualityAll();
    BuildRegionTable();
    std::memcpy(map.regions, REGION_TABLE, sizeof map.regions);
    WriteWorldFile(path, map);
}

BUSY_WORLD::BUSY_WORLD()
{
    WriteBusyMap(map_name);
    container = StartFreeGame(map_name, busy_map::players, programs);
    script_ = new ECONOMY_SCRIPT(*container->world);
    for (uint8_t player = 0; player < busy_map::players; ++player) {
        uint8_t* parameters = PLAYER_STATISTICS[player].parameters;
        parameters[parameter_attack_percentage] = all;
        for (uint8_t level = 0; level < occupancy_levels; ++level)
            parameters[parameter_first_occupancy + level] = all;
    }
    ok = true;
    for (const busy_map::SITE& site : busy_map::headquarters) {
        ok = ok && container->world->PlaceBuilding(site.x, site.y, building_type::headquarters, site.player) !=
                       BUILDING_POOL::none;
    }
}

BUSY_WORLD::~BUSY_WORLD()
{
    delete script_;
    EndFreeGame(container, programs);
}

std::span<const PLAN_STEP> BUSY_WORLD::PlanOf(uint8_t player)
{
    if (IsLakePlayer(player))
        return lake_plan;
    return land_plan;
}

bool BUSY_WORLD::PlanDone(uint8_t player) const
{
    return script_->PlanPosition(player) >= static_cast<int>(PlanOf(player).size());
}

void BUSY_WORLD::Run(uint32_t steps)
{
    for (uint32_t i = 0; i < steps; ++i) {
        Turn();
        const uint16_t flying = container->projectiles->GetCount();
        container->world->Tick(1);
        const uint16_t now = container->projectiles->GetCount();
        stones_thrown += now > flying ? now - flying : 0;
        ++steps_;
    }
}

// The schedule's work before the step: at most one building per player
// and turn until the plans end, the shipyards' buttons, and the attacks.
void BUSY_WORLD::Turn()
{
    if (steps_ < plans_end && steps_ % grow_every == 0) {
        for (uint8_t player = 0; player < busy_map::players; ++player)
            script_->Grow(player, PlanOf(player));
    }
    if (steps_ % grow_every == 0)
        TendShipyards();
    if (steps_ >= attacks_from && steps_ % attack_every == 0) {
        for (uint8_t player = 0; player < busy_map::players; ++player) {
            const uint8_t sent = script_->Attack(player);
            attacks += sent != 0 ? 1 : 0;
            soldiers_sent += sent;
        }
    }
}

// A player switches a finished shipyard from boats to ships in its window,
// and stops it there once the player has enough ships; the world has no
// operation of its own for either button.
void BUSY_WORLD::TendShipyards() const
{
    WORLD& world = *container->world;
    uint8_t ships_of[busy_map::players] = {};
    for (uint32_t i = 0; i < world.ships->GetCapacity(); ++i) {
        const auto index = static_cast<uint16_t>(i);
        if (world.ships->IsInUse(index) && world.ships->GetRecord(index)->owner < busy_map::players)
            ++ships_of[world.ships->GetRecord(index)->owner];
    }
    BUILDING_POOL& buildings = *world.buildings;
    for (uint32_t i = 0; i < buildings.GetCapacity(); ++i) {
        const auto index = static_cast<uint16_t>(i);
        if (!buildings.IsInUse(index))
            continue;
        BUILDING& building = *buildings.GetRecord(index);
        if (building.type != shipyard || (building.state & building_state::complete) == 0)
            continue;
        building.mode = shipyard_ships_mode;
        const uint8_t owner = building.GetOwner();
        if (owner < busy_map::players && ships_of[owner] >= ships_wanted)
            building.state |= building_state::stopped;
    }
}
