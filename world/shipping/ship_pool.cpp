// Launching ships and finding a player's ships in the ship table.
#include "world/pools/ship_pool.h"

#include "engine/gfx/map_layers.h"
#include "world/figures/figure_pool.h"
#include "world/map/map_node.h"
#include "world/map/region_table.h"
#include "world/players/player_stats.h"
#include "world/shipping/ship_course.h"
#include "world/shipping/shipping.h"
#include "world/transport/route_pool.h"
#include "world/world_ptrs.h"

namespace {

constexpr uint16_t none = 0xFFFF;
constexpr uint8_t max_player = 7;

// The water region beside (x, y): the first neighbour, from the north-west
// round, on a region of water.
uint8_t WaterRegionBeside(uint16_t x, uint16_t y)
{
    // Step 0 gives direction 5, and the later steps give 0, 1, 2, 3 and 4. The order matters when
    // the node touches two water regions: the one met first becomes the region the ship sails.
    const MAP_NODE centre{static_cast<int16_t>(x), static_cast<int16_t>(y)};
    for (int step = 0; step < DIRECTION_COUNT; ++step) {
        const int direction = (step + 5) % DIRECTION_COUNT;
        const MAP_NODE n = NeighbourNode(centre, direction);
        const uint8_t region = GetNodeRegion(n.x, n.y);
        // Both bounds come before the table read, so a neighbour without a region is passed over
        // instead of indexing REGION_TABLE out of range.
        if (region < REGION_NONE && region < REGION_COUNT &&
            REGION_TABLE[region].kind == static_cast<uint8_t>(RegionKind::Water))
            return region;
    }
    return REGION_NONE;
}

}  // namespace

uint16_t LaunchShip(uint16_t x, uint16_t y, uint8_t owner)
{
    SHIP_POOL* ships = WORLD_PTRS.ships;
    FIGURE_POOL* figures = WORLD_PTRS.figures;
    if (ships == nullptr || figures == nullptr || owner > max_player || x >= MAP_LAYERS.width ||
        y >= MAP_LAYERS.height)
        return none;
    // The region is looked up before anything is created, so a refusal here has nothing to undo.
    const uint8_t region = WaterRegionBeside(x, y);
    if (region == REGION_NONE)
        return none;
    uint16_t index = ships->CreateRecord();
    if (index == none)
        return none;
    const uint16_t figure = figures->Create();
    if (figure == none) {
        // The ship record already exists and must go back, or a ship without a figure would stay
        // in the table.
        ships->FreeRecord(index);
        return none;
    }
    SHIP& ship = *ships->GetRecord(index);
    ship = SHIP{};
    ship.state_mode = SHIP::state_idle | SHIP::mode_service;
    ship.owner = owner;
    ship.figure = figure;
    // This field and the route need 0xFFFF after the reset, because 0 is a valid index and would
    // tie the new ship to harbour 0 or route 0.
    ship.harbour_or_x = none;
    ship.route = none;
    ship.water_region = region;
    // The statistics block is packed: its counter is copied, never bound.
    const auto number = static_cast<uint16_t>(PLAYER_STATISTICS[owner].ship_counter + 1);
    PLAYER_STATISTICS[owner].ship_counter = number;
    ship.number = number;

    FIGURE& record = *figures->GetRecord(figure);
    record = FIGURE{};
    record.owner_kind = FIGURE::ownerless;
    record.job = FIGURE::ship;
    record.SetByte(ship_figure::owner, owner);
    // Ship and figure refer to each other: ship.figure leads ShipNode to the position, and this
    // word leads ShipStep back to the ship.
    record.SetWord(ship_figure::ship, index);
    figures->PutOnCell(figure, x, y);
    return figure;
}

uint16_t SHIP_POOL::FirstOfPlayer(uint8_t player) const
{
    for (uint32_t i = 0; i < GetCapacity(); ++i) {
        const auto index = static_cast<uint16_t>(i);
        if (IsInUse(index) && GetRecord(index)->owner == player)
            return index;
    }
    return none;
}

uint16_t SHIP_POOL::LastOfPlayer(uint8_t player) const
{
    // The index is lowered between test and body, so the scan runs from capacity - 1 down to 0 and
    // an empty table gives none.
    for (uint32_t i = GetCapacity(); i-- > 0;) {
        const auto index = static_cast<uint16_t>(i);
        if (IsInUse(index) && GetRecord(index)->owner == player)
            return index;
    }
    return none;
}

// Does not wrap round: with a player's ships at 2, 5 and 9, the one after 5 is 9 and the one after
// 9 is 9 again. A caller recognises the end by getting its own index back.
uint16_t SHIP_POOL::NextOfPlayer(uint16_t ship) const
{
    if (!IsInUse(ship))
        return ship;
    const uint8_t owner = GetRecord(ship)->owner;
    for (uint32_t i = ship + 1U; i < GetCapacity(); ++i) {
        const auto index = static_cast<uint16_t>(i);
        if (IsInUse(index) && GetRecord(index)->owner == owner)
            return index;
    }
    return ship;
}

uint16_t SHIP_POOL::PrevOfPlayer(uint16_t ship) const
{
    if (!IsInUse(ship))
        return ship;
    const uint8_t owner = GetRecord(ship)->owner;
    for (uint32_t i = ship; i-- > 0;) {
        const auto index = static_cast<uint16_t>(i);
        if (IsInUse(index) && GetRecord(index)->owner == owner)
            return index;
    }
    return ship;
}

void SHIP_POOL::Stop(uint16_t ship)
{
    if (!IsInUse(ship) || GetRecord(ship)->GetMode() != SHIP::mode_expedition)
        return;
    SHIP& record = *GetRecord(ship);
    if (record.GetState() == SHIP::state_sailing)
        FreeShipRoute(record);
    record.SetMode(SHIP::mode_service);
    // An expedition keeps the column of its target in this field. Left in place, column 37 would
    // be read as harbour 37 once the ship is in service.
    record.harbour_or_x = none;
    record.SetState(SHIP::state_idle);
}

void SHIP_POOL::ForgetHarbour(uint16_t harbour)
{
    for (uint32_t i = 0; i < GetCapacity(); ++i) {
        const auto index = static_cast<uint16_t>(i);
        if (!IsInUse(index))
            continue;
        SHIP& ship = *GetRecord(index);
        // The mode is tested first because the field is a harbour index only outside an
        // expedition; a ship bound for column 5 must not be stopped when harbour 5 goes.
        if (ship.GetMode() != SHIP::mode_service || ship.harbour_or_x != harbour)
            continue;
        ship.harbour_or_x = none;
        ship.SetState(SHIP::state_idle);
        FreeShipRoute(ship);
    }
}

bool SHIP_POOL::LinksSound(const uint8_t* records, uint32_t capacity) const
{
    // The buffer must hold at least capacity records in the layout of SHIP. Unused records are
    // skipped, and the first used one with a value out of range ends the check.
    const auto* ships = reinterpret_cast<const SHIP*>(records);
    for (uint32_t i = 0; i < capacity; ++i) {
        const SHIP& ship = ships[i];
        if (!ship.IsUsed())
            continue;
        const uint8_t state = ship.GetState();
        const uint8_t mode = ship.GetMode();
        if (ship.owner > max_player || (state != SHIP::state_sailing && state != SHIP::state_idle) ||
            (mode != SHIP::mode_service && mode != SHIP::mode_expedition && mode != SHIP::mode_exploring) ||
            ship.water_region >= REGION_COUNT)
            return false;
    }
    return true;
}
