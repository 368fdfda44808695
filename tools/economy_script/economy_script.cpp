// The economy script: placement by ring order, roads found on the node grid
// under the road builder's step rules, and the fixed growth plan.
#include "tools/economy_script/economy_script.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/gfx/map_layers.h"
#include "world/economy/building_types.h"
#include "world/map/build_predicates.h"
#include "world/map/map_node.h"
#include "world/map/map_pos.h"
#include "world/map/node_queries.h"
#include "world/map/road_build_rules.h"
#include "world/players/player_stats.h"
#include "world/pools/building_pool.h"
#include "world/pools/garrison_pool.h"
#include "world/territory/node_territory.h"
#include "world/transport/flag_pool.h"
#include "world/transport/grid_search.h"
#include "world/transport/road_table.h"
#include "world/world.h"

namespace {

// Makes a player's moves through the world's own operations: it places buildings, joins them to
// the roads and sends out attacks. A growth step runs from the plan through the site search to the
// road search, which tries the player's nearest flags in turn until a road can be built. The only
// state changed here outside the world is each player's position in the plan, which moves on when
// a building stands and is joined, so a failed step is tried again on the next call. The attack
// side picks the nearest target that soldiers can be sent to and launches all of them.
constexpr uint8_t flag_kind_player = 1;
// A run of a path is packed in one number: the low three bits are the direction, the rest the
// count of steps. The value 26 gives direction 26 & 7 = 2 and count 26 >> 3 = 3, so three steps in
// direction 2.
constexpr int run_direction_bits = 0x07;
constexpr int run_count_shift = 3;

// A node a joining road may run over: the player's, without a flag, and
// the road builder may step onto it from one of its neighbours.
uint8_t IsRoadNodeOfPlayer(void* context)
{
    const uint8_t player = *static_cast<const uint8_t*>(context);
    // The grid search passes the node to test through the map cursor; the context carries only the
    // player's number.
    const MAP_NODE node{MAP_CURSOR.x, MAP_CURSOR.y};
    if (GetNodeOwner(node.x, node.y) != player || GetFlagAt(node.x, node.y) != FLAG::none)
        return grid_search::test_refuse;
    for (int d = 0; d < DIRECTION_COUNT; ++d) {
        const MAP_NODE from = NeighbourNode(node, d);
        // The neighbour lies in direction d, so the step from it to this node runs the opposite
        // way, three directions further: for d = 4 that is 7 % 6 = 1. One neighbour that allows
        // the step is enough here; the steps really taken are tested in PathNodes.
        if (IsRoadStepAllowed(from.x, from.y, (d + 3) % DIRECTION_COUNT, node.x, node.y))
            return grid_search::test_accept;
    }
    return grid_search::test_refuse;
}

// The path's nodes after A, ending on B; empty when a step of it is one the
// road builder refuses.
std::vector<ROAD_STEP> PathNodes(uint16_t ax, uint16_t ay, const GRID_PATH& path)
{
    std::vector<ROAD_STEP> nodes;
    MAP_NODE at{static_cast<int16_t>(ax), static_cast<int16_t>(ay)};
    for (int run = 0; run < path.length; ++run) {
        const int direction = path.runs[run] & run_direction_bits;
        const int count = path.runs[run] >> run_count_shift;
        for (int i = 0; i < count; ++i) {
            const MAP_NODE next = NeighbourNode(at, direction);
            // The search only proved that each node can be entered from some side. This tests the
            // side the path really comes from, and one refused step discards the whole path.
            if (!IsRoadStepAllowed(at.x, at.y, direction, next.x, next.y))
                return {};
            nodes.push_back(ROAD_STEP{static_cast<uint16_t>(next.x), static_cast<uint16_t>(next.y)});
            at = next;
        }
    }
    return nodes;
}

}  // namespace

uint16_t ECONOMY_SCRIPT::PlaceNear(uint8_t type, uint8_t player, uint16_t x, uint16_t y) const
{
    const BUILDING_TYPE* row = GetBuildingType(type);
    // The coordinates are unsigned, so only the upper edges need a test; Grow rejects negative
    // positions before it converts them.
    if (row == nullptr || x >= MAP_LAYERS.width || y >= MAP_LAYERS.height)
        return none;
    const MAP_NODE centre{static_cast<int16_t>(x), static_cast<int16_t>(y)};
    uint16_t building = none;
    // Answers true to go on searching and false once a building stands, which is also how the ring
    // walk is told to stop. A site that passes the tests but is refused by the world does not end
    // the search.
    auto try_node = [&](MAP_NODE node) {
        // The building's flag stands on a neighbouring node, which must belong to the player too,
        // or a site at the border would pass.
        const MAP_NODE flag = NeighbourNode(node, DIR_FLAG_OF_BUILDING);
        if (GetNodeOwner(node.x, node.y) != player || GetNodeOwner(flag.x, flag.y) != player ||
            !CanBuildSizeClass(row->size_class, node.x, node.y))
            return true;
        building = world_.PlaceBuilding(static_cast<uint16_t>(node.x), static_cast<uint16_t>(node.y), type, player);
        return building == none;
    };
    if (!try_node(centre))
        return building;
    // Rings are tried from the inside out, so the building lands on the nearest ring with a usable
    // site.
    for (int radius = 1; radius <= search_rings; ++radius) {
        if (!WalkRingNodes(centre, radius, try_node))
            return building;
    }
    return none;
}

