// Expeditions: looking for harbour sites along the coast, sailing to one at
// the player's order and founding a harbour there.
#include <array>

#include "engine/gfx/map_layers.h"
#include "world/economy/building_types.h"
#include "world/map/build_predicates.h"
#include "world/map/map_node.h"
#include "world/map/node_queries.h"
#include "world/players/player_stats.h"
#include "world/pools/building_pool.h"
#include "world/pools/ship_pool.h"
#include "world/shipping/ship_course.h"
#include "world/shipping/shipping.h"
#include "world/territory/node_territory.h"
#include "world/territory/territory.h"
#include "world/hooks/ui_hooks.h"
#include "world/world.h"
#include "world/world_ptrs.h"

namespace {

constexpr uint16_t none = 0xFFFF;
constexpr int first_ring = 3;
constexpr int last_ring = 129;
constexpr uint8_t all_directions = 255;
constexpr uint8_t harbour_type = 23;
constexpr uint8_t builder_job = 19;
constexpr int flag_direction = 1;

struct SITE_TARGET {
    bool found = false;
    MAP_NODE node{};
};

// A site: marked for harbours, free for a large building, unowned, and
// with the ship's water on the ring of two steps around it; the ship lands
// on the site's neighbour toward the stretch of that ring where it found
// the water first.
bool SiteTarget(MAP_NODE site, uint8_t region, MAP_NODE& target)
{
    if (!IsHarbourSite(site.x, site.y) || !CanBuildLarge(site.x, site.y) ||
        GetNodeOwner(site.x, site.y) != territory::nobody)
        return false;
    constexpr int radius = 2;
    MAP_NODE n = site;
    for (int i = 0; i < radius; ++i)
        n = NeighbourNode(n, DIR_NORTH_WEST);
    for (int direction = 0; direction < DIRECTION_COUNT; ++direction) {
        for (int i = 0; i < radius; ++i) {
            if (GetNodeRegion(n.x, n.y) == region) {
                target = NeighbourNode(site, (direction + DIR_NORTH_WEST) % DIRECTION_COUNT);
                return true;
            }
            n = NeighbourNode(n, direction);
        }
    }
    return false;
}

// The first site in each of the six sectors, ring by ring outward. A ring
// is walked like every ring (from its north-west corner, eastward first);
// the stretch that starts at its corner in a direction is that direction's
// sector. Nodes beyond an edge of the map are not looked at, however far
// the ring reaches round the wrapping world.
std::array<SITE_TARGET, DIRECTION_COUNT> ScanForSites(uint16_t x, uint16_t y, uint8_t region)
{
    std::array<SITE_TARGET, DIRECTION_COUNT> sites{};
    const int width = MAP_LAYERS.width;
    const int height = MAP_LAYERS.height;
    int found = 0;
    for (int ring = first_ring; ring <= last_ring && found < DIRECTION_COUNT; ++ring) {
        int ux = x;
        int uy = y;
        const auto step = [&ux, &uy](int direction) {
            ux += map_pos_detail::STEP_DX[uy & 1][direction];
            uy += map_pos_detail::STEP_DY[direction];
        };
        for (int i = 0; i < ring; ++i)
            step(DIR_NORTH_WEST);
        for (int direction = 0; direction < DIRECTION_COUNT; ++direction) {
            const int sector = (direction + DIR_NORTH_WEST) % DIRECTION_COUNT;
            for (int i = 0; i < ring; ++i) {
                MAP_NODE target{};
                if (!sites[sector].found && ux >= 0 && ux < width && uy >= 0 && uy < height &&
                    SiteTarget(MAP_NODE{static_cast<int16_t>(ux), static_cast<int16_t>(uy)}, region, target)) {
                    sites[sector] = SITE_TARGET{true, target};
                    ++found;
                }
                step(direction);
            }
        }
    }
    return sites;
}

// Nodes of the harbour's claim that change owner: their owners before.
struct CLAIM {
    std::array<MAP_NODE, 7> nodes{};
    std::array<uint8_t, 7> owners{};
};

void Claim(CLAIM& claim, uint8_t owner)
{
    for (size_t i = 0; i < claim.nodes.size(); ++i) {
        const MAP_NODE n = claim.nodes[i];
        const uint8_t before = GetNodeOwner(n.x, n.y);
        claim.owners[i] = before;
        if (before == owner)
            continue;
        if (before != territory::nobody)
            SubPlayerLand(before, 1);
        SetNodeOwner(n.x, n.y, owner);
        AddPlayerLand(owner, 1);
    }
}

void GiveBack(const CLAIM& claim, uint8_t owner)
{
    for (size_t i = 0; i < claim.nodes.size(); ++i) {
        const MAP_NODE n = claim.nodes[i];
        const uint8_t before = claim.owners[i];
        if (before == owner)
            continue;
        SubPlayerLand(owner, 1);
        SetNodeOwner(n.x, n.y, before);
        if (before != territory::nobody)
            AddPlayerLand(before, 1);
    }
}

// The harbour site beside the ship's node, from the north-west round; false
// when there is none or it is taken or too small.
bool SiteBeside(uint16_t x, uint16_t y, MAP_NODE& site)
{
    const MAP_NODE node{static_cast<int16_t>(x), static_cast<int16_t>(y)};
    for (int step = 0; step < DIRECTION_COUNT; ++step) {
        site = NeighbourNode(node, (step + DIR_NORTH_WEST) % DIRECTION_COUNT);
        if (IsHarbourSite(site.x, site.y))
            return CanBuildLarge(site.x, site.y) && GetNodeOwner(site.x, site.y) == territory::nobody;
    }
    return false;
}

// The harbour and its flag can stand at the site: its flag node holds a
// flag or may take one, and the store table has room.
bool HarbourFits(MAP_NODE site)
{
    const MAP_NODE flag = NeighbourNode(site, flag_direction);
    return (GetFlagAt(flag.x, flag.y) != none || CanPlaceFlagAt(flag.x, flag.y)) &&
           WORLD_PTRS.buildings->HasRoomForStore();
}

// The construction wares the expedition brought are used up by the
// harbour, and its builder goes into it.
void UnloadForHarbour(SHIP& ship)
{
    const BUILDING_TYPE* row = GetBuildingType(harbour_type);
    for (uint8_t ware = 1; ware <= 2 && row != nullptr; ++ware) {
        for (uint8_t unit = 0; unit < row->construction_wares[ware - 1]; ++unit) {
            if (ship.ware_counts[ware] == 0)
                break;
            --ship.ware_counts[ware];
            --ship.ware_total;
            SubPlayerWares(ship.owner, ware, 1);
        }
    }
    if (ship.job_counts[builder_job] > 0) {
        --ship.job_counts[builder_job];
        --ship.figure_total;
    }
}

}  // namespace

