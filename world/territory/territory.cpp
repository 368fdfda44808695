// Claiming and losing land, and the influence step that both build on.
#include "world/territory/territory.h"

#include <algorithm>
#include <array>
#include <vector>

#include "engine/gfx/map_layers.h"
#include "world/economy/building_types.h"
#include "world/map/map_node.h"
#include "world/map/map_pos.h"
#include "world/map/node_queries.h"
#include "world/map/road_marks.h"
#include "world/messages/message_system.h"
#include "world/players/player_stats.h"
#include "world/pools/building_pool.h"
#include "world/territory/exploration.h"
#include "world/territory/node_territory.h"
#include "world/transport/flag_pool.h"
#include "world/hooks/ui_hooks.h"
#include "world/world.h"
#include "world/world_values.h"

namespace {

// Turns buildings into owned land: influence seeded at a building's node spreads ring by ring, and
// the owner of each node follows it. ClaimTerritory spreads from one building, while TerritoryLoss
// and TerritoryCapture first clear land, list what stands there, respread from the buildings
// nearby and then remove what ended up outside. The spread reads its start node from MAP_CURSOR
// and counts net wins in GAINS, which must be zeroed before a spread and handed to ApplyGains
// after it. Borders have to be redrawn before removal, because the removal test reads the border
// bit.
constexpr uint8_t LAND_LOST_MESSAGE = 22;
constexpr uint16_t OCCUPIED = 0x0010;
// From the building's node (taken first): the nodes its site covers.
constexpr int SITE_WALK[] = {DIR_NORTH_WEST, DIR_EAST,       DIR_SOUTH_EAST, DIR_SOUTH_EAST, DIR_SOUTH_WEST,
                             DIR_WEST,       DIR_NORTH_EAST, DIR_WEST,       DIR_NORTH_WEST};
// Rings beyond a lost building's radius that may hold buildings whose land
// reaches into it, and that the borders are redrawn over.
constexpr int SURVIVOR_RINGS = 14;
constexpr int BORDER_RINGS = 15;
// From a captured building's node: the nodes where a flag is removed with
// its building, each visited after its step.
constexpr int CAPTURE_FLAG_WALK[] = {DIR_SOUTH_WEST, DIR_NORTH_WEST, DIR_NORTH_WEST, DIR_NORTH_EAST,
                                     DIR_SOUTH_EAST, DIR_NORTH_EAST, DIR_SOUTH_EAST};
// The land a capture moves with the site: its nodes but the centre.
constexpr uint32_t CAPTURED_SITE_LAND = 9;
// Rings beyond a captured building's radius whose flags, buildings and roads
// are checked once the land is rebuilt.
constexpr int CAPTURE_LIST_RINGS = 2;
// The players whose land areas a territory operation counts.
constexpr int COUNTED_PLAYERS = 7;

// Net nodes won or lost per owner since the last fill(0). Land taken from nobody credits the taker
// without debiting entry 7, and ApplyGains reads just entries 0 to 6.
std::array<int16_t, 8> GAINS{};

// Neighbour orders of the influence step.
constexpr int SPREAD_ORDER[DIRECTION_COUNT] = {DIR_NORTH_WEST, DIR_NORTH_EAST, DIR_EAST,
                                               DIR_SOUTH_EAST, DIR_SOUTH_WEST, DIR_WEST};
constexpr int CLEAR_ORDER[DIRECTION_COUNT] = {DIR_NORTH_EAST, DIR_EAST, DIR_SOUTH_EAST,
                                              DIR_SOUTH_WEST, DIR_WEST, DIR_NORTH_WEST};

MAPPOS PosOnPublishedMap(int x, int y)
{
    return MAPPOS(x, y, MAP_LAYERS.width, MAP_LAYERS.height);
}

// The neighbour in direction d, or false when it lies across the seam.
bool NeighbourThisSide(const MAPPOS& from, int d, MAPPOS& neighbour)
{
    // The start position must have both parities at 0, or the test below would misjudge the step.
    // The neighbour is overwritten even when the result is false.
    neighbour = from;
    neighbour.StepToggleWrap(d);
    return neighbour.x_wrap_parity == 0 && neighbour.y_wrap_parity == 0;
}

const BUILDING_TYPE* TypeOf(const BUILDING& building)
{
    return GetBuildingType(building.type);
}

// Reads the owner from the building's flag, not from the land under it; during a capture the two
// can differ.
uint8_t OwnerOf(const BUILDING& building)
{
    return WORLD_PTRS.flags->GetRecord(building.flag)->owner;
}

// Headquarters hold land whatever their state; a military building does so only with the OCCUPIED
// bit set.
bool HoldsLand(const BUILDING& building)
{
    const BUILDING_TYPE* type = TypeOf(building);
    if (type == nullptr)
        return false;
    return building.type == building_type::headquarters ||
           (type->category == building_category::military && (building.state & OCCUPIED) != 0);
}

// The walk covers ten different nodes: the building's node, the one south-east of it and the
// neighbours of both (7 + 7 - 4 shared). The visitor is a plain function pointer and cannot
// capture, so its argument travels in value.
void ForEachSiteNode(int x, int y, void (*visit)(int x, int y, uint8_t value), uint8_t value)
{
    MAPPOS pos = PosOnPublishedMap(x, y);
    visit(pos.x, pos.y, value);
    for (const int d : SITE_WALK) {
        pos.Step(d);
        visit(pos.x, pos.y, value);
    }
}

// Propagates at every node of rings 1 .. last around a node, seam skipped.
void PropagateOverRings(int x, int y, int last, uint8_t owner, bool remove_foreign)
{
    const MAPPOS centre = PosOnPublishedMap(x, y);
    // Rings must run outwards, since ring 3 can only pass on what ring 2 has just given it. Ring 0
    // is not visited: a caller whose ring 1 has no influence yet must propagate the centre first.
    for (int ring = 1; ring <= last; ++ring) {
        WalkRingThisSide(centre, ring, [&](const MAPPOS& node) {
            MAP_CURSOR.Set(node.x, node.y);
            PropagateTerritory(owner, remove_foreign);
            return true;
        });
    }
}

// Land areas follow the gains; losers other than the two spared players are
// told when asked.
void ApplyGains(uint16_t building, bool tell_losers, uint8_t spared = territory::nobody,
                uint8_t also_spared = territory::nobody)
{
    for (int player = 0; player < COUNTED_PLAYERS; ++player) {
        const int gain = GAINS[player];
        const auto p = static_cast<uint8_t>(player);
        if (gain > 0) {
            AddPlayerLand(p, static_cast<uint32_t>(gain));
        } else if (gain < 0) {
            // The default for both spared players is 7, which this loop never reaches, so by
            // default no loser is spared.
            if (tell_losers && p != spared && p != also_spared)
                PostPlayerMessage(LAND_LOST_MESSAGE, p, building, 0, 0);
            SubPlayerLand(p, static_cast<uint32_t>(-gain));
        }
    }
}

// An owned node on the border counts as lost too, so the border bits must be up to date before
// this is asked.
bool StillTheLosers(uint8_t loser, int x, int y)
{
    return GetNodeOwner(x, y) == loser && !HasBorderBit(x, y);
}

// What a loss leaves to be checked once the land is rebuilt.
struct LOSS_LISTS {
    std::vector<uint16_t> roads;
    std::vector<uint16_t> flags;
    std::vector<uint16_t> buildings;
};

// Files at most one object per node, trying road, then flag, then building. Buildings that hold
// land are left out, so the later removal never destroys them through this list.
void ListWhatStands(const WORLD& world, int x, int y, LOSS_LISTS& lists)
{
    const uint16_t road = world.FindRoadAt(static_cast<uint16_t>(x), static_cast<uint16_t>(y));
    if (road != ROAD_TABLE::none) {
        // A road crosses many nodes and would otherwise be listed once for each of them.
        if (std::find(lists.roads.begin(), lists.roads.end(), road) == lists.roads.end())
            lists.roads.push_back(road);
        return;
    }
    const uint16_t flag = FlagInUseAt(x, y);
    if (flag != FLAG::none) {
        lists.flags.push_back(flag);
        return;
    }
    const uint16_t building = GetBuildingAt(x, y);
    if (world.buildings->IsInUse(building) && !HoldsLand(*world.buildings->GetRecord(building)))
        lists.buildings.push_back(building);
}

// The listed flags, buildings and roads still in use that no longer stand on
// their owner's land, or stand on the border, are removed. Their owner is
// the loser, or with each_own each one's own.
void RemoveWhatWasLost(WORLD& world, uint8_t loser, const LOSS_LISTS& lists, bool each_own = false)
{
    const auto flag_owner = [&](uint16_t flag) { return each_own ? world.flags->GetRecord(flag)->owner : loser; };
    for (const uint16_t flag : lists.flags) {
        // Removing one object can take others with it, so each index is checked again just before
        // use, here and in the two loops below.
        if (!world.flags->IsUsed(flag))
            continue;
        const FLAG& record = *world.flags->GetRecord(flag);
        if (!StillTheLosers(flag_owner(flag), record.x, record.y))
            world.RemoveFlag(flag, 1, 1);
    }
    for (const uint16_t building : lists.buildings) {
        if (!world.buildings->IsInUse(building) || !SetCursorToBuilding(building))
            continue;
        const uint8_t owner = each_own ? OwnerOf(*world.buildings->GetRecord(building)) : loser;
        if (!StillTheLosers(owner, MAP_CURSOR.x, MAP_CURSOR.y)) {
            // Done while the building's record still exists, as Destroy comes next.
            WORLD_UI.close_windows_of_object(building);
            world.buildings->Destroy(building);
        }
    }
    for (const uint16_t road : lists.roads) {
        if (!world.roads->IsUsed(road))
            continue;
        const ROAD_STEP* steps = world.roads->GetSteps(road);
        const uint16_t count = world.roads->GetRecord(road)->inner_count;
        const uint8_t owner = flag_owner(world.roads->GetRecord(road)->start_flag);
        // One lost inner node is enough to remove the whole road. Its end flags were judged in the
        // first loop.
        const bool lost = std::any_of(steps, steps + count,
                                      [&](const ROAD_STEP& step) { return !StillTheLosers(owner, step.x, step.y); });
        if (lost)
            world.RemoveRoad(road);
    }
}

// Adds the buildings holding land in rings 1 .. last around the centre (seam
// skipped) and sorts all of them by their occupation, the first occupied
// first.
void AddLandHolders(const WORLD& world, const MAPPOS& centre, int last, std::vector<uint16_t>& holders)
{
    // The centre is skipped: a loss thereby leaves out the building that is going, and a capture
    // puts its building in the list beforehand.
    for (int ring = 1; ring <= last; ++ring) {
        WalkRingThisSide(centre, ring, [&](const MAPPOS& node) {
            const uint16_t other = GetBuildingAt(node.x, node.y);
            if (world.buildings->IsInUse(other) && HoldsLand(*world.buildings->GetRecord(other)))
                holders.push_back(other);
            return true;
        });
    }
    // The order decides ties, because PropagateTerritory takes foreign land only with strictly
    // more influence: whoever spreads first keeps a node that both reach with 4. Equal occupation
    // numbers stay in the order they were found, nearer rings first.
    std::stable_sort(holders.begin(), holders.end(), [&](uint16_t a, uint16_t b) {
        return world.buildings->GetRecord(a)->occupation_number < world.buildings->GetRecord(b)->occupation_number;
    });
}

}  // namespace

