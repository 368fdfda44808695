// Creating, publishing and destroying the world's tables, and the world's
// registration with the class registry.
#include "world/world.h"

#include "world/economy/anim_program.h"
#include "world/map/map_object_ageing.h"
#include "world/map/map_pos.h"
#include "world/missions/trigger_pool.h"
#include "world/players/player_stats.h"
#include "world/pools/anim_cursor_pool.h"
#include "world/pools/building_pool.h"
#include "world/pools/fight_pool.h"
#include "world/figures/figure_pool.h"
#include "world/pools/garrison_pool.h"
#include "world/pools/harbour_pool.h"
#include "world/pools/player_settings.h"
#include "world/pools/request_pool.h"
#include "world/pools/ship_pool.h"
#include "world/pools/store_pool.h"
#include "world/pools/ware_pool.h"
#include "world/territory/territory_init.h"
#include "world/transport/flag_pool.h"
#include "world/transport/road_table.h"
#include "world/transport/route_pool.h"
#include "world/transport/route_search.h"
#include "world/world_step.h"
#include "world/world_values.h"

namespace {

// A new world starts here, so its first step runs at phase 2.
constexpr uint16_t NEW_WORLD_PHASE = 1;

// Static, so the record outlives the call that hands it to the registry.
CLASS_RECORD WORLD_CLASS;

}  // namespace

WORLD::WORLD(uint16_t flag_capacity, uint16_t road_capacity, uint16_t width, uint16_t height)
{
    // Nulls every table pointer first, so that Done can run on a half-made set.
    Init();
    try {
        CreatePools(flag_capacity, road_capacity, width, height);
    } catch (...) {
        // C++ runs no destructor for an object whose constructor throws, so the tables made so far
        // must be released here.
        Done();
        throw;
    }
}

void WORLD::CreatePools(uint16_t flag_capacity, uint16_t road_capacity, uint16_t width, uint16_t height)
{
    SetMapSize(width, height);
    // Overwrites the table pointers without deleting anything, so a world that already has tables
    // must go through Done first.
    CreateTables(flag_capacity, road_capacity);
    InitPlayerStats();
    InitTerritory();
    ACTIVE_TRIGGERS.Clear();
    // Comes after CreateTables, because it copies the pointers as they are at that moment.
    PublishPools();
    FIGURE_SPEED_ROTOR = 0;
    WORLD_PHASE = NEW_WORLD_PHASE;
    ResetMapAgeing();
}

void WORLD::CreateTables(uint16_t flag_capacity, uint16_t road_capacity)
{
    // Each table is stored as soon as it exists. If a later one throws, the rest are still null
    // and Done deletes just those that were made.
    flags = new FLAG_POOL(flag_capacity);
    roads = new ROAD_TABLE(road_capacity);
    wares = new WARE_POOL();
    figures = new FIGURE_POOL();
    requests = new REQUEST_POOL();
    buildings = new BUILDING_POOL();
    stores = new STORE_POOL();
    harbours = new HARBOUR_POOL();
    triggers = new TRIGGER_POOL();
    garrisons = new GARRISON_POOL();
    routes = new ROUTE_POOL();
    route_search = new ROUTESEARCH();
    settings = new PLAYER_SETTINGS();
    fights = new FIGHT_POOL();
    ships = new SHIP_POOL();
    anim_cursors = new ANIMCURSOR_POOL();
}

void WORLD::Init()
{
    flags = nullptr;
    roads = nullptr;
    wares = nullptr;
    figures = nullptr;
    requests = nullptr;
    buildings = nullptr;
    stores = nullptr;
    harbours = nullptr;
    triggers = nullptr;
    anim_cursors = nullptr;
    garrisons = nullptr;
    fights = nullptr;
    ships = nullptr;
    routes = nullptr;
    settings = nullptr;
    route_search = nullptr;
    // Init thus touches shared state too: making a second world, even an empty one, unpublishes
    // the first.
    ClearGlobals();
}

void WORLD::Done()
{
    // The pointers are nulled as they are deleted, so the destructor may follow an earlier Done
    // without deleting twice.
    DeleteAndClear(ships);
    DeleteAndClear(fights);
    DeleteAndClear(settings);
    DeleteAndClear(route_search);
    DeleteAndClear(garrisons);
    DeleteAndClear(routes);
    DeleteAndClear(stores);
    DeleteAndClear(harbours);
    DeleteAndClear(triggers);
    DeleteAndClear(buildings);
    DeleteAndClear(requests);
    DeleteAndClear(figures);
    DeleteAndClear(wares);
    DeleteAndClear(roads);
    DeleteAndClear(flags);
    DeleteAndClear(anim_cursors);
    // Comes last, so the map size and WORLD_PTRS are still set while the tables are being
    // destroyed.
    ClearGlobals();
}

void WORLD::ClearGlobals()
{
    SetMapSize(0, 0);
    WORLD_PTRS = WORLD_POINTERS{};
}

void WORLD::PublishPools()
{
    // These are plain copies. Whoever replaces a table afterwards has to publish again, or the
    // rest of the game keeps the old address.
    WORLD_PTRS.world = this;
    WORLD_PTRS.flags = flags;
    // The marks belong to the flag table, so a world without tables publishes null here instead of
    // calling through a null pointer.
    WORLD_PTRS.flag_marks = flags == nullptr ? nullptr : flags->GetMarks();
    WORLD_PTRS.roads = roads;
    WORLD_PTRS.wares = wares;
    WORLD_PTRS.figures = figures;
    WORLD_PTRS.requests = requests;
    WORLD_PTRS.buildings = buildings;
    WORLD_PTRS.stores = stores;
    WORLD_PTRS.harbours = harbours;
    WORLD_PTRS.triggers = triggers;
    WORLD_PTRS.anim_cursors = anim_cursors;
    WORLD_PTRS.garrisons = garrisons;
    WORLD_PTRS.fights = fights;
    WORLD_PTRS.ships = ships;
    WORLD_PTRS.routes = routes;
    WORLD_PTRS.route_search = route_search;
    WORLD_PTRS.settings = settings;
    WORLD_PTRS.building_types = building_types;
}

void WORLD::Tick(uint16_t steps)
{
    // RunWorldStep is not told which world to advance, so this world should be the published one.
    // With 0 steps nothing happens.
    for (uint16_t i = 0; i < steps; ++i)
        RunWorldStep();
}

void RegisterWorldClasses()
{
    // The registry gets a function that makes an empty WORLD and loads it from a stream, so a
    // saved world needs no CreatePools call.
    RegisterClass(WORLD_CLASS, class_id_world, CreateAndLoad<WORLD>);
    RegisterAnimProgramClass();
}
