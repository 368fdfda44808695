// Seen marks: the triangles one ring reveals, the seam, the views without
// marks, contact in a mission, and the visibility read back.
#include "world/territory/exploration.h"

#include <gtest/gtest.h>

#include <vector>

#include "world/map/map_node.h"
#include "world/territory/node_territory.h"
#include "world/territory/territory_map_fixture.h"

namespace {

// The seen marks of both views; the owner is masked out so that it cannot disturb the comparisons.
constexpr uint8_t SEEN_BITS = 0xF0;
constexpr uint8_t VIEW0_A = 0x40;
constexpr uint8_t VIEW0_B = 0x80;

class ExplorationTest : public TERRITORY_MAP_TEST {
protected:
    static uint8_t Seen(int x, int y) { return GetNodeOwnership(static_cast<int16_t>(x), static_cast<int16_t>(y)) & SEEN_BITS; }

    // Row by row, so node (x, y) is at index y * 16 + x.
    std::vector<uint8_t> AllSeen() const
    {
        std::vector<uint8_t> seen;
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x)
                seen.push_back(Seen(x, y));
        return seen;
    }
};

// The six triangles are stored on only four nodes: two each on the centre and its north-west
// neighbour, one each on the west and north-east ones.
TEST_F(ExplorationTest, RingOneMarksTheSixTrianglesAroundTheNode)
{
    RevealAround(6, 6, 0, 1);
    std::vector<uint8_t> expected(256, 0);
    auto mark = [&](MAP_NODE n, uint8_t bits) { expected[n.y * 16 + n.x] |= bits; };
    const MAP_NODE c{6, 6};
    mark(c, VIEW0_A | VIEW0_B);
    mark(NeighbourNode(c, DIR_NORTH_WEST), VIEW0_A | VIEW0_B);
    mark(NeighbourNode(c, DIR_WEST), VIEW0_A);
    mark(NeighbourNode(c, DIR_NORTH_EAST), VIEW0_B);
    // Comparing the whole map also catches a mark set anywhere else.
    EXPECT_EQ(AllSeen(), expected);
    EXPECT_EQ(GetNodeOwner(6, 6), territory::nobody);
}

TEST_F(ExplorationTest, OtherViewsAndNoRingsChangeNothing)
{
    // View 2 has no marks and zero rings means no walk, so both calls return before touching the
    // map.
    RevealAround(6, 6, 2, 3);
    RevealAround(6, 6, 0, 0);
    EXPECT_EQ(AllSeen(), std::vector<uint8_t>(256, 0));
    RevealAround(6, 6, 1, 1);
    EXPECT_EQ(Seen(6, 6), 0x10 | 0x20);
    EXPECT_EQ(GetTriangleVisibility(6, 6, 2), 63);
    EXPECT_EQ(GetTriangleVisibilityMask(6, 6, 7), 63);
}

// The west and north-west neighbours of (0, 6) are (15, 6) and (15, 5), across the seam. The
// north-east neighbour (0, 5) still gets its B mark, from the walk's step on that node itself.
TEST_F(ExplorationTest, NodesAcrossTheSeamStayUnseen)
{
    RevealAround(0, 6, 0, 1);
    EXPECT_EQ(Seen(15, 6), 0);
    EXPECT_EQ(Seen(15, 5), 0);
    EXPECT_EQ(Seen(0, 6), VIEW0_A | VIEW0_B);
    EXPECT_EQ(Seen(0, 5), VIEW0_B);
}

TEST_F(ExplorationTest, VisibilityOfOneMarkAndOfNone)
{
    EXPECT_EQ(GetTriangleVisibility(6, 6, 0), 0);
    SetNodeOwnership(6, 6, static_cast<uint8_t>(GetNodeOwnership(6, 6) | VIEW0_B));
    // 0x39 is triangle B, its edges to the south-west and south-east, and the any bit.
    EXPECT_EQ(GetTriangleVisibility(6, 6, 0), 0x39);
    EXPECT_EQ(GetTriangleVisibility(6, 6, 1), 0);
    // The west neighbour's B does not touch an edge that (7, 6) reports; only its A would.
    EXPECT_EQ(GetTriangleVisibility(7, 6, 0), 0);
    // The east neighbour's fringe reaches over to the seen triangle.
    EXPECT_NE(GetTriangleVisibilityMask(7, 6, 0) & 0xC0, 0);
    SetNodeOwnership(6, 6, static_cast<uint8_t>(GetNodeOwnership(6, 6) | VIEW0_A));
    // Both triangles are seen now, so the mask returns the plain visibility.
    EXPECT_EQ(GetTriangleVisibilityMask(6, 6, 0), GetTriangleVisibility(6, 6, 0));
}

TEST_F(ExplorationTest, MissionContactOnlyThroughViewZero)
{
    SetPlayers(game_mode_mission);
    SetNodeOwner(9, 6, 3);
    SetNodeOwner(9, 9, 4);
    // This marks view 1 only, which never gives contact.
    RevealAround(9, 9, 1, 2);
    EXPECT_EQ(+GAME_CONTROL.contacted[4], 0);
    // Ring 1 around (8, 6) passes (9, 6), owned by 3, but does not reach (9, 9).
    RevealAround(8, 6, 0, 1);
    EXPECT_EQ(+GAME_CONTROL.contacted[3], 1);
    EXPECT_EQ(+GAME_CONTROL.contacted[4], 0);
    // A node that view 0 has seen makes contact when it changes hands.
    SetNodeOwner(8, 6, 5);
    EXPECT_EQ(+GAME_CONTROL.contacted[5], 1);
    // View 0 has not seen (12, 12), so the new owner stays unknown.
    SetNodeOwner(12, 12, 6);
    EXPECT_EQ(+GAME_CONTROL.contacted[6], 0);
}

}  // namespace
