// The grid search: paths around obstacles and across the seam, the region
// test, the run coding of a long path, the budget limit and the search for
// the nearest accepted node.
#include "world/transport/grid_search.h"

#include <gtest/gtest.h>

#include <vector>

#include "world/transport/route_pool.h"
#include "world/transport/transport_test_fixture.h"

namespace {

// Runs the searches on small worlds with hand-placed obstacles and checks the path, the scratch
// marks and the cursor they leave. Walk turns a path's runs back into nodes, so that the tests can
// compare places as well as run bytes. Where several shortest ways exist, the tests either check
// only what is common to them or set WORLD_RANDOM to a known state first. The last tests read
// stored routes, whose run bytes are coded in the same way.
constexpr uint8_t BLOCKED = 0x10;

class GridSearchTest : public TRANSPORT_TEST {
protected:
    void SetUp() override
    {
        // The base setup is called by name and the world is made here, as the seam and distance
        // figures below count on a width of 64.
        WORLD_TEST::SetUp();
        MakeWorld(64);
    }

    static void Block(int x, int y) { SetBuildQuality(static_cast<int16_t>(x), static_cast<int16_t>(y), BLOCKED); }

    /** The nodes the path walks through after (x, y). */
    static std::vector<MAP_NODE> Walk(uint16_t x, uint16_t y, const GRID_PATH& path)
    {
        std::vector<MAP_NODE> nodes;
        MAP_NODE at = FoldNode(x, y);
        for (uint8_t i = 0; i < path.length; ++i) {
            // The upper five bits repeat the direction in the lower three, so a run byte of (3 <<
            // 3) | d adds three nodes.
            for (int n = 0; n < (path.runs[i] >> 3); ++n) {
                at = NeighbourNode(at, path.runs[i] & 7);
                nodes.push_back(at);
            }
        }
        return nodes;
    }
};

TEST_F(GridSearchTest, PathGoesAroundAWall)
{
    // The wall spans rows 2 to 12 and the path starts in row 7, so the straight way of four steps
    // is shut and a longer one has to be found.
    for (int y = 2; y <= 12; ++y)
        Block(10, y);
    GRID_PATH path{};
    ASSERT_TRUE(FindGridPath(8, 7, 12, 7, IsCursorNodeUnblocked, nullptr, 60, path, false));
    const auto nodes = Walk(8, 7, path);
    ASSERT_FALSE(nodes.empty());
    EXPECT_EQ(nodes.back(), (MAP_NODE{12, 7}));
    for (const MAP_NODE& n : nodes)
        EXPECT_FALSE(n.x == 10 && n.y >= 2 && n.y <= 12) << n.x << ", " << n.y;
    EXPECT_GT(nodes.size(), 4u);
    // A budget of 5 reaches four steps from the goal, just enough for the straight way but not for
    // the way round.
    EXPECT_FALSE(FindGridPath(8, 7, 12, 7, IsCursorNodeUnblocked, nullptr, 5, path, false));
}

TEST_F(GridSearchTest, ASearchIsNotHeldBackByTheMarksOfTheSearchBefore)
{
    for (int y = 2; y <= 12; ++y)
        Block(10, y);
    GRID_PATH path{};
    ASSERT_TRUE(FindGridPath(8, 7, 12, 7, IsCursorNodeUnblocked, nullptr, 60, path, false));
    ASSERT_GT(Walk(8, 7, path).size(), 4u) << "the first search went round the wall";
    // The wall's nodes were refused and the way round stepped on: with the
    // wall gone, the straight way is four steps east.
    for (int y = 2; y <= 12; ++y)
        SetBuildQuality(10, static_cast<int16_t>(y), 0);
    ASSERT_TRUE(FindGridPath(8, 7, 12, 7, IsCursorNodeUnblocked, nullptr, 60, path, false));
    // Going straight east is the only way of four steps, so the random choice can't change the
    // run.
    ASSERT_EQ(path.length, 1);
    EXPECT_EQ(path.runs[0], (4 << 3) | DIR_EAST);
}

TEST_F(GridSearchTest, PathCrossesTheSeam)
{
    GRID_PATH path{};
    // From column 1 the way west is 0, 63, 62: three steps, against 61 going east.
    ASSERT_TRUE(FindGridPath(1, 10, 62, 10, AcceptAnyNode, nullptr, 20, path, false));
    const auto nodes = Walk(1, 10, path);
    ASSERT_EQ(nodes.size(), 3u);
    EXPECT_EQ(nodes.back(), (MAP_NODE{62, 10}));
    EXPECT_EQ(path.length, 1);
    EXPECT_EQ(path.runs[0], (3 << 3) | DIR_WEST);
}

TEST_F(GridSearchTest, OtherRegionFailsAtOnce)
{
    SetNodeRegion(20, 20, 2);
    // An arbitrary mark as a witness: a flood would begin by clearing it, so finding 77 afterwards
    // shows that none was started.
    SetNodeScratch(5, 5, 77);
    GRID_PATH path{};
    EXPECT_FALSE(FindGridPath(10, 20, 20, 20, AcceptAnyNode, nullptr, 60, path, true));
    EXPECT_EQ(GetNodeScratch(5, 5), 77);
    // The same two nodes are joined once the region is ignored, so the region alone caused the
    // failure.
    EXPECT_TRUE(FindGridPath(10, 20, 20, 20, AcceptAnyNode, nullptr, 60, path, false));
}

TEST_F(GridSearchTest, FortyStepsEastAreTwoRuns)
{
    // Wide enough that the way west round the map is longer.
    delete world;
    // At width 128 the way east is 40 steps and the way west 88; at width 64 the way west would
    // take only 24.
    MakeWorld(128);
    GRID_PATH path{};
    ASSERT_TRUE(FindGridPath(2, 30, 42, 30, AcceptAnyNode, nullptr, 100, path, false));
    ASSERT_EQ(path.length, 2);
    // One run holds at most 31 steps, so the remaining 9 go into a second byte with the same
    // direction.
    EXPECT_EQ(path.runs[0], (31 << 3) | DIR_EAST);
    EXPECT_EQ(path.runs[1], (9 << 3) | DIR_EAST);
    EXPECT_EQ(path.position, 0);
}

TEST_F(GridSearchTest, FullBudgetNeverLeadsOntoARefusedNode)
{
    // The goal's neighbours north-east to south-west are refused before the
    // start (west of the goal) is reached; a goal marked 255 would look like
    // them.
    for (const int d : {DIR_NORTH_EAST, DIR_EAST, DIR_SOUTH_EAST, DIR_SOUTH_WEST}) {
        const MAP_NODE n = NeighbourNode(MAP_NODE{20, 20}, d);
        Block(n.x, n.y);
    }
    // A wrong step would be picked at random among equal marks and could be missed in a single
    // try, hence thirty.
    for (int attempt = 0; attempt < 30; ++attempt) {
        GRID_PATH path{};
        // The budget of 255 is cut to 254, so the goal is marked 254, the start 253, and the
        // refused 255 can't be the next mark wanted.
        ASSERT_TRUE(FindGridPath(19, 20, 20, 20, IsCursorNodeUnblocked, nullptr, 255, path, false));
        const auto nodes = Walk(19, 20, path);
        ASSERT_EQ(nodes.size(), 1u);
        EXPECT_EQ(nodes[0], (MAP_NODE{20, 20}));
    }
}

uint8_t GoalAtColumn25(void*)
{
    if (MAP_CURSOR.x == 25 && MAP_CURSOR.y == 30)
        return grid_search::test_goal;
    return grid_search::test_accept;
}

TEST_F(GridSearchTest, SearchFromANodeStopsOnTheGoal)
{
    // The cursor starts away from the goal, so only the search can have brought it there.
    MAP_CURSOR.Set(0, 0);
    GridSearchFrom(20, 30, GoalAtColumn25, nullptr, 50, false);
    EXPECT_EQ(MAP_CURSOR.x, 25);
    EXPECT_EQ(MAP_CURSOR.y, 30);
    // The start holds 50 and the goal lies in the fifth ring, which is marked 45.
    EXPECT_EQ(GetNodeScratch(25, 30), 50 - 5);
}

// The blocked-node test by another address, so that the search asks it
// through the call as it asks any test, moving the cursor to each node.
uint8_t UnblockedThroughTheCall(void* context)
{
    // The context counts the calls, which later shows whether a case asked the test at all.
    ++*static_cast<int*>(context);
    return IsCursorNodeUnblocked(nullptr);
}

struct PATH_CASE {
    const char* name;
    int ax, ay, bx, by;
    uint8_t budget;
};

TEST_F(GridSearchTest, TheBlockedNodeTestAnsweredInPlaceFindsWhatTheCallFindsAndLeavesTheCursorAlike)
{
    // A wall with a gap, across the seam, so that paths bend, wrap and run
    // out of budget.
    for (int y = 0; y < 64; ++y) {
        if (y != 40)
            Block(3, y);
    }
    Block(60, 11);
    // The cases cover a long way, the seam, a budget that ends the search early, a goal met before
    // a node is asked, and a goal that is itself blocked.
    const std::vector<PATH_CASE> cases = {
        {"round the wall's gap", 1, 10, 6, 10, 120},
        {"across the seam to a node beside a block", 62, 12, 1, 12, 30},
        {"out of budget", 1, 10, 6, 10, 12},
        {"the start the goal's first neighbour: no node asked", 21, 19, 21, 20, 40},
        {"onto a blocked goal", 8, 8, 60, 11, 60},
    };
    // Both searches of a case draw alike among equal ways back.
    const RANDOM draws = WORLD_RANDOM;
    for (const PATH_CASE& c : cases) {
        SCOPED_TRACE(c.name);
        const uint16_t ax = static_cast<uint16_t>(c.ax), ay = static_cast<uint16_t>(c.ay);
        const uint16_t bx = static_cast<uint16_t>(c.bx), by = static_cast<uint16_t>(c.by);
        int asked = 0;
        MAP_CURSOR.Set(33, 44);
        // Reading a path draws from WORLD_RANDOM, so the state is put back before each of the two
        // searches; otherwise they could choose different, equally short ways.
        WORLD_RANDOM = draws;
        GRID_PATH called{};
        const bool found_called =
            FindGridPath(ax, ay, bx, by, UnblockedThroughTheCall, &asked, c.budget, called, false);
        const MAP_NODE cursor_called{MAP_CURSOR.x, MAP_CURSOR.y};
        // The marks are copied row by row, since the second search clears the layer. Node (x, y)
        // is found again at y * 64 + x.
        std::vector<uint8_t> marks_called;
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 64; ++x)
                marks_called.push_back(GetNodeScratch(static_cast<int16_t>(x), static_cast<int16_t>(y)));

        MAP_CURSOR.Set(33, 44);
        WORLD_RANDOM = draws;
        GRID_PATH in_place{};
        const bool found_in_place =
            FindGridPath(ax, ay, bx, by, IsCursorNodeUnblocked, nullptr, c.budget, in_place, false);
        EXPECT_EQ(found_in_place, found_called);
        EXPECT_EQ(MAP_CURSOR.x, cursor_called.x);
        EXPECT_EQ(MAP_CURSOR.y, cursor_called.y);
        EXPECT_EQ(in_place.length, called.length);
        // Only the runs in use are compared, as the bytes beyond the length are no part of the
        // path.
        EXPECT_EQ(std::vector<uint8_t>(in_place.runs, in_place.runs + in_place.length),
                  std::vector<uint8_t>(called.runs, called.runs + called.length));
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 64; ++x)
                ASSERT_EQ(GetNodeScratch(static_cast<int16_t>(x), static_cast<int16_t>(y)), marks_called[y * 64 + x])
                    << x << ", " << y;
        // This holds for a start that is the first neighbour visited from the goal: the search
        // succeeds without a question, and the cursor must still be at 33, 44.
        if (asked == 0) {
            EXPECT_EQ(MAP_CURSOR.x, 33) << "no node asked: the cursor stays";
            EXPECT_EQ(MAP_CURSOR.y, 44);
        }
    }
    // The test leaves the random state as it found it.
    WORLD_RANDOM = draws;
}

