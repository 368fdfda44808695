// The behaviour of a ship's figure: idle at a harbour it waits for cargo or
// looks for a harbour, sailing it follows its route, and on arrival it
// unloads, loads, explores the coast or reports an expedition's landfall.
#include "engine/gfx/map_layers.h"
#include "world/figures/figure_pool.h"
#include "world/figures/figure_step.h"
#include "world/map/map_node.h"
#include "world/economy/work_area.h"
#include "world/messages/message_system.h"
#include "world/pools/harbour_pool.h"
#include "world/pools/ship_pool.h"
#include "world/pools/store_pool.h"
#include "world/shipping/ship_course.h"
#include "world/shipping/shipping.h"
#include "world/territory/exploration.h"
#include "world/territory/node_territory.h"
#include "world/transport/grid_search.h"
#include "world/transport/route_pool.h"
#include "world/hooks/ui_hooks.h"
#include "world/world_ptrs.h"
#include "world/world_values.h"

namespace {

constexpr uint16_t none = 0xFFFF;
constexpr uint32_t harbour_search_period = 120;
constexpr uint32_t cargo_check_period = 30;
constexpr int landfall_reveal = 6;
constexpr uint8_t landfall_redraw = 7;
constexpr int sailing_reveal = 3;
constexpr uint8_t sailing_redraw = 4;
constexpr uint8_t message_expedition_ready = 19;
constexpr uint8_t message_landfall = 20;
// Both triangles of a node have to be visible before it counts as seen.
constexpr uint8_t seen_node = visibility::triangle_a | visibility::triangle_b;

// Step test for FindGridPath: the node under test is the one MAP_CURSOR stands on, and the context
// points to the number of the ship's water region. 1 lets the path through, 0 blocks it.
uint8_t IsShipWater(void* context)
{
    return GetNodeRegion(MAP_CURSOR.x, MAP_CURSOR.y) == *static_cast<const uint8_t*>(context) ? 1 : 0;
}

bool FindShipPath(const SHIP& ship, uint16_t x, uint16_t y, GRID_PATH& path)
{
    uint16_t from_x = 0;
    uint16_t from_y = 0;
    if (!ShipNode(ship, from_x, from_y))
        return false;
    // The search takes its context as a plain void pointer, so it gets a local copy rather than a
    // pointer into the const ship; the copy lives as long as the call.
    uint8_t region = ship.water_region;
    return FindGridPath(from_x, from_y, x, y, &IsShipWater, &region, ship_figure::path_steps, path, false);
}

// Leaves the ship empty in every case. The counts are added to what the store already has; without
// a store they are cleared all the same. The two totals go to 0 together with the counts they sum
// up.
void UnloadIntoHarbour(SHIP& ship, HARBOUR& harbour)
{
    STORE* store = harbour.GetStore();
    for (int ware = 0; ware < 31; ++ware) {
        if (store != nullptr)
            store->ware_counts[ware] = static_cast<uint16_t>(store->ware_counts[ware] + ship.ware_counts[ware]);
        ship.ware_counts[ware] = 0;
    }
    for (int job = 0; job < 30; ++job) {
        if (store != nullptr)
            store->job_counts[job] = static_cast<uint16_t>(store->job_counts[job] + ship.job_counts[job]);
        ship.job_counts[job] = 0;
    }
    ship.ware_total = 0;
    ship.figure_total = 0;
}

bool IsAt(const SHIP& ship, uint16_t x, uint16_t y)
{
    uint16_t at_x = 0;
    uint16_t at_y = 0;
    return ShipNode(ship, at_x, at_y) && at_x == x && at_y == y;
}

void ExploreCoast(SHIP& ship)
{
    uint16_t x = 0;
    uint16_t y = 0;
    if (!ShipNode(ship, x, y))
        return;
    // MAP_CURSOR is both input and output here: the search starts from the ship's node and leaves
    // the cursor on the node it found, which becomes the target below.
    MAP_CURSOR.Set(x, y);
    WORK_AREA_QUERY query{};
    query.region = ship.water_region;
    if (!SearchWorkArea(work_area::ship_region, query))
        return;
    // The mode changes only once a route exists. Otherwise the ship remains idle in service and
    // keeps its harbour.
    if (SailTo(ship, static_cast<uint16_t>(MAP_CURSOR.x), static_cast<uint16_t>(MAP_CURSOR.y)))
        ship.SetMode(SHIP::mode_exploring);
}

void ShipIdle(uint16_t index)
{
    SHIP& ship = *WORLD_PTRS.ships->GetRecord(index);
    HARBOUR_POOL* harbours = WORLD_PTRS.harbours;
    if (harbours == nullptr)
        return;
    // Covers a ship that never had a harbour as well as one whose harbour has gone; the stale
    // index is dropped before a new search.
    if (!harbours->IsInUse(ship.harbour_or_x)) {
        ship.harbour_or_x = none;
        if (GAME_TIME % harbour_search_period != 0)
            return;
        const uint16_t harbour = harbours->FindHarbourOnWater(ship.owner, ship.water_region);
        if (harbour == none)
            return;
        uint16_t x = 0;
        uint16_t y = 0;
        harbours->HarbourWaterNode(harbour, ship.water_region, x, y);
        if (IsAt(ship, x, y)) {
            ship.harbour_or_x = harbour;
            UnloadIntoHarbour(ship, *harbours->GetRecord(harbour));
        } else if (SailTo(ship, x, y)) {
            // The harbour is noted only when a path to it was found, so an unreachable one does
            // not bind the ship and the search is repeated 120 time units later.
            ship.harbour_or_x = harbour;
        }
        return;
    }
    // Adding the index spreads the checks over time: ship 0 looks at times 30 and 60, ship 7 at 23
    // and 53. The test comes first because it spares the search for a destination in the other
    // steps.
    if ((index + GAME_TIME) % cargo_check_period != 0 ||
        harbours->ChooseShipDestination(ship.harbour_or_x, ship.water_region) == none)
        return;
    uint16_t x = 0;
    uint16_t y = 0;
    harbours->HarbourWaterNode(ship.harbour_or_x, ship.water_region, x, y);
    // After exploring, the ship may lie far from its harbour, so it has to sail back before it can
    // load; ShipIdle then finds it in place at a later check.
    if (IsAt(ship, x, y))
        ShipArrive(index);
    else
        SailTo(ship, x, y);
}

// The expedition has reached its target: the owner sees the coast around it
// and learns where harbours may be founded.
void ExpeditionLandfall(uint16_t index, uint16_t x, uint16_t y)
{
    SHIP& ship = *WORLD_PTRS.ships->GetRecord(index);
    RevealAround(x, y, ship.owner, landfall_reveal);
    WORLD_UI.redraw_node(static_cast<int16_t>(x), static_cast<int16_t>(y), landfall_redraw);
    // Direction 255 only notes where sites are; the ship's target is left for a later order to
    // choose.
    ExpeditionScan(index, 255);
    ship.stopped_unowned = GetNodeOwner(x, y) == territory::nobody ? 1 : 0;
    PostPlayerMessageAt(message_landfall, ship.owner, static_cast<int16_t>(x), static_cast<int16_t>(y), index);
}

// The mode decides what harbour_or_x means: a harbour index in service, the target's column on an
// expedition. An exploring ship has its target only in its route, so losing the route means losing
// the target.
bool TargetPoint(const SHIP& ship, uint16_t& x, uint16_t& y)
{
    switch (ship.GetMode()) {
    case SHIP::mode_service:
        if (WORLD_PTRS.harbours == nullptr || !WORLD_PTRS.harbours->IsInUse(ship.harbour_or_x))
            return false;
        WORLD_PTRS.harbours->HarbourWaterNode(ship.harbour_or_x, ship.water_region, x, y);
        return true;
    case SHIP::mode_expedition:
        x = ship.harbour_or_x;
        y = ship.target_y;
        return x < MAP_LAYERS.width && y < MAP_LAYERS.height;
    default:
        if (WORLD_PTRS.routes == nullptr || !WORLD_PTRS.routes->IsInUse(ship.route))
            return false;
        WORLD_PTRS.routes->GetTarget(ship.route, x, y);
        return true;
    }
}

// The next direction of the route; a finished route is replaced by a new
// path to the target. 255 when there is no way on.
uint8_t NextDirection(SHIP& ship, uint16_t x, uint16_t y)
{
    // The caller must have checked that the route pool exists. The target arrives by value, so it
    // outlives the old route, which SailTo frees even when the target was read from it.
    ROUTE_POOL* routes = WORLD_PTRS.routes;
    if (routes->IsInUse(ship.route)) {
        const uint8_t direction = routes->GetRecord(ship.route)->NextDirection();
        if (direction != ROUTE::finished)
            return direction;
    }
    if (!SailTo(ship, x, y))
        return 255;
    const uint8_t direction = routes->GetRecord(ship.route)->NextDirection();
    // A new route that is finished at once also counts as no way on, so there is one new path at
    // most per call.
    return direction == ROUTE::finished ? 255 : direction;
}

void Sail(uint16_t index)
{
    SHIP& ship = *WORLD_PTRS.ships->GetRecord(index);
    uint16_t x = 0;
    uint16_t y = 0;
    if (!TargetPoint(ship, x, y) || WORLD_PTRS.routes == nullptr) {
        ship.SetState(SHIP::state_idle);
        FreeShipRoute(ship);
        return;
    }
    if (CURRENT_FIGURE.x == x && CURRENT_FIGURE.y == y) {
        // The state and route are cleared before the arrival is handled, because ShipArrive may
        // call SailTo. In the other order the new route would be freed again and the ship left
        // idle.
        ship.SetState(SHIP::state_idle);
        FreeShipRoute(ship);
        if (ship.GetMode() == SHIP::mode_service)
            ShipArrive(index);
        else if (ship.GetMode() == SHIP::mode_expedition)
            ExpeditionLandfall(index, x, y);
        else
            ship.SetMode(SHIP::mode_service);
        return;
    }
    const uint8_t direction = NextDirection(ship, x, y);
    // 255 falls in this range too. The harbour or expedition target is kept, so a ship in service
    // can try again from ShipIdle.
    if (direction >= DIRECTION_COUNT) {
        ship.SetState(SHIP::state_idle);
        FreeShipRoute(ship);
        return;
    }
    const MAP_NODE next =
        NeighbourNode(MAP_NODE{static_cast<int16_t>(CURRENT_FIGURE.x), static_cast<int16_t>(CURRENT_FIGURE.y)},
                      direction);
    // Revealing and redrawing are skipped over known water. A node with just one of its two
    // triangles visible still fails the comparison and is revealed.
    if ((GetTriangleVisibility(next.x, next.y, ship.owner) & seen_node) != seen_node) {
        RevealAround(next.x, next.y, ship.owner, sailing_reveal);
        WORLD_UI.redraw_node(next.x, next.y, sailing_redraw);
    }
    FIGURE_POOL& figures = *WORLD_PTRS.figures;
    // The figure changes cells before it starts walking, so during the walk ShipNode already gives
    // the node it is heading for.
    figures.RemoveFromCell(CURRENT_FIGURE.index);
    figures.PutOnCell(CURRENT_FIGURE.index, static_cast<uint16_t>(next.x), static_cast<uint16_t>(next.y));
    CURRENT_FIGURE.record->StartWalkAtSpeed(direction, ship_figure::speed);
    // CURRENT_FIGURE holds its own copy of position and direction, which must follow the move or
    // the rest of this step would work with the node just left.
    CURRENT_FIGURE.x = static_cast<uint16_t>(next.x);
    CURRENT_FIGURE.y = static_cast<uint16_t>(next.y);
    CURRENT_FIGURE.direction = direction;
}

}  // namespace