void SetCoreMarks(uint16_t building, bool on)
{
    if (!SetCursorToBuilding(building))
        return;
    ForEachSiteNode(MAP_CURSOR.x, MAP_CURSOR.y, [](int x, int y, uint8_t value) { SetCoreMark(x, y, value != 0); },
                    on ? 1 : 0);
}

// Writes owners only. Influence, core bits and GAINS stay as they are, so callers account for the
// site's land themselves.
void ClaimSite(uint8_t owner)
{
    ForEachSiteNode(MAP_CURSOR.x, MAP_CURSOR.y, [](int x, int y, uint8_t value) { SetNodeOwner(x, y, value); }, owner);
}

// Does one step from the cursor's node: free neighbours are taken, own ones are raised if weaker,
// and foreign ones are taken only if weaker and without a core mark. A node of influence 5 offers
// 4, so a foreign 3 falls and a foreign 4 stays. At influence 1 nothing is left to pass on, which
// ends the spread.
void PropagateTerritory(uint8_t owner, bool remove_foreign)
{
    const MAPPOS centre = PosOnPublishedMap(MAP_CURSOR.x, MAP_CURSOR.y);
    const uint8_t strength = GetNodeInfluence(centre.x, centre.y);
    if (GetNodeOwner(centre.x, centre.y) != owner || strength < 2)
        return;
    const auto spread = static_cast<uint8_t>(strength - 1);
    for (const int d : SPREAD_ORDER) {
        MAPPOS n;
        if (!NeighbourThisSide(centre, d, n))
            continue;
        const uint8_t other = GetNodeOwner(n.x, n.y);
        if (other == territory::nobody) {
            SetNodeInfluence(n.x, n.y, spread);
            SetNodeOwner(n.x, n.y, owner);
            ++GAINS[owner];
        } else if (other == owner) {
            if (GetNodeInfluence(n.x, n.y) < spread)
                SetNodeInfluence(n.x, n.y, spread);
        } else if (!HasCoreMark(n.x, n.y) && GetNodeInfluence(n.x, n.y) < spread) {
            if (remove_foreign) {
                // Clearing runs while n still has its old owner and influence. Nodes with a core
                // mark are passed over, so objects on a building's site stay.
                for (const int around : CLEAR_ORDER) {
                    MAPPOS beside;
                    if (NeighbourThisSide(n, around, beside) && !HasCoreMark(beside.x, beside.y))
                        ClearForeignObjects(beside.x, beside.y);
                }
            }
            SetNodeInfluence(n.x, n.y, spread);
            SetNodeOwner(n.x, n.y, owner);
            // The other owner is a real player here, since land of nobody was dealt with in the
            // first branch.
            --GAINS[other];
            ++GAINS[owner];
        }
    }
    // ClearForeignObjects moves MAP_CURSOR, so it is put back on the node the caller set.
    MAP_CURSOR.Set(centre.x, centre.y);
}

