// The economy script: placement by ring order, roads found on the node grid
// under the road builder's step rules, and the fixed growth plan.
#include "tools/economy_script/economy_script.h"

#include <vector>

#include "engine/gfx/map_layers.h"
#include "world/economy/building_types.h"
#include "world/map/build_predicates.h"
#include "world/map/map_node.h"
#include "world/map/map_pos.h"
#include "world/map/node_queries.h"
#include "world/map/road_build_rules.h"
#include "world/player_stats.h"
#include "world/pools/building_pool.h"
#include "world/territory/node_territory.h"
#include "world/transport/flag_pool.h"
#include "world/transport/grid_search.h"
#include "world/transport/road_table.h"
#include "world/world.h"

namespace {

constexpr uint8_t flag_kind_player = 1;
constexpr int run_direction_bits = 0x07;
constexpr int run_count_shift = 3;

// A node a joining road may run over: the player's, without a flag, and
// the road builder may step onto it from one of its neighbours.
uint8_t IsRoadNodeOfPlayer(void* context)
{
    const uint8_t player = *static_cast<const uint8_t*>(context);
    const MAP_NODE node{MAP_CURSOR.x, MAP_CURSOR.y};
    if (GetNodeOwner(node.x, node.y) != player || GetFlagAt(node.x, node.y) != FLAG::none)
        return grid_search::test_refuse;
    for (int d = 0; d < DIRECTION_COUNT; ++d) {
        const MAP_NODE from = NeighbourNode(node, d);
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
    if (row == nullptr || x >= MAP_LAYERS.width || y >= MAP_LAYERS.height)
        return none;
    const MAP_NODE centre{static_cast<int16_t>(x), static_cast<int16_t>(y)};
    uint16_t building = none;
    auto try_node = [&](MAP_NODE node) {
        const MAP_NODE flag = NeighbourNode(node, DIR_FLAG_OF_BUILDING);
        if (GetNodeOwner(node.x, node.y) != player || GetNodeOwner(flag.x, flag.y) != player ||
            !CanBuildSizeClass(row->size_class, node.x, node.y))
            return true;
        building = world_.PlaceBuilding(static_cast<uint16_t>(node.x), static_cast<uint16_t>(node.y), type, player);
        return building == none;
    };
    if (!try_node(centre))
        return building;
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
    if (nodes.empty() || nodes.back().x != to.x || nodes.back().y != to.y)
        return false;
    nodes.pop_back();
    const uint16_t road = world_.BuildRoad(ROAD::ordinary, a, b, static_cast<uint16_t>(nodes.size()),
                                           nodes.empty() ? nullptr : nodes.data());
    if (road == ROAD_TABLE::none)
        return false;
    // A flag after every few nodes, none closer than that to the far end.
    uint16_t since_flag = 0;
    for (size_t i = 0; i < nodes.size(); ++i) {
        ++since_flag;
        const bool room_before_end = nodes.size() - i >= flag_spacing;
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
            if (next < seen.size() && !seen[next]) {
                seen[next] = true;
                open.push_back(next);
            }
        }
    }
    return seen[b];
}

uint16_t ECONOMY_SCRIPT::NearestFlag(uint16_t flag) const
{
    if (!world_.flags->IsUsed(flag))
        return none;
    const FLAG& from = *world_.flags->GetRecord(flag);
    const MAPPOS at(static_cast<int16_t>(from.x), static_cast<int16_t>(from.y), MAP_LAYERS.width, MAP_LAYERS.height);
    uint16_t nearest = none;
    int nearest_distance = 0;
    for (uint16_t i = 0; i < world_.flags->GetCapacity(); ++i) {
        if (i == flag || !world_.flags->IsUsed(i) || world_.flags->GetRecord(i)->owner != from.owner)
            continue;
        const FLAG& other = *world_.flags->GetRecord(i);
        const int distance = at.Distance(other.x, other.y);
        if (nearest == none || distance < nearest_distance) {
            nearest = i;
            nearest_distance = distance;
        }
    }
    return nearest;
}

uint16_t ECONOMY_SCRIPT::PlaceAndJoin(uint8_t type, uint8_t player, uint16_t x, uint16_t y) const
{
    const uint16_t building = PlaceNear(type, player, x, y);
    if (building == none)
        return none;
    const uint16_t flag = world_.buildings->GetRecord(building)->flag;
    const FLAG& record = *world_.flags->GetRecord(flag);
    bool joined = false;
    for (const uint16_t road : record.road)
        joined = joined || road != ROAD_TABLE::none;
    joined = joined || JoinFlags(flag, NearestFlag(flag));
    return joined ? building : none;
}

uint16_t ECONOMY_SCRIPT::Grow(uint8_t player)
{
    int& next = next_[player & 7];
    uint16_t x = 0;
    uint16_t y = 0;
    if (next >= plan_length || !FindPlayerHeadquarters(player, &x, &y))
        return none;
    const uint16_t building = PlaceAndJoin(plan[next], player, x, y);
    if (building != none)
        ++next;
    return building;
}
