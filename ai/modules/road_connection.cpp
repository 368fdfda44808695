// The road connection of the computer players: a wave from a flag that
// scores the flags it meets by their route to a storehouse, and the walk
// back down the marks that builds the road, placing flags on the way.
#include "ai/modules/road_connection.h"

#include <utility>
#include <vector>

#include "engine/gfx/map_layers.h"
#include "world/economy/building_types.h"
#include "world/map/build_predicates.h"
#include "world/map/map_node.h"
#include "world/map/node_queries.h"
#include "world/map/scratch_marks.h"
#include "world/map/terrain_rules.h"
#include "world/pools/building_pool.h"
#include "world/territory/node_territory.h"
#include "world/transport/flag_pool.h"
#include "world/transport/grid_search.h"
#include "world/transport/node_grid.h"
#include "world/transport/route_search.h"
#include "world/world.h"
#include "world/world_ptrs.h"

namespace {

// The nodes of one ring of the wave, all at the same distance from its start.
struct WAVE_LIST {
    MAP_NODE nodes[road_connection::wave_capacity];
};

// One list is read while the other is filled, and they change places after each ring. They are
// shared by all waves, as the scratch marks are, so a wave must not be started from within
// another.
WAVE_LIST WAVE_LISTS[2];

// North-east first, then clockwise: the order every walk over the marks uses.
constexpr int SEARCH_ORDER[DIRECTION_COUNT] = {DIR_NORTH_EAST, DIR_EAST, DIR_SOUTH_EAST,
                                              DIR_SOUTH_WEST, DIR_WEST, DIR_NORTH_WEST};

// 0 is a node not yet reached. The start holds the highest mark and each ring outward one less, so
// climbing the marks leads back to the start.
uint8_t Mark(MAP_NODE n)
{
    return NodeByte(MapLayer::Scratch, n);
}

// 0xFFFF means that no building stands at the flag. A storehouse still under construction does not
// count.
bool IsFinishedStorehouseFlag(uint16_t flag)
{
    const uint16_t building = WORLD_PTRS.world->GetFlagBuilding(flag);
    if (building == 0xFFFF)
        return false;
    const BUILDING& record = *WORLD_PTRS.buildings->GetRecord(building);
    return record.GetCategory() == building_category::storehouse && record.TestState(building_state::complete) != 0;
}

// The route cost from the flag to the nearest finished storehouse within
// the limit; -1 when none is that near.
int StorehouseRouteCost(uint16_t flag, uint16_t limit)
{
    ROUTESEARCH& search = *WORLD_PTRS.route_search;
    const bool found =
        search.Search(flag, limit, [](const ROUTE_SEARCH_NODE& node) { return IsFinishedStorehouseFlag(node.flag); }, 0);
    return found ? search.GetFound().cost : -1;
}

// Asked only for nodes without a flag. With an owner set, the node must be in that player's land
// and free of roads; a negative owner drops both conditions and leaves only the terrain.
bool PlainNodeOpen(const FLAG_WAVE& wave, MAP_NODE from, int direction, MAP_NODE to)
{
    if (!IsEdgeWalkable(from.x, from.y, direction) || !IsNodePassable(to.x, to.y))
        return false;
    if (wave.plain_owner < 0)
        return true;
    return !IsNodeRoadBlocked(to.x, to.y) && GetNodeOwner(to.x, to.y) == wave.plain_owner;
}

// The nodes from `first` up the marks to the node below `top`: each the
// first neighbour, in search order, marked one more than the node before.
// False when the marks break off.
bool ReadMarksUp(MAP_NODE first, uint8_t top, std::vector<MAP_NODE>& path)
{
    // With top 10 and a first node marked 7, the loop looks for 8 and then 9 and stores those two
    // nodes. Neither end is stored. A first node marked 9 gives an empty path and true, which
    // means that the two flags are direct neighbours.
    MAP_NODE at = first;
    for (int wanted = Mark(first) + 1; wanted < top; ++wanted) {
        bool stepped = false;
        for (const int d : SEARCH_ORDER) {
            const MAP_NODE next = NeighbourNode(at, d);
            if (Mark(next) == wanted) {
                at = next;
                stepped = true;
                break;
            }
        }
        if (!stepped)
            return false;
        path.push_back(at);
    }
    return true;
}

// Builds the road from flag `first` over the nodes of the path to flag
// `last`, ending each segment at a flag met on the way, or at a new flag once
// more than segment_length - 2 nodes have been passed since the last one.
uint16_t BuildAlongPath(uint16_t first, const std::vector<MAP_NODE>& path, uint16_t last, uint16_t segment_length)
{
    WORLD& world = *WORLD_PTRS.world;
    std::vector<ROAD_STEP> collected;
    uint16_t current = first;
    // A segment length of 6 gives 4, so the sixth node after a flag, with five collected, is the
    // first to get a new flag: six steps from flag to flag. The value is signed because a length
    // below 2 makes it negative.
    const int segment_nodes = static_cast<int>(segment_length) - 2;
    for (const MAP_NODE v : path) {
        uint16_t flag = GetFlagAt(v.x, v.y);
        if (flag == FLAG::none && static_cast<int>(collected.size()) > segment_nodes && CanPlaceFlagAt(v.x, v.y))
            flag = world.PlaceFlag(1, static_cast<uint16_t>(v.x), static_cast<uint16_t>(v.y), 0);
        // Where no flag can stand, the node joins the segment and the next node tries again, so a
        // segment may grow longer than segment_length.
        if (flag == FLAG::none) {
            collected.push_back(ROAD_STEP{static_cast<uint16_t>(v.x), static_cast<uint16_t>(v.y)});
            continue;
        }
        // A failure ends the work at once, and the flags and segments made so far stay in the
        // world.
        if (BuildRoadIfNew(current, flag, static_cast<uint16_t>(collected.size()), collected.data()) == 0)
            return 0;
        current = flag;
        collected.clear();
    }
    // The last segment runs to the closing flag, which is not part of the path. An empty path
    // comes straight here with no inner nodes.
    return BuildRoadIfNew(current, last, static_cast<uint16_t>(collected.size()), collected.data()) != 0 ? 100 : 0;
}

FLAG_WAVE ConnectionWave(const CONNECTION_START& start, uint8_t player, uint8_t depth_limit)
{
    // Starts from zeros, so in modes other than 0 no node is blocked in advance. Without a stop
    // flag the wave runs to its end and scores what it meets; the scored owner of -1 lets a flag
    // count whoever owns its node.
    FLAG_WAVE wave{};
    wave.x = start.x;
    wave.y = start.y;
    wave.top_mark = depth_limit;
    wave.cost_limit = road_connection::storehouse_cost_limit;
    wave.plain_owner = player;
    wave.scored_owner = -1;
    wave.stop_flag = FLAG::none;
    if (start.mode == 0) {
        // The building's own node, and for a large building the three more
        // nodes it covers, must stay free of the road.
        const MAP_NODE building = NeighbourNode(FoldNode(start.x, start.y), DIR_BUILDING_OF_FLAG);
        wave.blocked_x[0] = building.x;
        wave.blocked_y[0] = building.y;
        wave.blocked_count = 1;
        const BUILDING_TYPE* type = GetBuildingType(start.building_type);
        if (type != nullptr && type->size_class == 4) {
            for (const int d : {DIR_WEST, DIR_NORTH_WEST, DIR_NORTH_EAST}) {
                const MAP_NODE n = NeighbourNode(building, d);
                wave.blocked_x[wave.blocked_count] = n.x;
                wave.blocked_y[wave.blocked_count] = n.y;
                ++wave.blocked_count;
            }
        }
    }
    return wave;
}

// Passed to the grid search as a plain pointer. The test function reports success through found,
// the one result the caller looks at.
struct GRID_GOAL {
    MAP_NODE goal;
    uint8_t player;
    bool found;
};

// The grid search puts the node under test in MAP_CURSOR. The goal is checked first, so none of
// the later conditions can refuse it. Other nodes must belong to the player and either carry a
// flag or be free of roads: the path may pass through flags but not cross a road between them.
uint8_t TestShortcutNode(void* context)
{
    GRID_GOAL& goal = *static_cast<GRID_GOAL*>(context);
    const int x = MAP_CURSOR.x;
    const int y = MAP_CURSOR.y;
    if (x == goal.goal.x && y == goal.goal.y) {
        goal.found = true;
        return grid_search::test_goal;
    }
    if (GetNodeOwner(x, y) != goal.player)
        return grid_search::test_refuse;
    return GetFlagAt(x, y) != FLAG::none || !IsNodeRoadBlocked(x, y) ? grid_search::test_accept
                                                                     : grid_search::test_refuse;
}

}  // namespace

