// The grid search over the scratch layer, with two fixed frontiers so that a
// search allocates nothing.
#include "world/transport/grid_search.h"

#include <array>
#include <utility>

#include "engine/gfx/map_layers.h"
#include "world/map/map_node.h"
#include "world/map/map_type.h"
#include "world/map/scratch_marks.h"
#include "world/transport/node_grid.h"
#include "world/world_values.h"

namespace {

// Floods rings of nodes outward from a start, writing into the scratch layer a mark that falls by
// one with each ring. FindGridPath floods from the goal B until it meets A, and ReadGridPath then
// climbs the rising marks from A back to B. GridSearchFrom floods from the start itself and gives
// its result through MAP_CURSOR. The marks and both frontiers are shared by all searches, so a
// path must be read before the next search begins.
struct FRONTIER {
    std::array<MAP_NODE, grid_search::frontier_capacity> nodes;
};

// One holds the ring being expanded, the other the ring being collected. A test must not start a
// search of its own, which would overwrite both.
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
    // The test learns its node only from the cursor, which stays there after the answer.
    MAP_CURSOR.Set(n.x, n.y);
    return test(context);
}

uint8_t Budget(uint8_t budget)
{
    // A start marked 255 would look like a refused node, so the budget stops at 254.
    return budget > grid_search::max_budget ? grid_search::max_budget : budget;
}

enum class FLOOD_END { exhausted, goal, frontier_full };

bool IsQualityUnblocked(uint8_t build_quality)
{
    constexpr uint8_t BLOCKED = 0x10;
    return (build_quality & BLOCKED) == 0;
}