bool ECONOMY_SCRIPT::JoinFlags(uint16_t a, uint16_t b) const
{
    if (a == b || !world_.flags->IsUsed(a) || !world_.flags->IsUsed(b))
        return false;
    const FLAG& from = *world_.flags->GetRecord(a);
    const FLAG& to = *world_.flags->GetRecord(b);
    uint8_t player = from.owner;
    GRID_PATH path{};
    if (!FindGridPath(from.x, from.y, to.x, to.y, IsRoadNodeOfPlayer, &player, road_budget, path, true))
        return false;
    std::vector<ROAD_STEP> nodes = PathNodes(from.x, from.y, path);
    // Besides a refused step, this catches a path that does not end exactly on the second flag.
    if (nodes.empty() || nodes.back().x != to.x || nodes.back().y != to.y)
        return false;
    // The road builder takes only the nodes between the flags, so the end flag's node is dropped.
    // For flags next to each other nothing remains, and it gets a count of 0 and a null pointer.
    nodes.pop_back();
    const uint16_t road = world_.BuildRoad(ROAD::ordinary, a, b, static_cast<uint16_t>(nodes.size()),
                                           nodes.empty() ? nullptr : nodes.data());
    if (road == ROAD_TABLE::none)
        return false;
    // A flag after every few nodes, none closer than that to the far end.
    uint16_t since_flag = 0;
    for (size_t i = 0; i < nodes.size(); ++i) {
        ++since_flag;
        // The difference is the number of steps left to the far flag. With a spacing of 2 and five
        // nodes, i = 1 has 4 steps left and i = 3 has 2, so both may get a flag, while at i = 4
        // only 1 is left.
        const bool room_before_end = nodes.size() - i >= flag_spacing;
        // The counter is not reset where a flag cannot stand, so the very next node is tried
        // instead of waiting for a full spacing again.
        if (since_flag < flag_spacing || !room_before_end || !CanPlaceFlagAt(nodes[i].x, nodes[i].y))
            continue;
        if (world_.PlaceFlag(flag_kind_player, nodes[i].x, nodes[i].y, 0) != FLAG::none)
            since_flag = 0;
    }
    return true;
}

bool ECONOMY_SCRIPT::Connected(uint16_t a, uint16_t b) const
{
    if (!world_.flags->IsUsed(a) || !world_.flags->IsUsed(b))
        return false;
    std::vector<bool> seen(world_.flags->GetCapacity(), false);
    std::vector<uint16_t> open{a};
    seen[a] = true;
    while (!open.empty()) {
        const FLAG& flag = *world_.flags->GetRecord(open.back());
        open.pop_back();
        for (const uint16_t next : flag.neighbour) {
            // The size test skips neighbour values that are no index into the flag table, such as
            // the mark for an empty link. Marking a flag when it is put on the list keeps circles
            // in the network from being walked forever.
            if (next < seen.size() && !seen[next]) {
                seen[next] = true;
                open.push_back(next);
            }
        }
    }
    return seen[b];
}

std::vector<uint16_t> ECONOMY_SCRIPT::FlagsByDistance(uint16_t flag) const
{
    std::vector<uint16_t> flags;
    if (!world_.flags->IsUsed(flag))
        return flags;
    const FLAG& from = *world_.flags->GetRecord(flag);
    const MAPPOS at(static_cast<int16_t>(from.x), static_cast<int16_t>(from.y), MAP_LAYERS.width, MAP_LAYERS.height);
    std::vector<std::pair<int, uint16_t>> found;
    for (uint16_t i = 0; i < world_.flags->GetCapacity(); ++i) {
        if (i == flag || !world_.flags->IsUsed(i) || world_.flags->GetRecord(i)->owner != from.owner)
            continue;
        const FLAG& other = *world_.flags->GetRecord(i);
        found.emplace_back(at.Distance(other.x, other.y), i);
    }
    // Pairs sort by distance first and index second, so flags equally far away come in table order
    // and the same world gives the same roads.
    std::sort(found.begin(), found.end());
    for (const auto& [distance, index] : found)
        flags.push_back(index);
    return flags;
}