struct ROUTE_CASE {
    const char* name;
    std::vector<uint8_t> runs;
    uint8_t position;
    std::vector<uint8_t> expected;
};

TEST(RouteTest, NextDirectionReadsRunsUntilFinished)
{
    // The runs (1 << 3) | 0 and (2 << 3) | 5 must read as 0, 5, 5 and then 0x10. A position at or
    // beyond the length gives 0x10 at once, even though runs are stored.
    const std::vector<ROUTE_CASE> cases = {
        {"three steps south-west", {(3 << 3) | 2}, 0, {2, 2, 2, 0x10, 0x10}},
        {"one east, two north-east", {(1 << 3) | 0, (2 << 3) | 5}, 0, {0, 5, 5, 0x10}},
        {"empty", {}, 0, {0x10, 0x10}},
        {"position beyond the length", {(3 << 3) | 2, (3 << 3) | 1}, 5, {0x10, 0x10}},
        {"position at the length", {(3 << 3) | 2}, 1, {0x10}},
    };
    for (const ROUTE_CASE& c : cases) {
        SCOPED_TRACE(c.name);
        ROUTE route{};
        route.length = static_cast<uint8_t>(c.runs.size());
        route.position = c.position;
        for (size_t i = 0; i < c.runs.size(); ++i)
            route.runs[i] = c.runs[i];
        std::vector<uint8_t> read;
        // The number of reads follows the expected list, so a list ending in two 0x10 also checks
        // that a finished route stays finished.
        for (size_t i = 0; i < c.expected.size(); ++i)
            read.push_back(route.NextDirection());
        EXPECT_EQ(read, c.expected);
    }
}

TEST_F(GridSearchTest, RoutePoolHandsOutEmptyRoutes)
{
    ROUTE_POOL& routes = *world->routes;
    uint16_t route = routes.Create();
    ASSERT_NE(route, ROUTE_POOL::none);
    // The unary plus widens the byte to int, so a failure prints a number, not a character.
    EXPECT_EQ(+routes.GetRecord(route)->length, 0);
    EXPECT_EQ(+routes.GetRecord(route)->NextDirection(), ROUTE::finished);
    routes.GetRecord(route)->target_x = 7;
    routes.GetRecord(route)->target_y = 9;
    uint16_t x = 0;
    uint16_t y = 0;
    routes.GetTarget(route, x, y);
    EXPECT_EQ(x, 7);
    EXPECT_EQ(y, 9);
    // Free also resets the caller's index to none, so the variable can't be used afterwards to
    // reach the freed route.
    routes.Free(route);
    EXPECT_EQ(route, ROUTE_POOL::none);
    EXPECT_EQ(routes.GetCount(), 0u);
}

}  // namespace
