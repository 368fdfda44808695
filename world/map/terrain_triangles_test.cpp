// Triangle editing: the six types around a node keep their mark bits, a set
// updates build quality two nodes around and refreshes the node, a paint
// leaves the classes a brush must not cover.
#include "world/map/terrain_triangles.h"

#include <gtest/gtest.h>

#include <vector>

#include "world/map/map_test_fixture.h"
#include "world/map/terrain_type.h"

namespace {

using namespace test_terrain;

constexpr uint8_t CLASS_12 = 17;

class TerrainTrianglesTest : public MAP_TEST {};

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

}  // namespace