bool ShipNode(const SHIP& ship, uint16_t& x, uint16_t& y)
{
    // When this fails, x and y keep the values the caller gave them.
    const FIGURE_POOL* figures = WORLD_PTRS.figures;
    if (figures == nullptr || !figures->IsInUse(ship.figure))
        return false;
    figures->GetPos(*figures->GetRecord(ship.figure), x, y);
    return true;
}

SHIP* ShipWithNode(uint16_t index, uint16_t& x, uint16_t& y)
{
    SHIP_POOL* ships = WORLD_PTRS.ships;
    if (ships == nullptr || !ships->IsInUse(index) || !ShipNode(*ships->GetRecord(index), x, y))
        return nullptr;
    return ships->GetRecord(index);
}

void FreeShipRoute(SHIP& ship)
{
    if (WORLD_PTRS.routes != nullptr)
        WORLD_PTRS.routes->Free(ship.route);
    // The index is cleared at once, since the freed record may be handed to another ship's route.
    ship.route = none;
}

bool SailTo(SHIP& ship, uint16_t x, uint16_t y)
{
    // The old route goes first, so a failed call leaves the ship without one. The state is not
    // touched on failure: a ship that was sailing has to be set idle by the caller, as Sail does.
    FreeShipRoute(ship);
    ROUTE_POOL* routes = WORLD_PTRS.routes;
    if (routes == nullptr)
        return false;
    const uint16_t route = routes->Create();
    if (route == none)
        return false;
    GRID_PATH path{};
    if (!FindShipPath(ship, x, y, path)) {
        uint16_t freed = route;
        // The record was reserved before the search and must go back, or each failed search would
        // use up a route.
        routes->Free(freed);
        return false;
    }
    routes->GetRecord(route)->TakePath(path, x, y);
    ship.route = route;
    ship.SetState(SHIP::state_sailing);
    return true;
}

