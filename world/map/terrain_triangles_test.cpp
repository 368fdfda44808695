// Triangle editing: the six types around a node keep their mark bits, a set
// updates build quality two nodes around and refreshes the node, a paint
// leaves the classes a brush must not cover.
#include "world/map/terrain_triangles.h"

#include <gtest/gtest.h>

#include <vector>

#include "world/map/map_test_fixture.h"
#include "world/map/terrain_table.h"
#include "world/map/terrain_type.h"

namespace {

using namespace test_terrain;

constexpr uint8_t CLASS_12 = 17;

constexpr uint16_t MIXED_W = 12;
constexpr uint16_t MIXED_H = 10;

class TerrainTrianglesTest : public MAP_TEST {
protected:
    // A map of MIXED_W x MIXED_H nodes whose triangles are of terrain types
    // 0-22 and a few unknown ones, with mark bits, in no order.
    void MakeMixedTerrainMap()
    {
        MakeMap(MIXED_W, MIXED_H);
        uint32_t seed = 77;
        for (int16_t y = 0; y < MIXED_H; ++y) {
            for (int16_t x = 0; x < MIXED_W; ++x) {
                seed = seed * 1103515245u + 12345u;
                SetTerrainA(x, y, static_cast<uint8_t>((seed >> 8) % 26 | ((seed >> 20) & 0xC0)));
                SetTerrainB(x, y, static_cast<uint8_t>((seed >> 14) % 26 | ((seed >> 24) & 0xC0)));
            }
        }
    }
};

TEST_F(TerrainTrianglesTest, ReadAndWriteKeepTheMarkBits)
{
    MakeMap(16, 16);
    const MAP_NODE node = FoldNode(5, 5);
    const uint8_t marks[6] = {0x40, 0x80, 0xC0, 0x00, 0x40, 0x80};
    for (int i = 0; i < 6; ++i)
        SetTriangleByte(node, i, static_cast<uint8_t>(marks[i] | (i + 1)));
    EXPECT_EQ(ReadTriangleTypes(5, 5), (TRIANGLE_TYPES{1, 2, 3, 4, 5, 6}));
    WriteTriangleTypes(5, 5, TRIANGLE_TYPES{WATER, MOUNTAIN, 0xFF, MEADOW, CLASS_11, CLASS_12});
    const uint8_t want[6] = {0x40 | WATER, 0x80 | MOUNTAIN, 0xFF, MEADOW, 0x40 | CLASS_11, 0x80 | CLASS_12};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(GetTriangleByte(node, i), want[i]) << "triangle " << i;
    EXPECT_EQ(TriangleClasses(ReadTriangleTypes(5, 5)), (TRIANGLE_TYPES{7, 2, 13, 0, 11, 12}));
    EXPECT_EQ(GetTerrainA(6, 5), MEADOW) << "a triangle of no other node changed";
}

TEST_F(TerrainTrianglesTest, SetAllSixUpdatesBuildQualityTwoNodesAroundAndRefreshesTheNode)
{
    MakeMap(16, 16);
    static std::vector<MAP_NODE> refreshed;
    refreshed.clear();
    WORLD_UI.refresh_node = [](int16_t x, int16_t y) { refreshed.push_back(MAP_NODE{x, y}); };
    FillLayer(MapLayer::BuildQuality, 0x77);
    // Across the seam: the rectangle from (14, 14) folds over both edges.
    SetTrianglesAround(0, 0, WATER);
    EXPECT_EQ(ReadTriangleTypes(0, 0), (TRIANGLE_TYPES{WATER, WATER, WATER, WATER, WATER, WATER}));
    EXPECT_EQ(GetBuildQuality(0, 0), 0x78) << "water all round";
    EXPECT_EQ(CountNodesWith(MapLayer::BuildQuality, 0x77), 256 - 25);
    EXPECT_NE(GetBuildQuality(14, 14), 0x77);
    EXPECT_EQ(GetBuildQuality(3, 0), 0x77);
    ASSERT_EQ(refreshed.size(), 1u);
    EXPECT_EQ(refreshed[0], (MAP_NODE{0, 0}));
}

TEST_F(TerrainTrianglesTest, PaintKeepsClasses4And11And12AndRefreshesNothing)
{
    MakeMap(16, 16);
    static int refreshes = 0;
    refreshes = 0;
    WORLD_UI.refresh_node = [](int16_t, int16_t) { ++refreshes; };
    WriteTriangleTypes(8, 8, TRIANGLE_TYPES{CLASS_4, MEADOW, CLASS_11, CLASS_12, CLASS_5, WATER});
    PaintTrianglesAround(8, 8, MOUNTAIN);
    EXPECT_EQ(ReadTriangleTypes(8, 8), (TRIANGLE_TYPES{CLASS_4, MOUNTAIN, CLASS_11, CLASS_12, MOUNTAIN, MOUNTAIN}));
    EXPECT_EQ(refreshes, 0);
    EXPECT_EQ(GetBuildQuality(8, 8), 0x78) << "build quality follows the painted terrain";
}

// Every node of a map of mixed terrain, seams and odd rows included, has
// the properties of its own six triangles as the triangle reader finds
// them, mark bits ignored; a coordinate beyond the map folds back.
TEST_F(TerrainTrianglesTest, NodePropertiesCombineTheNodesOwnSixTrianglesOnEveryNode)
{
    constexpr uint16_t W = MIXED_W;
    constexpr uint16_t H = MIXED_H;
    MakeMixedTerrainMap();
    int differing_neighbours = 0;
    for (int y = 0; y < H; ++y) {
        for (int x = 0; x < W; ++x) {
            const MAP_NODE node = FoldNode(x, y);
            uint32_t any = 0;
            uint32_t all = 0xFFFFFFFFu;
            for (int i = 0; i < 6; ++i) {
                const TERRAIN_CLASS& c = TERRAIN_CLASSES[TerrainClassOf(GetTriangleByte(node, i))];
                any |= c.any_mask;
                all &= c.all_mask;
            }
            const uint32_t props = GetNodeTerrainProps(x, y);
            EXPECT_EQ(props, any | all) << "node " << x << ", " << y;
            EXPECT_EQ(GetNodeTerrainProps(x - W, y + 2 * H), props) << "folded node " << x << ", " << y;
            differing_neighbours += props != GetNodeTerrainProps(x + 1, y) ? 1 : 0;
        }
    }
    EXPECT_GT(differing_neighbours, W * H / 2) << "the map mixes its terrain";
}

// The six edges of a node at once, on every node of the mixed map: an edge
// is walkable when either triangle beside it (triangles d and d + 1) is,
// navigable when both are; the last edge pairs triangle 5 with triangle 0.
TEST_F(TerrainTrianglesTest, AllSixEdgesOfANodeAgreeWithTheTrianglesBesideEachEdge)
{
    MakeMixedTerrainMap();
    int walkable = 0;
    int navigable = 0;
    for (int y = 0; y < MIXED_H; ++y) {
        for (int x = 0; x < MIXED_W; ++x) {
            const MAP_NODE node = FoldNode(x, y);
            const uint8_t walk_edges = WalkableEdges(node);
            const uint8_t sail_edges = NavigableEdges(node);
            EXPECT_EQ(walk_edges & ~0x3F, 0) << "node " << x << ", " << y;
            EXPECT_EQ(sail_edges & ~0x3F, 0) << "node " << x << ", " << y;
            for (int d = 0; d < DIRECTION_COUNT; ++d) {
                const TERRAIN_CLASS& left = TERRAIN_CLASSES[TerrainClassOf(GetTriangleByte(node, d))];
                const TERRAIN_CLASS& right = TERRAIN_CLASSES[TerrainClassOf(GetTriangleByte(node, (d + 1) % 6))];
                const bool walk = left.walkable != 0 || right.walkable != 0;
                const bool sail = left.navigable != 0 && right.navigable != 0;
                EXPECT_EQ(((walk_edges >> d) & 1) != 0, walk) << "node " << x << ", " << y << " edge " << d;
                EXPECT_EQ(((sail_edges >> d) & 1) != 0, sail) << "node " << x << ", " << y << " edge " << d;
                EXPECT_EQ(IsEdgeWalkable(x, y, d), walk);
                EXPECT_EQ(IsEdgeNavigable(x, y, d), sail);
                walkable += walk ? 1 : 0;
                navigable += sail ? 1 : 0;
            }
        }
    }
    const int edges = MIXED_W * MIXED_H * DIRECTION_COUNT;
    EXPECT_GT(walkable, edges / 4) << "the map has walkable edges";
    EXPECT_LT(walkable, edges) << "and edges that are not";
    EXPECT_GT(navigable, 0) << "the map has navigable edges";
    EXPECT_LT(navigable, edges / 2) << "and edges that are not";
}

}  // namespace
