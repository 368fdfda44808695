// The world's building operations for players: placing a building with its
// flag (a headquarters on the site it claims, with its start stock) and
// demolishing one.
#include "engine/gfx/map_layers.h"
#include "world/economy/building_types.h"
#include "world/economy/hq_start_stock.h"
#include "world/control/game_control_block.h"
#include "world/map/build_predicates.h"
#include "world/map/build_quality.h"
#include "world/map/map_pos.h"
#include "world/map/node_queries.h"
#include "world/map/road_marks.h"
#include "world/players/player_stats.h"
#include "world/pools/building_pool.h"
#include "world/pools/store_pool.h"
#include "world/territory/node_territory.h"
#include "world/transport/flag_pool.h"
#include "world/hooks/ui_hooks.h"
#include "world/world.h"

namespace {

constexpr uint8_t flag_kind_player = 1;
constexpr int16_t stock_kind_ware = 0;
constexpr int16_t stock_end = -1;

bool OnMap(uint16_t x, uint16_t y)
{
    // The coordinates are unsigned, so the upper edges are the only ones to test.
    return x < MAP_LAYERS.width && y < MAP_LAYERS.height;
}

// How many times the table a new headquarters holds; 0 in a mission.
uint16_t StartStockMultiplier()
{
    switch (GAME_CONTROL.game_mode) {
    case game_mode_campaign:
        return 2;
    case game_mode_free: {
        // Level 0 would give no stock at all and is raised to 1; level 1 gives 2 and level 2 gives
        // 4.
        const uint16_t level_times_two = static_cast<uint16_t>(2 * GAME_CONTROL.starting_stock_level);
        return level_times_two == 0 ? 1 : level_times_two;
    }
    default:
        return 0;
    }
}

// The start stock counts as held, not as produced.
void FillStartStock(uint16_t store, uint8_t player, uint16_t multiplier)
{
    STORE_POOL& stores = *WORLD_PTRS.stores;
    // The end entry alone stops the walk, so the table must keep it last.
    for (const HQ_STOCK_ENTRY* entry = HQ_START_STOCK; entry->kind != stock_end; ++entry) {
        const auto id = static_cast<uint8_t>(entry->id);
        const auto count = static_cast<uint16_t>(entry->count * multiplier);
        for (uint16_t i = 0; i < count; ++i) {
            if (entry->kind == stock_kind_ware)
                stores.AddWare(store, id);
            else
                stores.AddFigure(store, id);
        }
        if (entry->kind == stock_kind_ware) {
            AddPlayerWares(player, id, count);
            // This sets the count to zero after the wares are booked, rather than taking the start
            // stock off it. The bounds keep a player or ware without statistics from indexing past
            // the arrays.
            if (player < STATS_PLAYERS && id < STATS_WARE_KINDS)
                PLAYER_STATISTICS[player].produced_since_sample[id] = 0;
        } else {
            AddPlayerFigures(player, id, count);
        }
    }
}

}  // namespace

// The caller must have put MAP_CURSOR on the building's node, and the cursor is left where the
// walk ends. The one refusal comes before the first node is taken, so a site is claimed whole or
// not at all.
uint16_t WORLD::ClaimHeadquartersSite(uint8_t p)
{
    if (!IsUnclaimedSite(MAP_CURSOR.x, MAP_CURSOR.y))
        return 0;
    for (const uint8_t direction : HQ_CLAIM_WALK) {
        // The owner is set before the step, so the building's node is the first one claimed and
        // the tenth step only moves the cursor on.
        SetNodeOwner(MAP_CURSOR.x, MAP_CURSOR.y, p);
        MAP_CURSOR.Step(direction);
        AddPlayerLand(p, 1);
    }
    return 1;
}

// The tests that change nothing run first; the claim, the flag and the building follow in that
// order. A refusal does not undo earlier steps, so a flag placed here stays when the building
// cannot be created.
uint16_t WORLD::PlaceBuilding(uint16_t x, uint16_t y, uint8_t t, uint8_t p)
{
    const BUILDING_TYPE* row = GetBuildingType(t);
    if (!OnMap(x, y) || row == nullptr || buildings == nullptr)
        return BUILDING_POOL::none;
    if (row->category == building_category::storehouse && !buildings->HasRoomForStore())
        return BUILDING_POOL::none;
    // The site claim cannot be taken back: the table must have room first.
    if (t == building_type::headquarters && buildings->GetCount() >= BUILDING_POOL::maximum_capacity)
        return BUILDING_POOL::none;
    MAP_CURSOR.Set(x, y);
    if (t == building_type::headquarters) {
        if (ClaimHeadquartersSite(p) == 0)
            return BUILDING_POOL::none;
    } else if (!CanBuildSizeClass(row->size_class, x, y)) {
        return BUILDING_POOL::none;
    }
    MAPPOS flag_node(x, y, MAP_LAYERS.width, MAP_LAYERS.height);
    flag_node.Step(DIR_FLAG_OF_BUILDING);
    // A flag already standing on the node is shared; a new one is placed only where there is none.
    uint16_t flag = FlagInUseAt(flag_node.x, flag_node.y);
    if (flag == FLAG::none)
        flag = PlaceFlag(flag_kind_player, static_cast<uint16_t>(flag_node.x), static_cast<uint16_t>(flag_node.y), 0);
    if (flag == FLAG::none)
        return BUILDING_POOL::none;
    const uint16_t building = buildings->Create(flag, t);
    if (building == BUILDING_POOL::none)
        return BUILDING_POOL::none;
    // A multiplier of 0 skips the stock, both for other building types and for a headquarters in a
    // mission.
    const uint16_t multiplier = t == building_type::headquarters ? StartStockMultiplier() : 0;
    if (multiplier != 0)
        FillStartStock(buildings->GetRecord(building)->GetStore(), p, multiplier);
    MarkBuildingDoorStep(x, y);
    UpdateBuildQualityRings(x, y);
    UpdateBuildQualityRings(x, y);
    return building;
}

uint16_t WORLD::DemolishBuildingAt(uint16_t x, uint16_t y)
{
    // A node off the map counts as holding no building, so the map is not read outside its bounds.
    const uint16_t building = OnMap(x, y) ? GetBuildingAt(x, y) : BUILDING_POOL::none;
    if (building == BUILDING_POOL::none || buildings == nullptr || !buildings->IsInUse(building))
        return BUILDING_POOL::none;
    // The windows are closed while the building's record still stands, before it is destroyed.
    WORLD_UI.close_windows_of_object(building);
    buildings->Destroy(building);
    RequestFullRedraw();
    return building;
}
