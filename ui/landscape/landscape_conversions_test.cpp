// Nodes to world and view pixels and back, across both seams of the map.
#include <gtest/gtest.h>

#include "ui/landscape/landscape_painter.h"
#include "ui/landscape/landscape_test_support.h"

namespace {

class LandscapeConversionTest : public LandscapeTest {};

TEST_F(LandscapeConversionTest, EveryNodeComesBackFromItsVertexAtLowAndHighGround)
{
    // 127 is the greatest height: its vertex lies 22 rows above the row.
    for (uint8_t height : {uint8_t{0}, uint8_t{95}, uint8_t{127}}) {
        MakeMap(12, 40, 8, height);
        LANDSCAPE_PAINTER& painter = MakePainter(200, 120);
        for (int16_t y = 0; y < 40; ++y) {
            for (int16_t x = 0; x < 12; ++x) {
                int16_t nx = x;
                int16_t ny = y;
                int32_t sx = 0;
                int32_t sy = 0;
                painter.NodeToScreen(nx, ny, sx, sy);
                ASSERT_GE(sy, 0);
                ASSERT_LT(sy, 40 * 28);
                int16_t bx = -1;
                int16_t by = -1;
                painter.ScreenToNode(sx, sy, bx, by);
                EXPECT_EQ(bx, x) << "height " << int(height) << " node " << x << "," << y;
                EXPECT_EQ(by, y) << "height " << int(height) << " node " << x << "," << y;
            }
        }
    }
}

TEST_F(LandscapeConversionTest, NodeToScreenFoldsTheNodeAndRaisesTheVertex)
{
    MakeMap(12, 10, 8, 0);
    LANDSCAPE_PAINTER& painter = MakePainter(200, 120);
    SetNodeHeight(11, 1, 7);
    struct Case {
        int16_t x, y;          // asked for
        int16_t fx, fy;        // folded
        int32_t sx, sy;
    };
    const Case cases[] = {
        {0, 0, 0, 0, 28, 0},
        {-1, 1, 11, 1, 0, 28 - 35},  // past the right seam and raised above the top edge
        {12, 11, 0, 1, 56, 28},
        {3, -10, 3, 0, 3 * 56 + 28, 0},
    };
    for (const Case& c : cases) {
        int16_t x = c.x;
        int16_t y = c.y;
        int32_t sx = 0;
        int32_t sy = 0;
        painter.NodeToScreen(x, y, sx, sy);
        EXPECT_EQ(x, c.fx);
        EXPECT_EQ(y, c.fy);
        EXPECT_EQ(sx, c.sx) << c.x << "," << c.y;
        EXPECT_EQ(sy, c.sy < 0 ? c.sy + 280 : c.sy) << c.x << "," << c.y;
    }
}

TEST_F(LandscapeConversionTest, ViewPositionsAreNegativeJustLeftOfAndAboveTheView)
{
    MakeMap(12, 10, 8, 0);
    LANDSCAPE_PAINTER& painter = MakePainter(200, 120);
    int32_t x = 600;  // world 672 x 280; the view starts at the seam's far side
    int32_t y = 270;
    painter.ScrollTo(x, y);
    struct Case {
        int16_t nx, ny;
        int32_t vx, vy;
    };
    const Case cases[] = {
        {0, 0, 672 - 600 + 28, 10},          // across both seams: right of and below the origin
        {10, 9, 10 * 56 + 56 - 600, 252 - 270},  // just above the view
        {10, 0, 10 * 56 + 28 - 600, 10},
    };
    for (const Case& c : cases) {
        int16_t nx = c.nx;
        int16_t ny = c.ny;
        int32_t vx = 0;
        int32_t vy = 0;
        painter.NodeToView(nx, ny, vx, vy);
        EXPECT_EQ(vx, c.vx) << c.nx << "," << c.ny;
        EXPECT_EQ(vy, c.vy) << c.nx << "," << c.ny;
        int16_t bx = -1;
        int16_t by = -1;
        painter.ScreenToNode(vx + painter.OriginX(), vy + painter.OriginY(), bx, by);
        EXPECT_EQ(bx, c.nx);
        EXPECT_EQ(by, c.ny);
    }
}

TEST_F(LandscapeConversionTest, APointJustAboveAHighNodeFindsThatNode)
{
    MakeMap(12, 10, 8, 0);
    LANDSCAPE_PAINTER& painter = MakePainter(200, 120);
    SetNodeHeight(5, 6, 40);  // raised 200 pixels, seven rows
    int16_t x = 5;
    int16_t y = 6;
    int32_t sx = 0;
    int32_t sy = 0;
    painter.NodeToScreen(x, y, sx, sy);
    ASSERT_EQ(sy, 10 * 28 + 6 * 28 - 200);
    painter.ScreenToNode(sx, sy - 4, x, y);
    EXPECT_EQ(x, 5);
    EXPECT_EQ(y, 6);
    // A point on a flat node's own vertex still finds that one.
    painter.ScreenToNode(5 * 56 + 28, 2 * 28 + 2, x, y);
    EXPECT_EQ(x, 5);
    EXPECT_EQ(y, 2);
}

TEST_F(LandscapeConversionTest, CentreNodeIsTheNodeAtTheMiddleOfTheView)
{
    MakeMap(12, 10, 8, 0);
    LANDSCAPE_PAINTER& painter = MakePainter(200, 120);
    int32_t x = 640;  // centre at world (740, 60), folded (68, 60): node (1, 2)
    int32_t y = 0;
    painter.ScrollTo(x, y);
    int16_t nx = -1;
    int16_t ny = -1;
    painter.CentreNode(nx, ny);
    EXPECT_EQ(nx, 1);
    EXPECT_EQ(ny, 2);
}

}  // namespace
