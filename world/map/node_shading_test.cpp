// Node brightness: 64 on flat land, 3 darker per unit of slope sum, clamped
// to 0 .. 128; the rectangle and map forms cover their nodes, across seams.
#include "world/map/node_shading.h"

#include <gtest/gtest.h>

#include "world/map/map_test_fixture.h"

namespace {

class NodeShadingTest : public MAP_TEST {};

void Height(int x, int y, uint8_t h) { SetNodeHeight(static_cast<int16_t>(x), static_cast<int16_t>(y), h); }

TEST_F(NodeShadingTest, BrightnessFollowsTheSlopeAroundTheNode)
{
    // Node (8, 8), an even row: W (7, 8), NW (7, 7), NE (8, 7), SW (7, 9),
    // the west neighbour of SW (6, 9), two steps west (6, 8).
    struct CASE {
        const char* what;
        int x, y;
        uint8_t h;
        int want;
    };
    const CASE cases[] = {
        {"flat", 8, 8, 10, 64},
        {"node one up: s = -3", 8, 8, 11, 73},
        {"north-east one up: s = -3", 8, 7, 11, 73},
        {"west one up: s = 2", 7, 8, 11, 58},
        {"two west one up: s = 1", 6, 8, 11, 61},
        {"south-west of west one up: s = 3", 6, 9, 11, 55},
        {"north-west one up: s = 0", 7, 7, 11, 64},
        {"node high: clamped to 128", 8, 8, 40, 128},
        {"west high: clamped to 0", 7, 8, 40, 0},
        {"fight mark on the node is no height", 8, 8, 0x80 | 10, 64},
    };
    for (const CASE& c : cases) {
        MakeMap(16, 16);
        Height(c.x, c.y, c.h);
        EXPECT_EQ(NodeBrightness(8, 8), c.want) << c.what;
    }
}

TEST_F(NodeShadingTest, RectangleAndMapFormsWriteLayer12)
{
    MakeMap(16, 16);
    FillLayer(MapLayer::Shading, 1);
    ShadeRect(14, 15, 4, 2);
    EXPECT_EQ(CountNodesWith(MapLayer::Shading, 64), 8);
    EXPECT_EQ(GetNodeShading(1, 0), 64) << "folded over both seams";
    Height(3, 3, 12);
    ShadeMap();
    EXPECT_EQ(GetNodeShading(3, 3), NodeBrightness(3, 3));
    EXPECT_EQ(GetNodeShading(3, 3), 82);
    EXPECT_EQ(GetNodeShading(10, 10), 64);
}

}  // namespace
