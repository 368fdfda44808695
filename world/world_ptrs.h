// The process-wide pointers to the world and every record table, set when
// the world publishes its tables and cleared when it lets them go. Code
// outside the world reaches the tables only through these.
#pragma once

#include <cstdint>

#include "world/missions/trigger_pool.h"

class WORLD;
class FLAG_POOL;
class ROAD_TABLE;
class WARE_POOL;
class FIGURE_POOL;
class REQUEST_POOL;
class BUILDING_POOL;
class STORE_POOL;
class HARBOUR_POOL;
class TRIGGER_POOL;
class ANIMCURSOR_POOL;
class GARRISON_POOL;
class FIGHT_POOL;
class SHIP_POOL;
class ROUTE_POOL;
class ROUTESEARCH;
class PLAYER_SETTINGS;
class PROJECTILE_POOL;
struct BUILDING_TYPE;

struct WORLD_POINTERS {
    WORLD* world = nullptr;
    FLAG_POOL* flags = nullptr;
    uint8_t* flag_marks = nullptr;  // one mark byte per flag; the flag table refreshes it when they move
    ROAD_TABLE* roads = nullptr;
    WARE_POOL* wares = nullptr;
    FIGURE_POOL* figures = nullptr;
    REQUEST_POOL* requests = nullptr;
    BUILDING_POOL* buildings = nullptr;
    STORE_POOL* stores = nullptr;
    HARBOUR_POOL* harbours = nullptr;
    TRIGGER_POOL* triggers = nullptr;
    ANIMCURSOR_POOL* anim_cursors = nullptr;
    GARRISON_POOL* garrisons = nullptr;
    FIGHT_POOL* fights = nullptr;
    SHIP_POOL* ships = nullptr;
    ROUTE_POOL* routes = nullptr;
    ROUTESEARCH* route_search = nullptr;
    PLAYER_SETTINGS* settings = nullptr;
    const BUILDING_TYPE* building_types = nullptr;  // constant table, not owned
};

extern WORLD_POINTERS WORLD_PTRS;

// The triggers that the mission watches; emptied for a new world and saved
// with it.
extern ACTIVE_TRIGGER_SLOTS ACTIVE_TRIGGERS;

// The projectile array of the running game, owned by the game's resources
// and saved with the world (its capacity is not stored); null while there is
// none, which saves and loads no projectile.
extern PROJECTILE_POOL* CURRENT_PROJECTILES;
