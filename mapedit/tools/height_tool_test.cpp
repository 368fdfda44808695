/*
 * Checks how a height change spreads over a map that starts flat at height 0. The first three
 * cases call SetNodeHeightAndPropagate once and compare single rings with the heights that a slope
 * limit of 5 gives. The last two go through ApplyTerrainTool, which takes mode, brush size and
 * direction from EDITOR_TOOLS, so these must be set before the pass. Heights are read back without
 * bit 7, which the random case checks separately.
 */
#include "mapedit/tools/height_tool.h"

#include <cstdlib>

#include "mapedit/tools/tool_brush.h"
#include "mapedit/tools/tool_test_fixture.h"
#include "world/map/landscape_metrics.h"
#include "world/map/map_node.h"

namespace {

// Masks off bit 7, which shares the byte but is not height: a node holding 0x80 reads as 0.
int HeightOf(int x, int y)
{
    return GetNodeHeight(static_cast<int16_t>(x), static_cast<int16_t>(y)) & 0x7F;
}

// The largest height step between two neighbours anywhere on the map,
// across the seams too.
int SteepestStep()
{
    int steepest = 0;
    for (int y = 0; y < TOOL_MAP_SIDE; ++y) {
        for (int x = 0; x < TOOL_MAP_SIDE; ++x) {
            const MAP_NODE node{static_cast<int16_t>(x), static_cast<int16_t>(y)};
            for (int d = 0; d < DIRECTION_COUNT; ++d) {
                const MAP_NODE n = NeighbourNode(node, d);
                steepest = std::max(steepest, std::abs(HeightOf(x, y) - HeightOf(n.x, n.y)));
            }
        }
    }
    return steepest;
}

// Each ring may lie 5 lower than the one inside it: 12, 7, 2. Ring 3 at 0 is only 2 below ring 2,
// so the spread ends there.
TEST_F(TOOL_TEST, SettingANodeHighPullsTheRingsAlongUpToTheSlopeLimit)
{
    SetNodeHeightAndPropagate(16, 16, 12);
    EXPECT_EQ(HeightOf(16, 16), 12);
    for (int d = 0; d < DIRECTION_COUNT; ++d) {
        const MAP_NODE n = NeighbourNode(MAP_NODE{16, 16}, d);
        EXPECT_EQ(HeightOf(n.x, n.y), 7) << "direction " << d;
    }
    EXPECT_EQ(HeightOf(18, 16), 2);  // ring 2
    EXPECT_EQ(HeightOf(19, 16), 0);  // ring 3 stays
    EXPECT_EQ(HeightOf(15, 14), 2);  // ring 2, up the column
}

// 10 - 5 - 5 gives exactly 0 in ring 2: a step equal to the limit is allowed.
TEST_F(TOOL_TEST, RaisingByTenLeavesRingTwoWhereTheLimitAllows)
{
    SetNodeHeightAndPropagate(16, 16, 10);
    EXPECT_EQ(HeightOf(17, 16), 5);
    EXPECT_EQ(HeightOf(18, 16), 0);
}

TEST_F(TOOL_TEST, LoweringAPeakPullsTheSlopesDown)
{
    for (int y = 0; y < TOOL_MAP_SIDE; ++y)
        for (int x = 0; x < TOOL_MAP_SIDE; ++x)
            SetNodeHeight(X(x), X(y), 30);
    // Lowering spreads by the same rule: 18, 23, 28. The next ring could stand as high as 33, so
    // its 30 stays.
    SetNodeHeightAndPropagate(16, 16, 18);
    EXPECT_EQ(HeightOf(16, 16), 18);
    EXPECT_EQ(HeightOf(15, 16), 23);
    EXPECT_EQ(HeightOf(14, 16), 28);
    EXPECT_EQ(HeightOf(13, 16), 30);
}

TEST_F(TOOL_TEST, HeldHeightToolRisesOneAPassAndStopsAtSixty)
{
    EDITOR_TOOLS.toolMode = TOOL_MODE_HEIGHTS;
    EDITOR_TOOLS.brushSize = 0;
    for (int pass = 0; pass < 3; ++pass)
        ApplyTerrainTool(world, 16, 16);
    EXPECT_EQ(HeightOf(16, 16), 3);
    // 3 + 80 would pass the top, so the surplus passes must leave the node at 60; the 70 lowering
    // passes overshoot 0 in the same way.
    for (int pass = 0; pass < 80; ++pass)
        ApplyTerrainTool(world, 16, 16);
    EXPECT_EQ(HeightOf(16, 16), EDITOR_MAX_HEIGHT);
    EDITOR_TOOLS.reverse = 1;
    for (int pass = 0; pass < 70; ++pass)
        ApplyTerrainTool(world, 16, 16);
    EXPECT_EQ(HeightOf(16, 16), 0);
}

TEST_F(TOOL_TEST, RandomRaisingAndLoweringKeepsEverySlopeWithinTheLimitAndBitSeven)
{
    // Bit 7 on a scattered set of nodes, which every height change must keep.
    for (int y = 0; y < TOOL_MAP_SIDE; ++y)
        for (int x = 0; x < TOOL_MAP_SIDE; ++x)
            if ((x * 7 + y * 3) % 5 == 0)
                SetNodeHeight(X(x), X(y), 0x80);
    // The fixed seed repeats the same passes on every run, so a failing pass number can be
    // reproduced.
    RANDOM sequence(77);
    EDITOR_TOOLS.toolMode = TOOL_MODE_HEIGHTS;
    int highest = 0;
    for (int pass = 0; pass < 200; ++pass) {
        // Get includes its bound: brush sizes 0 to 3, and for the direction ten values, of which 2
        // lower the land before pass 130 and 7 from then on.
        EDITOR_TOOLS.brushSize = static_cast<uint8_t>(sequence.Get(3));
        // Runs of raising dominate at first and lowering later, so the land
        // climbs to the top and comes down again.
        EDITOR_TOOLS.reverse = sequence.Get(9) < (pass < 130 ? 2 : 7);
        const int x = sequence.GetRange(5, 27);
        const int y = sequence.GetRange(5, 27);
        const int times = sequence.GetRange(1, 12);
        for (int i = 0; i < times; ++i)
            ApplyTerrainTool(world, x, y);
        ASSERT_LE(SteepestStep(), MAP_METRICS.slope_limit) << "pass " << pass;
        for (int yy = 0; yy < TOOL_MAP_SIDE; ++yy) {
            for (int xx = 0; xx < TOOL_MAP_SIDE; ++xx) {
                highest = std::max(highest, HeightOf(xx, yy));
                ASSERT_LE(HeightOf(xx, yy), EDITOR_MAX_HEIGHT);
                ASSERT_EQ(GetNodeHeight(X(xx), X(yy)) & 0x80, (xx * 7 + yy * 3) % 5 == 0 ? 0x80 : 0)
                    << xx << "," << yy << " pass " << pass;
            }
        }
    }
    EXPECT_GE(highest, 30);  // the sequence did build real slopes
}

}  // namespace
