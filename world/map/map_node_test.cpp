// The six neighbours of a node found at once agree with a step of the map
// cursor in every direction, on both row parities and across both seams.
#include "world/map/map_node.h"

#include <gtest/gtest.h>

#include "world/map/map_test_fixture.h"

namespace {

class MapNodeTest : public MAP_TEST {};

TEST_F(MapNodeTest, TheSixNeighboursAtOnceAreTheStepsInEachDirection)
{
    // Small enough that every node lies on a seam or next to one.
    for (const auto& [width, height] : {std::pair<uint16_t, uint16_t>{6, 4}, {2, 2}}) {
        MakeMap(width, height);
        for (int16_t y = 0; y < height; ++y) {
            for (int16_t x = 0; x < width; ++x) {
                const NODE_NEIGHBOURS around = NeighboursOf(MAP_NODE{x, y});
                for (int d = 0; d < DIRECTION_COUNT; ++d) {
                    MAPPOS step(x, y, width, height);
                    step.Step(d);
                    EXPECT_EQ(around.node[d], (MAP_NODE{step.x, step.y}))
                        << width << "x" << height << " node " << x << "," << y << " direction " << d;
                }
            }
        }
    }
}

}  // namespace