// The breadth-first flood shared by both searches: `visit(node, index)`
// answers for each new neighbour whether it is refused, the goal, or joins
// the next frontier.
template <class Visit>
FLOOD_END Flood(MAP_NODE from, uint8_t budget, Visit visit)
{
    // Mark 0 means not reached yet; marks left from an earlier search would close their nodes to
    // this one.
    ClearScratchMarks();
    const NODE_GRID grid;
    const uint8_t* const scratch = MapLayerBase(MapLayer::Scratch);
    SetScratchMarkAt(grid.Index(from), budget);
    MAP_NODE* current = FRONTIERS[0].nodes.data();
    MAP_NODE* next = FRONTIERS[1].nodes.data();
    current[0] = from;
    int current_count = 1;
    // Level 0 is never written, as it would read as not reached. A budget of 60 marks the start
    // 60, its neighbours 59 and the last ring 1, which lies 59 steps out.
    for (uint8_t level = static_cast<uint8_t>(budget - 1); current_count > 0 && level > 0; --level) {
        int next_count = 0;
        for (int i = 0; i < current_count; ++i) {
            const MAP_NODE u = current[i];
            const uint32_t u_index = grid.Index(u);
            const bool inner = grid.IsInner(u);
            for (const int d : NEIGHBOUR_ORDER) {
                const uint32_t index = grid.NeighbourIndex(u, u_index, inner, d);
                // Refused nodes are marked too, so a node is asked at most once in a search,
                // whatever the answer.
                if (scratch[index] != 0)
                    continue;
                const MAP_NODE n = grid.Neighbour(u, d);
                const uint8_t answer = visit(n, index);
                if (answer == grid_search::test_goal) {
                    // The goal gets its ring's mark as well, because ReadGridPath starts from it.
                    SetScratchMarkAt(index, level);
                    return FLOOD_END::goal;
                }
                if (answer == grid_search::test_refuse) {
                    SetScratchMarkAt(index, grid_search::refused);
                    continue;
                }
                SetScratchMarkAt(index, level);
                // A ring of more than 1000 nodes ends the whole flood; FindGridPath then answers
                // false, as it does when no way exists.
                if (next_count == grid_search::frontier_capacity)
                    return FLOOD_END::frontier_full;
                next[next_count++] = n;
            }
        }
        std::swap(current, next);
        current_count = next_count;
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
        // Five bits hold the count, so a run ends at 31 steps and the next step in the same
        // direction opens a new one: 40 steps become runs of 31 and 9.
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
    return IsQualityUnblocked(GetBuildQuality(MAP_CURSOR.x, MAP_CURSOR.y)) ? 1 : 0;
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
    // Folded coordinates give a node one form, which the comparison with `a` in the flood relies
    // on.
    const MAP_NODE a = FoldNode(ax, ay);
    const MAP_NODE b = FoldNode(bx, by);
    path = GRID_PATH{};
    // This comes before the flood, so the scratch layer keeps its marks when the regions differ.
    if (same_region && GetNodeRegion(a.x, a.y) != GetNodeRegion(b.x, b.y))
        return false;
    const uint8_t mark = Budget(budget);
    // The walkers' usual test reads one byte, so it is answered here without
    // the call; the cursor is left on the last node asked, where the test's
    // own moves would have left it.
    const bool unblocked_test = test == IsCursorNodeUnblocked;
    const uint8_t* const quality = MapLayerBase(MapLayer::BuildQuality);
    MAP_NODE last_asked{};
    bool asked = false;
    const FLOOD_END end = Flood(b, mark, [&](MAP_NODE n, uint32_t index) -> uint8_t {
        // A is recognised before the test is asked, and B is the flood's start and never asked, so
        // either may stand on a blocked node.
        if (n == a)
            return grid_search::test_goal;
        if (unblocked_test) {
            last_asked = n;
            asked = true;
            return IsQualityUnblocked(quality[index]) ? grid_search::test_accept : grid_search::test_refuse;
        }
        return AskTest(n, test, context) != 0 ? grid_search::test_accept : grid_search::test_refuse;
    });
    // If A is the first neighbour reached, no node has been asked and the cursor stays where the
    // caller had it.
    if (asked)
        MAP_CURSOR.Set(last_asked.x, last_asked.y);
    if (end != FLOOD_END::goal)
        return false;
    // The capped budget is the mark B carries, and reaching it is what ends the reading.
    ReadGridPath(a.x, a.y, mark, path);
    return true;
}

void ReadGridPath(uint16_t ax, uint16_t ay, uint8_t goal_mark, GRID_PATH& path)
{
    path = GRID_PATH{};
    MAP_NODE at = FoldNode(ax, ay);
    while (Scratch(at) < goal_mark) {
        // With a goal mark of 60, a start four steps away holds 56 and the path climbs 57, 58, 59,
        // 60. The wanted mark is at most goal_mark, so while that is below 255 a refused node is
        // never stepped on.
        const uint8_t wanted = static_cast<uint8_t>(Scratch(at) + 1);
        int choices[DIRECTION_COUNT];
        int count = 0;
        for (int d = 0; d < DIRECTION_COUNT; ++d) {
            if (Scratch(NeighbourNode(at, d)) == wanted)
                choices[count++] = d;
        }
        if (count == 0)
            return;
        // A number is drawn only where there is a real choice; the world's random sequence
        // therefore advances by a count that depends on the ground.
        const int direction = choices[count == 1 ? 0 : WORLD_RANDOM.Get(static_cast<uint16_t>(count - 1))];
        // When the runs are full the path keeps its front part and ends short of the goal, and
        // FindGridPath still answers true.
        if (!AppendStep(path, direction))
            return;
        at = NeighbourNode(at, direction);
    }
}

void GridSearchFrom(uint16_t x, uint16_t y, GRID_TEST test, void* context, uint8_t budget, bool same_region)
{
    const MAP_NODE from = FoldNode(x, y);
    const uint8_t* const regions = MapLayerBase(MapLayer::Region);
    const uint8_t region = GetNodeRegion(from.x, from.y);
    // A goal ends the flood with MAP_CURSOR still on it.
    Flood(from, Budget(budget), [&](MAP_NODE n, uint32_t index) -> uint8_t {
        // A node of another region is refused without asking the test, so the flood can't pass
        // through it.
        if (same_region && regions[index] != region)
            return grid_search::test_refuse;
        // Here 1 means goal, while FindGridPath takes any nonzero answer as a pass;
        // IsCursorNodeUnblocked used here would stop at the first unblocked node. Without a goal
        // the cursor stays on the last node asked, and nothing is returned to tell the two cases
        // apart.
        const uint8_t answer = AskTest(n, test, context);
        return answer == grid_search::test_refuse || answer == grid_search::test_goal ? answer
                                                                                      : grid_search::test_accept;
    });
}
