// Harbour sites: large building land with open water in its second ring;
// marks elsewhere are cleared.
#include <gtest/gtest.h>

#include "world/map/build_predicates.h"
#include "world/map/build_quality.h"
#include "world/map/map_test_fixture.h"
#include "world/map/region_table.h"
#include "world/map/terrain_generation.h"

namespace {

using namespace test_terrain;

class HarbourSitesTest : public MAP_TEST {
protected:
    void TearDown() override
    {
        ClearRegionTable();
        MAP_TEST::TearDown();
    }
};

TEST_F(HarbourSitesTest, LargeSitesTwoRingsFromOpenWater)
{
    MakeMap(32, 32);
    // A lake of the nodes 10 .. 13 of rows 10 .. 13.
    for (int y = 10; y < 14; ++y)
        for (int x = 10; x < 14; ++x)
            SetSixTriangles(x, y, WATER);
    ASSERT_TRUE(BuildRegionTable());
    UpdateBuildQualityAll();
    UpdateBuildQualityAll();
    SetTerrainB(25, 25, MEADOW | 0x40);  // a stale mark far from water
    SetTerrainB(15, 11, MEADOW | 0x80);  // the other mark bit stays
    MarkHarbourSites();

    EXPECT_FALSE(IsHarbourSite(25, 25)) << "stale mark cleared";
    EXPECT_TRUE(IsHarbourSite(15, 11)) << "two steps east of the open water at (13, 11)";
    EXPECT_EQ(GetTerrainB(15, 11) & 0x80, 0x80);
    EXPECT_FALSE(IsHarbourSite(16, 11)) << "three steps away";
    EXPECT_FALSE(IsHarbourSite(14, 11)) << "at the shore: no large building";
    int sites = 0;
    for (int16_t y = 0; y < 32; ++y) {
        for (int16_t x = 0; x < 32; ++x) {
            if (!IsHarbourSite(x, y))
                continue;
            ++sites;
            EXPECT_TRUE(CanBuildLarge(x, y)) << x << ", " << y;
            bool water = false;
            WalkRingNodes(FoldNode(x, y), 2, [&water](MAP_NODE n) {
                const uint8_t region = NodeByte(MapLayer::Region, n);
                water = water || (region < REGION_COUNT && REGION_TABLE[region].kind == 2);
                return true;
            });
            EXPECT_TRUE(water) << x << ", " << y;
        }
    }
    EXPECT_GT(sites, 8);

    // The rectangle form touches only its own nodes.
    SetTerrainB(25, 25, MEADOW | 0x40);
    MarkHarbourSitesRect(14, 9, 4, 6);
    EXPECT_TRUE(IsHarbourSite(25, 25));
    EXPECT_TRUE(IsHarbourSite(15, 11));
}

}  // namespace
