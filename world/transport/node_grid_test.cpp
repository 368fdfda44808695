// The flood's view of the node grid: the index step it takes off the edges
// and the folding it does at them name the same neighbour as the map's own
// step does.
#include "world/transport/node_grid.h"

#include <gtest/gtest.h>

#include "world/world_test_support.h"

namespace {

class NodeGridTest : public WORLD_TEST {};

TEST_F(NodeGridTest, EveryNeighbourIndexIsTheIndexOfTheMapsNeighbour)
{
    // Sides of unequal length, so that a step by the wrong side shows.
    MakeLandscape(12, 10);
    const NODE_GRID grid;
    int inner_nodes = 0;
    for (int16_t y = 0; y < 10; ++y) {
        for (int16_t x = 0; x < 12; ++x) {
            const MAP_NODE n{x, y};
            const bool inner = grid.IsInner(n);
            inner_nodes += inner ? 1 : 0;
            for (int d = 0; d < DIRECTION_COUNT; ++d) {
                const MAP_NODE expected = NeighbourNode(n, d);
                EXPECT_EQ(grid.Neighbour(n, d), expected) << x << ", " << y << " direction " << d;
                EXPECT_EQ(grid.NeighbourIndex(n, grid.Index(n), inner, d), NodeIndex(expected))
                    << x << ", " << y << " direction " << d;
            }
        }
    }
    EXPECT_EQ(inner_nodes, 10 * 8) << "only the nodes off all four edges take the fixed step";
}

}  // namespace