// Spreads ring by ring, each node taking the mark of the first ring to reach it, so a mark gives
// the shortest distance the wave found. The marks stay in the scratch layer afterwards, and
// ReadMarksUp depends on them.
WAVE_END RunFlagWave(const FLAG_WAVE& wave, CONNECTION_FOUND& best)
{
    best = CONNECTION_FOUND{};
    // Old marks would look like visited nodes. The blocked nodes are set after the clearing and
    // before the start, so that the wave finds them taken.
    ClearScratchMarks();
    for (int i = 0; i < wave.blocked_count; ++i)
        SetScratchMark(FoldNode(wave.blocked_x[i], wave.blocked_y[i]), road_connection::blocked);
    const NODE_GRID grid;
    const uint8_t* const marks = MapLayerBase(MapLayer::Scratch);
    const MAP_NODE start = FoldNode(wave.x, wave.y);
    SetScratchMark(start, wave.top_mark);
    MAP_NODE* current = WAVE_LISTS[0].nodes;
    MAP_NODE* next = WAVE_LISTS[1].nodes;
    current[0] = start;
    int current_count = 1;
    int best_score = 0;
    // Stops at 1 because 0 stands for an unreached node, so a top mark of 10 reaches nodes up to 9
    // steps away. An empty ring ends the wave early.
    for (int mark = wave.top_mark - 1; mark >= 1 && current_count > 0; --mark) {
        int next_count = 0;
        for (int i = 0; i < current_count; ++i) {
            const MAP_NODE u = current[i];
            const uint32_t u_index = grid.Index(u);
            const bool inner = grid.IsInner(u);
            for (const int d : SEARCH_ORDER) {
                const uint32_t index = grid.NeighbourIndex(u, u_index, inner, d);
                if (marks[index] != 0)
                    continue;
                const MAP_NODE v = grid.Neighbour(u, d);
                const uint16_t flag = GetFlagAt(v.x, v.y);
                // A flag is entered without the terrain, road and owner tests. A plain node that
                // fails them is marked blocked and not tried again from another side in this wave.
                if (flag == FLAG::none && !PlainNodeOpen(wave, u, d, v)) {
                    SetScratchMarkAt(index, road_connection::blocked);
                    continue;
                }
                SetScratchMarkAt(index, static_cast<uint8_t>(mark));
                if (flag != FLAG::none) {
                    // The flag already has its mark here, so the marks lead from it back to the
                    // start.
                    if (flag == wave.stop_flag)
                        return WAVE_END::stopped;
                    const int distance = wave.top_mark - mark;
                    const bool scored = wave.stop_flag == FLAG::none &&
                                        (wave.scored_owner < 0 || GetNodeOwner(v.x, v.y) == wave.scored_owner);
                    if (scored) {
                        const int cost = StorehouseRouteCost(flag, wave.cost_limit);
                        // A step of new road weighs two points and route cost one. A flag 5 steps
                        // away with cost 40 scores 955 - 5 = 950, while one 20 steps away with
                        // cost 0 scores 960 and wins. On equal scores the one met first stays,
                        // which is never the farther one. A score of 0 or less is not taken.
                        const int score = 1000 - 2 * distance - cost;
                        if (cost >= 0 && score > best_score) {
                            best_score = score;
                            best.flag = flag;
                            best.depth = static_cast<uint16_t>(distance);
                        }
                    }
                }
                // The best flag so far stays in best, but the wave has not seen everything; the
                // caller has to look at the result before using it.
                if (next_count == road_connection::wave_capacity)
                    return WAVE_END::overflow;
                next[next_count++] = v;
            }
        }
        std::swap(current, next);
        current_count = next_count;
    }
    return WAVE_END::exhausted;
}