// Takes the owner from the building's node, not from its flag, so that node must already belong to
// the claimant. An unused index or unknown type leaves the land untouched.
void ClaimTerritory(uint16_t building)
{
    BUILDING_POOL* buildings = WORLD_PTRS.buildings;
    if (buildings == nullptr || !buildings->IsInUse(building) || !SetCursorToBuilding(building))
        return;
    const BUILDING_TYPE* type = TypeOf(*buildings->GetRecord(building));
    if (type == nullptr)
        return;
    const bool harbour = buildings->GetRecord(building)->type == building_type::harbour;
    GAINS.fill(0);
    const int x0 = MAP_CURSOR.x;
    const int y0 = MAP_CURSOR.y;
    const int radius = type->territory_radius;
    const uint8_t owner = GetNodeOwner(x0, y0);
    // The centre holds the full radius and ring r gets radius - r, so radius 9 reaches ring 8 with
    // influence 1 and owns nothing in ring 9 by itself.
    SetNodeInfluence(x0, y0, static_cast<uint8_t>(radius));
    SetCoreMarks(building, true);
    MAP_CURSOR.Set(x0, y0);
    // The site becomes the owner's before the spread, which then only raises its influence and
    // does not count those nodes in GAINS.
    ClaimSite(owner);
    MAP_CURSOR.Set(x0, y0);
    // Fills ring 1 from the centre; PropagateOverRings starts at ring 1 and would find no new
    // influence there without this.
    PropagateTerritory(owner, !harbour);
    PropagateOverRings(x0, y0, radius, owner, !harbour);
    UpdateBorders(x0, y0, radius);
    RevealAround(x0, y0, owner, type->reveal_radius);
    MAP_CURSOR.Set(x0, y0);
    ApplyGains(building, true);
}