bool ECONOMY_SCRIPT::JoinToNetwork(uint16_t building) const
{
    const uint16_t flag = world_.buildings->GetRecord(building)->flag;
    const FLAG& record = *world_.flags->GetRecord(flag);
    // One road at the flag counts as joined, which is the case when the building was placed at a
    // flag already in use by the network.
    for (const uint16_t road : record.road) {
        if (road != ROAD_TABLE::none)
            return true;
    }
    const std::vector<uint16_t> flags = FlagsByDistance(flag);
    // Each try may cost a complete path search, so only the nearest few flags are tried.
    for (size_t i = 0; i < flags.size() && i < join_tries; ++i) {
        if (JoinFlags(flag, flags[i]))
            return true;
    }
    return false;
}

uint16_t ECONOMY_SCRIPT::PlaceAndJoin(uint8_t type, uint8_t player, uint16_t x, uint16_t y) const
{
    const uint16_t building = PlaceNear(type, player, x, y);
    if (building == none)
        return none;
    // A result of none can also mean that the building stands but has no road; unlike Grow, this
    // does not take it down.
    return JoinToNetwork(building) ? building : none;
}

uint16_t ECONOMY_SCRIPT::Grow(uint8_t player, std::span<const PLAN_STEP> steps)
{
    // The mask keeps the index within 0 to 7.
    int& next = next_[player & 7];
    uint16_t x = 0;
    uint16_t y = 0;
    if (next >= static_cast<int>(steps.size()) || !FindPlayerHeadquarters(player, &x, &y))
        return none;
    const PLAN_STEP& step = steps[static_cast<size_t>(next)];
    // Computed as int so that a position off the map shows as negative: x = 3 with dx = -5 gives
    // -2 and is refused, where 16 unsigned bits would give 65534.
    const int at_x = x + step.dx;
    const int at_y = y + step.dy;
    if (at_x < 0 || at_y < 0)
        return none;
    const uint16_t building = PlaceNear(step.type, player, static_cast<uint16_t>(at_x), static_cast<uint16_t>(at_y));
    if (building == none)
        return none;
    if (!JoinToNetwork(building)) {
        // Taken down with its flag, so that the next try places no second
        // building and joins no road to a flag left alone.
        world_.RemoveFlag(world_.buildings->GetRecord(building)->flag, 1, 0);
        return none;
    }
    ++next;
    return building;
}

uint16_t ECONOMY_SCRIPT::AttackTarget(uint8_t player, uint8_t enemy, uint16_t x, uint16_t y, uint8_t* available) const
{
    const MAPPOS from(static_cast<int16_t>(x), static_cast<int16_t>(y), MAP_LAYERS.width, MAP_LAYERS.height);
    uint16_t target = none;
    *available = 0;
    int target_distance = 0;
    const BUILDING_POOL& buildings = *world_.buildings;
    for (uint32_t i = 0; i < buildings.GetCapacity(); ++i) {
        const auto index = static_cast<uint16_t>(i);
        if (!buildings.IsInUse(index))
            continue;
        const BUILDING& building = *buildings.GetRecord(index);
        const BUILDING_TYPE* row = GetBuildingType(building.type);
        // The headquarters is accepted by its type as well, so it counts as a target whatever its
        // category is.
        const bool military = row != nullptr && (row->category == building_category::military ||
                                                 building.type == building_type::headquarters);
        const uint8_t owner = world_.GetFlagOwner(building.flag);
        if (!military || (building.state & building_state::complete) == 0 || owner == player ||
            (enemy != any_enemy && owner != enemy))
            continue;
        const FLAG& flag = *world_.flags->GetRecord(building.flag);
        const int distance = from.Distance(flag.x, flag.y);
        // On equal distance the building earlier in the table stays, and farther ones are passed
        // over before their attackers are counted.
        if (target != none && distance >= target_distance)
            continue;
        // A building nobody can be sent to never becomes the target, so a farther one can win.
        // With distances 12, 15 and 15 and 0, 3 and 5 attackers, the second is chosen and
        // available is 3.
        const uint8_t count = CountAvailableAttackers(*world_.garrisons, index, player);
        if (count == 0)
            continue;
        target = index;
        *available = count;
        target_distance = distance;
    }
    return target;
}

uint8_t ECONOMY_SCRIPT::Attack(uint8_t player) const
{
    uint16_t hq_x = 0;
    uint16_t hq_y = 0;
    if (!FindPlayerHeadquarters(player, &hq_x, &hq_y))
        return 0;
    uint8_t available = 0;
    // Distance is measured from the player's own headquarters, so without one no attack is made.
    const uint16_t target = AttackTarget(player, any_enemy, hq_x, hq_y, &available);
    return target == none ? 0 : world_.garrisons->LaunchAttack(target, available, player, true);
}