bool SearchRoadConnection(const CONNECTION_START& start, uint8_t player, uint8_t depth_limit, CONNECTION_FOUND& found)
{
    found = CONNECTION_FOUND{};
    if (GetNodeOwner(start.x, start.y) != player)
        return false;
    // Kept apart from found, so that a wave that overflowed hands nothing of its partial result to
    // the caller.
    CONNECTION_FOUND best;
    if (RunFlagWave(ConnectionWave(start, player, depth_limit), best) != WAVE_END::exhausted || best.flag == FLAG::none)
        return false;
    found = best;
    return true;
}

uint16_t BuildConnectionRoad(const CONNECTION_START& start, uint8_t player, uint8_t depth_limit,
                             uint16_t segment_length)
{
    // The search leaves its marks behind for ReadMarksUp below, so nothing that writes to the
    // scratch layer may come between the two.
    CONNECTION_FOUND found;
    if (!SearchRoadConnection(start, player, depth_limit, found))
        return 0;
    const uint16_t flag = GetFlagAt(start.x, start.y);
    if (flag == FLAG::none)
        return 0;
    // A new building's flag that already has a road needs no other, which counts as success. This
    // is reached only after the search has found a connection.
    if (start.mode == 0) {
        for (const uint16_t neighbour : WORLD_PTRS.flags->GetRecord(flag)->neighbour) {
            if (neighbour != FLAG::none)
                return 100;
        }
    }
    uint16_t fx = 0;
    uint16_t fy = 0;
    WORLD_PTRS.flags->GetPos(found.flag, fx, fy);
    // The whole path is read before anything is built, so the building no longer depends on the
    // marks. It runs from the found flag back to the start, the way the marks climb.
    std::vector<MAP_NODE> path;
    if (!ReadMarksUp(FoldNode(fx, fy), depth_limit, path))
        return 0;
    return BuildAlongPath(found.flag, path, flag, segment_length);
}