void TerritoryLoss(uint16_t building)
{
    WORLD* world = WORLD_PTRS.world;
    if (world == nullptr || !world->buildings->IsInUse(building) || !SetCursorToBuilding(building))
        return;
    const BUILDING& lost = *world->buildings->GetRecord(building);
    const BUILDING_TYPE* type = TypeOf(lost);
    if (type == nullptr)
        return;
    const int radius = type->territory_radius;
    const uint8_t loser = OwnerOf(lost);
    const int x0 = MAP_CURSOR.x;
    const int y0 = MAP_CURSOR.y;
    // Keeps the earlier value, so a caller that had already suspended redrawing still has it
    // suspended afterwards.
    const uint16_t suspended = REDRAW_SUSPENDED;
    REDRAW_SUSPENDED = 1;
    // The core bits must go first, or the ring loop below would skip the lost site as if it were a
    // surviving core.
    SetCoreMarks(building, false);
    // The centre lies in none of the rings walked below, so it is cleared and subtracted here.
    SetNodeInfluence(x0, y0, 0);
    SetNodeOwner(x0, y0, territory::nobody);
    SubPlayerLand(loser, 1);

    LOSS_LISTS lists;
    const MAPPOS centre = PosOnPublishedMap(x0, y0);
    for (int ring = 1; ring <= radius + 1; ++ring) {
        WalkRing(centre, ring, [&](const MAPPOS& node) {
            // Cores of the loser's other buildings keep owner and influence. They are the seeds
            // from which the land is rebuilt, while the loser's other land here is cleared even if
            // another building also reached it.
            if (HasCoreMark(node.x, node.y) || GetNodeOwner(node.x, node.y) != loser)
                return true;
            SetNodeInfluence(node.x, node.y, 0);
            SetNodeOwner(node.x, node.y, territory::nobody);
            SubPlayerLand(loser, 1);
            ListWhatStands(*world, node.x, node.y, lists);
            return true;
        });
    }

    std::vector<uint16_t> survivors;
    AddLandHolders(*world, centre, radius + SURVIVOR_RINGS, survivors);
    // The cleared nodes were already subtracted one by one, so GAINS must hold only what the
    // rebuilding wins back.
    GAINS.fill(0);
    for (const uint16_t survivor : survivors) {
        const BUILDING& record = *world->buildings->GetRecord(survivor);
        const int reach = TypeOf(record)->territory_radius;
        if (reach <= 1 || !SetCursorToBuilding(survivor))
            continue;
        // The survivor's ring 1 is core and still has its influence, so no step from the centre is
        // needed. Ring reach - 1 is the last its own influence gets to: 8 for a radius of 9.
        // Nothing is removed during the spread; that waits for RemoveWhatWasLost.
        PropagateOverRings(MAP_CURSOR.x, MAP_CURSOR.y, reach - 1, OwnerOf(record), false);
    }
    UpdateBorders(x0, y0, radius + BORDER_RINGS);
    ApplyGains(building, false);
    RemoveWhatWasLost(*world, loser, lists);
    REDRAW_SUSPENDED = suspended;
    RequestFullRedraw();
}

