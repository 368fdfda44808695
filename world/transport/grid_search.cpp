// The grid search over the scratch layer, with two fixed frontiers so that a
// search allocates nothing.
#include "world/transport/grid_search.h"

#include <array>
#include <utility>

#include "engine/gfx/map_layers.h"
#include "world/map/map_node.h"
#include "world/map/map_type.h"
#include "world/map/scratch_marks.h"
#include "world/world_values.h"

namespace {

struct FRONTIER {
    std::array<MAP_NODE, grid_search::frontier_capacity> nodes;
    int count = 0;
};

FRONTIER FRONTIERS[2];

// North-east, then clockwise.
constexpr int NEIGHBOUR_ORDER[DIRECTION_COUNT] = {DIR_NORTH_EAST, DIR_EAST, DIR_SOUTH_EAST,
                                                  DIR_SOUTH_WEST, DIR_WEST, DIR_NORTH_WEST};

uint8_t Scratch(MAP_NODE n)
{
    return GetNodeScratch(n.x, n.y);
}

uint8_t AskTest(MAP_NODE n, GRID_TEST test, void* context)
{
    MAP_CURSOR.Set(n.x, n.y);
    return test(context);
}

uint8_t Budget(uint8_t budget)
{
    return budget > grid_search::max_budget ? grid_search::max_budget : budget;
}

enum class FLOOD_END { exhausted, goal, frontier_full };

// The breadth-first flood shared by both searches: `visit` answers for each
// new neighbour whether it is refused, the goal, or joins the next frontier.
template <class Visit>
FLOOD_END Flood(MAP_NODE from, uint8_t budget, Visit visit)
{
    ClearScratchMarks();
    SetScratchMark(from, budget);
    FRONTIER* current = &FRONTIERS[0];
    FRONTIER* next = &FRONTIERS[1];
    current->nodes[0] = from;
    current->count = 1;
    for (uint8_t level = static_cast<uint8_t>(budget - 1); current->count > 0 && level > 0; --level) {
        next->count = 0;
        for (int i = 0; i < current->count; ++i) {
            for (const int d : NEIGHBOUR_ORDER) {
                const MAP_NODE n = NeighbourNode(current->nodes[i], d);
                if (Scratch(n) != 0)
                    continue;
                const uint8_t answer = visit(n);
                if (answer == grid_search::test_goal) {
                    SetScratchMark(n, level);
                    return FLOOD_END::goal;
                }
                if (answer == grid_search::test_refuse) {
                    SetScratchMark(n, grid_search::refused);
                    continue;
                }
                SetScratchMark(n, level);
                if (next->count == grid_search::frontier_capacity)
                    return FLOOD_END::frontier_full;
                next->nodes[next->count++] = n;
            }
        }
        std::swap(current, next);
    }
    return FLOOD_END::exhausted;
}

// Appends one step to the path's runs; false once 30 runs are full.
bool AppendStep(GRID_PATH& path, int direction)
{
    constexpr int COUNT_SHIFT = 3;
    constexpr int MAX_STEPS = 31;
    if (path.length > 0) {
        uint8_t& last = path.runs[path.length - 1];
        if ((last & 0x07) == direction && (last >> COUNT_SHIFT) < MAX_STEPS) {
            last = static_cast<uint8_t>(last + (1 << COUNT_SHIFT));
            return true;
        }
    }
    if (path.length == GRID_PATH::max_runs)
        return false;
    path.runs[path.length++] = static_cast<uint8_t>((1 << COUNT_SHIFT) | direction);
    return true;
}

}  // namespace

uint8_t IsCursorNodeUnblocked(void*)
{
    constexpr uint8_t BLOCKED = 0x10;
    return (GetBuildQuality(MAP_CURSOR.x, MAP_CURSOR.y) & BLOCKED) == 0 ? 1 : 0;
}

uint8_t IsCursorNodeUnblockedAndEmpty(void* context)
{
    return IsCursorNodeUnblocked(context) != 0 && GetNodeFigure(MAP_CURSOR.x, MAP_CURSOR.y) == 0xFFFF ? 1 : 0;
}

uint8_t AcceptAnyNode(void*)
{
    return 1;
}

bool FindGridPath(uint16_t ax, uint16_t ay, uint16_t bx, uint16_t by, GRID_TEST test, void* context, uint8_t budget,
                  GRID_PATH& path, bool same_region)
{
    const MAP_NODE a = FoldNode(ax, ay);
    const MAP_NODE b = FoldNode(bx, by);
    path = GRID_PATH{};
    if (same_region && GetNodeRegion(a.x, a.y) != GetNodeRegion(b.x, b.y))
        return false;
    const uint8_t mark = Budget(budget);
    const FLOOD_END end = Flood(b, mark, [&](MAP_NODE n) -> uint8_t {
        if (n == a)
            return grid_search::test_goal;
        return AskTest(n, test, context) != 0 ? grid_search::test_accept : grid_search::test_refuse;
    });
    if (end != FLOOD_END::goal)
        return false;
    ReadGridPath(a.x, a.y, mark, path);
    return true;
}

void ReadGridPath(uint16_t ax, uint16_t ay, uint8_t goal_mark, GRID_PATH& path)
{
    path = GRID_PATH{};
    MAP_NODE at = FoldNode(ax, ay);
    while (Scratch(at) < goal_mark) {
        const uint8_t wanted = static_cast<uint8_t>(Scratch(at) + 1);
        int choices[DIRECTION_COUNT];
        int count = 0;
        for (int d = 0; d < DIRECTION_COUNT; ++d) {
            if (Scratch(NeighbourNode(at, d)) == wanted)
                choices[count++] = d;
        }
        if (count == 0)
            return;
        const int direction = choices[count == 1 ? 0 : WORLD_RANDOM.Get(static_cast<uint16_t>(count - 1))];
        if (!AppendStep(path, direction))
            return;
        at = NeighbourNode(at, direction);
    }
}

void GridSearchFrom(uint16_t x, uint16_t y, GRID_TEST test, void* context, uint8_t budget, bool same_region)
{
    const MAP_NODE from = FoldNode(x, y);
    const uint8_t region = GetNodeRegion(from.x, from.y);
    // A goal ends the flood with MAP_CURSOR still on it.
    Flood(from, Budget(budget), [&](MAP_NODE n) -> uint8_t {
        if (same_region && GetNodeRegion(n.x, n.y) != region)
            return grid_search::test_refuse;
        const uint8_t answer = AskTest(n, test, context);
        return answer == grid_search::test_refuse || answer == grid_search::test_goal ? answer
                                                                                      : grid_search::test_accept;
    });
}