// Gives 1 if the two flags are joined afterwards, by an old road or a new one. Only the neighbours
// of the first flag are looked at, and that flag has to be in use. Without inner nodes the steps
// are passed as null.
uint16_t BuildRoadIfNew(uint16_t from, uint16_t to, uint16_t count, const ROAD_STEP* steps)
{
    for (const uint16_t neighbour : WORLD_PTRS.flags->GetRecord(from)->neighbour) {
        if (neighbour == to)
            return 1;
    }
    return WORLD_PTRS.world->BuildRoad(1, from, to, count, count == 0 ? nullptr : steps) != ROAD_TABLE::none ? 1 : 0;
}

uint16_t ConnectFlagsByGrid(uint16_t from, uint16_t to, uint16_t step_limit, uint8_t player, uint16_t segment_length)
{
    const FLAG_POOL& flags = *WORLD_PTRS.flags;
    if (!flags.IsUsed(from) || !flags.IsUsed(to))
        return 0;
    uint16_t ax = 0;
    uint16_t ay = 0;
    uint16_t bx = 0;
    uint16_t by = 0;
    flags.GetPos(from, ax, ay);
    flags.GetPos(to, bx, by);
    if (GetNodeOwner(ax, ay) != player || GetNodeOwner(bx, by) != player)
        return 0;
    GRID_GOAL goal{FoldNode(bx, by), player, false};
    // Limited before it is narrowed to 8 bits: a step limit of 300 cast directly would turn into
    // 44.
    const uint8_t top = static_cast<uint8_t>(step_limit > grid_search::max_budget ? grid_search::max_budget : step_limit);
    if (top == 0)
        return 0;
    GridSearchFrom(ax, ay, TestShortcutNode, &goal, top, true);
    if (!goal.found)
        return 0;
    // Walked while the next mark is below the start's, so flags that are
    // neighbours get their road of no inner node at once.
    std::vector<MAP_NODE> path;
    // The search started at one flag with the mark top and fell by one with each step, so the
    // climb begins at the goal. The road is therefore built from the second flag to the first.
    if (!ReadMarksUp(goal.goal, top, path))
        return 0;
    return BuildAlongPath(to, path, from, segment_length);
}
