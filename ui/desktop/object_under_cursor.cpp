// What a left click on the map opens: the window of an own building or
// ship, or the action popup.
#include "ui/desktop/game_desktop.h"
#include "ui/desktop/road_builder.h"
#include "world/economy/building_types.h"
#include "world/figures/figure_pool.h"
#include "world/map/map_pos.h"
#include "world/map/node_queries.h"
#include "world/pools/building_pool.h"
#include "world/pools/ship_pool.h"
#include "world/shipping/shipping.h"
#include "world/territory/node_territory.h"
#include "world/world_ptrs.h"

namespace {

// From the node, steps that visit each of its six neighbours once.
constexpr int neighbour_walk[6] = {3, 5, 0, 1, 2, 3};
// Neighbours that a large building covers besides its own node.
constexpr int large_building_sides[3] = {0, 1, 2};
constexpr uint8_t size_class_large = 4;

uint16_t OwnShipOn(int16_t x, int16_t y, uint8_t player)
{
    const FIGURE_POOL* figures = WORLD_PTRS.figures;
    const SHIP_POOL* ships = WORLD_PTRS.ships;
    uint16_t found = 0xFFFF;
    if (figures == nullptr || ships == nullptr) return found;
    figures->ForEachOnNode(static_cast<uint16_t>(x), static_cast<uint16_t>(y), [&](uint16_t, const FIGURE& figure) {
        if (!figure.IsShip()) return true;
        const uint16_t ship = figure.GetWord(ship_figure::ship);
        if (ships->IsInUse(ship) && ships->GetRecord(ship)->owner == player) {
            found = ship;
            return false;
        }
        return true;
    });
    return found;
}

}  // namespace

uint16_t GAME_DESKTOP::ObjectUnderCursor(uint16_t& object) const
{
    const int16_t x = static_cast<int16_t>(road_builder_->Position().x);
    const int16_t y = static_cast<int16_t>(road_builder_->Position().y);
    object = 0xFFFF;
    const uint16_t building = GetBuildingAt(x, y);
    if (building != 0xFFFF) {
        if (GetNodeOwner(x, y) != player_) return object_class::popup;
        object = building;
        return object_class::building;
    }

    MAPPOS at(x, y, MAP_SIZE.width, MAP_SIZE.height);
    for (int step = 0; step <= 6; ++step) {
        if (step > 0) at.Step(neighbour_walk[step - 1]);
        const uint16_t ship = OwnShipOn(static_cast<int16_t>(at.x), static_cast<int16_t>(at.y), player_);
        if (ship != 0xFFFF) {
            object = ship;
            return object_class::ship;
        }
    }

    if (GetNodeOwner(x, y) != player_) return object_class::popup;
    for (int side : large_building_sides) {
        MAPPOS neighbour(x, y, MAP_SIZE.width, MAP_SIZE.height);
        neighbour.Step(side);
        const uint16_t large = GetBuildingAt(neighbour.x, neighbour.y);
        if (large == 0xFFFF || WORLD_PTRS.buildings == nullptr) continue;
        const BUILDING& record = *WORLD_PTRS.buildings->GetRecord(large);
        // A large building of another player stands beside the border: its
        // window is that player's, not this one's.
        if (BUILDING_TYPES[record.type].size_class != size_class_large) continue;
        if (WORLD_PTRS.buildings->GetOwner(large) != player_) continue;
        object = large;
        return object_class::building;
    }
    return object_class::popup;
}