bool ExpeditionScan(uint16_t ship_index, uint8_t direction)
{
    uint16_t x = 0;
    uint16_t y = 0;
    SHIP* found = ShipWithNode(ship_index, x, y);
    if (found == nullptr)
        return false;
    SHIP& ship = *found;
    const auto sites = ScanForSites(x, y, ship.water_region);
    if (direction == all_directions) {
        bool any = false;
        for (int d = 0; d < DIRECTION_COUNT; ++d) {
            ship.harbour_sites[d] = sites[d].found ? 1 : 0;
            any = any || sites[d].found;
        }
        return any;
    }
    if (direction >= DIRECTION_COUNT || !sites[direction].found)
        return false;
    ship.harbour_or_x = static_cast<uint16_t>(sites[direction].node.x);
    ship.target_y = static_cast<uint16_t>(sites[direction].node.y);
    return true;
}

bool FoundHarbour(uint16_t ship_index)
{
    BUILDING_POOL* buildings = WORLD_PTRS.buildings;
    uint16_t x = 0;
    uint16_t y = 0;
    SHIP* found = ShipWithNode(ship_index, x, y);
    MAP_NODE site{};
    if (found == nullptr || buildings == nullptr || WORLD_PTRS.world == nullptr || !SiteBeside(x, y, site) ||
        !HarbourFits(site))
        return false;
    SHIP& ship = *found;
    CLAIM claim;
    claim.nodes[0] = site;
    for (int d = 0; d < DIRECTION_COUNT; ++d)
        claim.nodes[d + 1] = NeighbourNode(site, d);
    const uint8_t owner = ship.owner;
    Claim(claim, owner);
    const uint16_t harbour = WORLD_PTRS.world->PlaceBuilding(static_cast<uint16_t>(site.x),
                                                             static_cast<uint16_t>(site.y), harbour_type, owner);
    if (harbour == none) {
        GiveBack(claim, owner);
        return false;
    }
    // The expedition brought what the site needs: it stands at once.
    buildings->DropRequests(harbour);
    SubPlayerSite(owner, harbour_type, 1);
    AddPlayerBuilding(owner, harbour_type, 1);
    buildings->Complete(harbour);
    ClaimTerritory(harbour);
    SetCoreMarks(harbour, false);
    UnloadForHarbour(ship);
    WORLD_UI.redraw_all();
    return true;
}

bool ExpeditionOrder(uint16_t ship_index, uint8_t order)
{
    uint16_t x = 0;
    uint16_t y = 0;
    SHIP* found = ShipWithNode(ship_index, x, y);
    if (found == nullptr || found->GetMode() != SHIP::mode_expedition)
        return false;
    SHIP& ship = *found;
    if (order == ship_order::found_harbour) {
        if (GetNodeOwner(x, y) != territory::nobody || !FoundHarbour(ship_index))
            return false;
        FreeShipRoute(ship);
        ship.SetState(SHIP::state_idle);
        ship.SetMode(SHIP::mode_service);
        ship.harbour_or_x = none;
        return true;
    }
    if (order >= DIRECTION_COUNT || !ExpeditionScan(ship_index, order))
        return false;
    return SailTo(ship, ship.harbour_or_x, ship.target_y);
}