// The building's flag must already name the winner. The rebuilding asks OwnerOf, and with the
// loser still there the spread would stop at the site's nodes, which are the winner's by then.
void TerritoryCapture(uint16_t building, uint8_t loser, uint8_t winner)
{
    WORLD* world = WORLD_PTRS.world;
    if (world == nullptr || !world->buildings->IsInUse(building) || !SetCursorToBuilding(building))
        return;
    const BUILDING_TYPE* type = TypeOf(*world->buildings->GetRecord(building));
    if (type == nullptr)
        return;
    const int radius = type->territory_radius;
    const MAPPOS centre = PosOnPublishedMap(MAP_CURSOR.x, MAP_CURSOR.y);

    ClaimSite(winner);
    MAPPOS near = centre;
    // The walk goes round the west and north of the building and never enters the node south-east
    // of it, where the building's own flag stands.
    for (const int d : CAPTURE_FLAG_WALK) {
        near.Step(d);
        const uint16_t flag = FlagInUseAt(near.x, near.y);
        if (flag != FLAG::none)
            world->RemoveFlag(flag, 1, 1);
    }
    SubPlayerLand(loser, CAPTURED_SITE_LAND);
    AddPlayerLand(winner, CAPTURED_SITE_LAND);

    LOSS_LISTS lists;
    uint32_t lost = 0;
    for (int ring = 1; ring <= radius + CAPTURE_LIST_RINGS; ++ring) {
        WalkRingThisSide(centre, ring, [&](const MAPPOS& node) {
            // Cores of any player keep land and objects. The captured site still has its core
            // bits, so it keeps its influence for the respread.
            if (HasCoreMark(node.x, node.y))
                return true;
            // Only the loser's land within the radius is cleared. The two outer rings are just
            // listed, because their nodes may change owner or become border in the rebuilding.
            if (ring <= radius && GetNodeOwner(node.x, node.y) == loser) {
                SetNodeInfluence(node.x, node.y, 0);
                SetNodeOwner(node.x, node.y, territory::nobody);
                ++lost;
            }
            ListWhatStands(*world, node.x, node.y, lists);
            return true;
        });
    }
    SubPlayerLand(loser, lost);

    // Added by hand because AddLandHolders starts at ring 1; the sort then places it by its
    // occupation number.
    std::vector<uint16_t> holders{building};
    AddLandHolders(*world, centre, radius + SURVIVOR_RINGS, holders);
    GAINS.fill(0);
    for (const uint16_t holder : holders) {
        const BUILDING& record = *world->buildings->GetRecord(holder);
        if (!SetCursorToBuilding(holder))
            continue;
        PropagateOverRings(MAP_CURSOR.x, MAP_CURSOR.y, TypeOf(record)->territory_radius, OwnerOf(record), false);
    }
    UpdateBorders(centre.x, centre.y, radius + BORDER_RINGS);
    ApplyGains(building, true, loser, winner);
    // The list can hold objects of several players, so each is judged by its own flag's owner
    // instead of the loser.
    RemoveWhatWasLost(*world, loser, lists, true);
    MAP_CURSOR.Set(centre.x, centre.y);
}