void ShipArrive(uint16_t index)
{
    SHIP& ship = *WORLD_PTRS.ships->GetRecord(index);
    HARBOUR_POOL* harbours = WORLD_PTRS.harbours;
    const uint16_t harbour = ship.harbour_or_x;
    if (harbours == nullptr || !harbours->IsInUse(harbour))
        return;
    UnloadIntoHarbour(ship, *harbours->GetRecord(harbour));
    // A ready expedition comes before cargo. If TakeExpedition refuses, the ship carries on below
    // with an ordinary voyage.
    if (harbours->GetRecord(harbour)->IsExpeditionReady() && TakeExpedition(index)) {
        uint16_t x = 0;
        uint16_t y = 0;
        ShipNode(ship, x, y);
        PostPlayerMessageAt(message_expedition_ready, ship.owner, static_cast<int16_t>(x), static_cast<int16_t>(y),
                            index);
        return;
    }
    const uint16_t destination = harbours->ChooseShipDestination(harbour, ship.water_region);
    // With nothing to deliver the ship explores but keeps harbour_or_x, so it still belongs to
    // this harbour when it returns to service.
    if (destination == none || destination == harbour) {
        ExploreCoast(ship);
        return;
    }
    // Loading happens while the ship still lies at the old harbour; only then does harbour_or_x
    // turn to the destination, where the next arrival unloads.
    LoadShip(index, harbour, destination);
    ship.harbour_or_x = destination;
    uint16_t x = 0;
    uint16_t y = 0;
    harbours->HarbourWaterNode(destination, ship.water_region, x, y);
    SailTo(ship, x, y);
}

void ShipStep()
{
    FIGURE& figure = *CURRENT_FIGURE.record;
    // Decisions are made only between walks, when the figure stands on a node; until then each
    // step just continues the walk.
    if (figure.IsWalking()) {
        WalkStep();
        return;
    }
    SHIP_POOL* ships = WORLD_PTRS.ships;
    const uint16_t index = figure.GetWord(ship_figure::ship);
    if (ships == nullptr || !ships->IsInUse(index))
        return;
    SHIP& ship = *ships->GetRecord(index);
    // An idle expedition falls through both cases and does nothing: it waits at its landfall for
    // an order.
    if (ship.GetState() == SHIP::state_idle) {
        if (ship.GetMode() == SHIP::mode_service)
            ShipIdle(index);
        else if (ship.GetMode() == SHIP::mode_exploring)
            ship.SetMode(SHIP::mode_service);
        return;
    }
    Sail(index);
}
