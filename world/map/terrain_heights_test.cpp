// Height editing: a raise refused beside a steep neighbour, smoothing that
// pulls neighbours to the slope limit and no further, flattening, the range
// between neighbour heights, and what a height change shades and refreshes.
#include "world/map/terrain_heights.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/console.h"
#include "world/map/map_test_fixture.h"
#include "world/map/node_shading.h"

namespace {

// Sets up small maps by writing height bytes directly, runs one height edit and compares chosen
// nodes with values worked out by hand for a slope limit of 5. The tests go from a single raise
// that may be refused, through smoothing and flattening that move the neighbours too, to the pure
// clamp between six given heights, which needs no map. The last test replaces the view's refresh
// hook with a recorder to see what an edit reports.
class TerrainHeightsTest : public MAP_TEST {};

// Bit 7 of the height byte is the fight mark; masking it off leaves the plain height 0 .. 127 to
// compare.
int H(int x, int y) { return GetNodeHeight(static_cast<int16_t>(x), static_cast<int16_t>(y)) & 0x7F; }
// Writes the byte with no slope check and no smoothing, so a test can start from slopes steeper
// than the limit, such as 34 beside 20 in the flattening test.
void SetH(int x, int y, uint8_t h) { SetNodeHeight(static_cast<int16_t>(x), static_cast<int16_t>(y), h); }

TEST_F(TerrainHeightsTest, RaiseStaysWithinTheSlopeLimit)
{
    struct CASE {
        const char* what;
        uint8_t around;  // five of the neighbours
        uint8_t node;
        uint8_t east;
        int d;
        int want;
    };
    // The limit itself is allowed: 30 - 5 = 25 is 5 from its neighbours and is set, 30 - 6 = 24 is
    // refused. Clamping comes before the slope check: 3 - 10 becomes 0, which is only 2 from the
    // neighbours at 2.
    const CASE cases[] = {
        {"3 up beside a neighbour 4 below: 7 apart", 30, 30, 26, 3, 30},
        {"2 up beside a neighbour 3 below: 5 apart", 30, 30, 27, 2, 32},
        {"5 down among equals", 30, 30, 30, -5, 25},
        {"6 down among equals", 30, 30, 30, -6, 30},
        {"below 0 clamps to 0", 2, 3, 0, -10, 0},
        {"above 127 clamps to 127", 126, 125, 127, 10, 127},
    };
    for (const CASE& c : cases) {
        MakeMap(16, 16, test_terrain::MEADOW, c.around);
        SetH(8, 8, c.node);
        SetH(9, 8, c.east);
        const bool raised = RaiseHeight(8, 8, c.d);
        EXPECT_EQ(H(8, 8), c.want) << c.what;
        // The result can be read off the height because no accepted case sets the height the node
        // already had.
        EXPECT_EQ(raised, c.want != c.node) << c.what;
    }
}

TEST_F(TerrainHeightsTest, SmoothingPullsNeighboursToTheLimitAndStops)
{
    MakeMap(16, 16, test_terrain::MEADOW, 30);
    SetHeightSmoothed(8, 8, 40);
    EXPECT_EQ(H(8, 8), 40);
    for (int d = 0; d < 6; ++d) {
        const MAP_NODE n = Neighbour(8, 8, d);
        EXPECT_EQ(H(n.x, n.y), 35) << "neighbour " << d;
    }
    EXPECT_EQ(H(10, 8), 30) << "two steps away: 5 below 35 is within the limit";
    EXPECT_EQ(H(6, 8), 30);

    // From flat 0 the rise to 20 loses 5 a ring, giving 15, 10 and 5, and ring 4 needs no change.
    MakeMap(16, 16, test_terrain::MEADOW, 0);
    SetNodeHeight(8, 8, 0x80);
    SetHeightSmoothed(8, 8, 20);
    EXPECT_EQ(GetNodeHeight(8, 8), 0x80 | 20) << "the fight mark stays";
    EXPECT_EQ(H(9, 8), 15);
    EXPECT_EQ(H(10, 8), 10);
    EXPECT_EQ(H(11, 8), 5);
    EXPECT_EQ(H(12, 8), 0);
    EXPECT_EQ(GetNodeShading(8, 8), NodeBrightness(8, 8));
    // Node (13, 8) keeps its height, but lies two columns from (11, 8), the last node pulled on
    // this row, so it is inside that node's 5 x 5 area.
    EXPECT_EQ(GetNodeShading(13, 8), NodeBrightness(13, 8)) << "shaded around each pulled node";
    EXPECT_NE(GetNodeShading(13, 8), 0);
    EXPECT_NE(GetBuildQuality(11, 8), 0) << "build quality around each pulled node";

    // 20 + 200 is cut to 127 first, so the neighbour is pulled to 127 - 5 = 122.
    RaiseHeightSmoothed(8, 8, 200);
    EXPECT_EQ(H(8, 8), 127) << "clamped before smoothing";
    EXPECT_EQ(H(9, 8), 122);
}

TEST_F(TerrainHeightsTest, FlattenSetsTheSixNeighboursToTheNode)
{
    MakeMap(16, 16, test_terrain::MEADOW, 30);
    SetH(8, 8, 20);
    SetH(9, 8, 25);
    SetH(7, 7, 34);
    FlattenAround(8, 8);
    for (int d = 0; d < 6; ++d) {
        const MAP_NODE n = Neighbour(8, 8, d);
        EXPECT_EQ(H(n.x, n.y), 20) << "neighbour " << d;
    }
    // (10, 8) started at 30 and touches (9, 8), now 20, so it may be at most 25.
    EXPECT_EQ(H(10, 8), 25) << "ring 2 pulled to the limit";
    EXPECT_EQ(H(8, 8), 20);
}

TEST_F(TerrainHeightsTest, HeightInRangeOfTheNeighbours)
{
    struct CASE {
        const char* what;
        uint8_t h;
        std::array<uint8_t, 6> neighbours;
        uint8_t want;
        bool error;
    };
    // The range runs from the highest neighbour - 5 to the lowest + 5, cut to 0 .. 127. For 10 and
    // 14 that is 9 .. 15; for 10 and 21 it would be 16 .. 15, which is empty.
    const CASE cases[] = {
        {"four at 10, two at 30: no range", 20, {10, 10, 30, 10, 30, 10}, 20, true},
        {"10 and 14 only, h 30: 15", 30, {10, 14, 10, 14, 10, 14}, 15, false},
        {"10 and 14 only, h 0: 9", 0, {10, 14, 10, 14, 10, 14}, 9, false},
        {"within range stays", 12, {10, 14, 10, 14, 10, 14}, 12, false},
        {"low neighbours: not below 0", 0, {2, 2, 2, 2, 2, 2}, 0, false},
        {"high neighbours: not above 127", 127, {126, 126, 126, 126, 126, 126}, 127, false},
        {"10 apart: the range is the one value", 50, {10, 20, 10, 20, 10, 20}, 15, false},
        {"11 apart: no range", 50, {10, 21, 10, 21, 10, 21}, 50, true},
    };
    for (const CASE& c : cases) {
        // Emptied for each case, or the error line of an earlier case would show up in the next
        // comparison.
        ConsoleClearRawOutput();
        EXPECT_EQ(SetHeightInRange(c.h, c.neighbours), c.want) << c.what;
        const std::string printed = ConsoleRawOutput();
        EXPECT_EQ(printed, c.error ? "ERROR: SetHeightInRange: Neighbour heights out of range!!!\n" : "") << c.what;
    }
}

TEST_F(TerrainHeightsTest, SetHeightAndShadingShadesAroundAndRefreshesUnlessSuspended)
{
    MakeMap(16, 16);
    // Static so that the lambda can reach it without a capture; it outlives a run of the test and
    // is therefore cleared first.
    static std::vector<MAP_NODE> refreshed;
    refreshed.clear();
    WORLD_UI.refresh_area = [](int16_t x, int16_t y) { refreshed.push_back(MAP_NODE{x, y}); };
    FillLayer(MapLayer::Shading, 1);
    SetNodeHeight(0, 1, 0x80 | 10);
    SetBuildQuality(0, 1, 0x55);
    SetHeightAndShading(16, 1, 13);  // folds to (0, 1)
    EXPECT_EQ(GetNodeHeight(0, 1), 0x80 | 13);
    EXPECT_EQ(GetBuildQuality(0, 1), 0x55) << "build quality is not recomputed";
    // The 25 nodes around (0, 1) span columns 14 .. 2 and rows 15 .. 3 across the seam; the other
    // 231 keep the fill value.
    EXPECT_EQ(CountNodesWith(MapLayer::Shading, 1), 256 - 25);
    EXPECT_EQ(GetNodeShading(14, 15), NodeBrightness(14, 15)) << "the 5 x 5 rectangle wraps";
    ASSERT_EQ(refreshed.size(), 1u);
    EXPECT_EQ(refreshed[0], (MAP_NODE{0, 1}));

    // Suspending stops only the refresh request: the height still changes while the recorded count
    // stays at 1.
    REDRAW_SUSPENDED = 1;
    SetHeightAndShading(5, 5, 12);
    EXPECT_EQ(H(5, 5), 12);
    EXPECT_EQ(refreshed.size(), 1u);
}

}  // namespace
