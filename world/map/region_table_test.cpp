// Regions on small maps: all water, land touching only across water, mixed
// nodes, more regions than the table holds, and the largest map.
#include "world/map/region_table.h"

#include <gtest/gtest.h>

#include "world/map/map_test_fixture.h"

namespace {

using namespace test_terrain;

class RegionTableTest : public MAP_TEST {};

int RecordsOfKind(RegionKind kind)
{
    int n = 0;
    for (const REGION_RECORD& r : REGION_TABLE)
        n += r.kind == static_cast<uint8_t>(kind);
    return n;
}

TEST_F(RegionTableTest, AllWaterIsOneRegionSeededAtTheOrigin)
{
    MakeMap(16, 8, WATER);
    EXPECT_TRUE(BuildRegionTable());
    EXPECT_EQ(REGION_TABLE[0].kind, static_cast<uint8_t>(RegionKind::Water));
    EXPECT_EQ(+REGION_TABLE[0].seed_x, 0);
    EXPECT_EQ(+REGION_TABLE[0].seed_y, 0);
    EXPECT_EQ(+REGION_TABLE[0].node_count, 128u);
    EXPECT_EQ(RecordsOfKind(RegionKind::Free), REGION_COUNT - 1);
    EXPECT_EQ(GetNodeRegion(15, 7), 0);
}

TEST_F(RegionTableTest, LandOnlyJoinedAcrossWaterEdgesIsTwoRegions)
{
    // Triangle B of (4, 4) and triangle A of its east neighbour are land.
    // The two three-node islands touch, but every edge between them has
    // water on both sides.
    MakeMap(16, 8, WATER);
    SetTerrainB(4, 4, MEADOW);
    SetTerrainA(5, 4, MEADOW);
    EXPECT_TRUE(BuildRegionTable());
    EXPECT_EQ(RecordsOfKind(RegionKind::Land), 2);
    EXPECT_EQ(RecordsOfKind(RegionKind::Water), 1);
    const uint8_t left = GetNodeRegion(4, 4);
    const uint8_t right = GetNodeRegion(5, 4);
    ASSERT_NE(left, right);
    EXPECT_EQ(REGION_TABLE[left].kind, static_cast<uint8_t>(RegionKind::Land));
    EXPECT_EQ(+REGION_TABLE[left].node_count, 3u);
    EXPECT_EQ(+REGION_TABLE[right].node_count, 3u);
    EXPECT_EQ(GetNodeRegion(4, 5), left);   // south-east of (4, 4)
    EXPECT_EQ(GetNodeRegion(5, 5), right);  // south-east of (5, 4)

    // Triangle A of (4, 4) lines the edge between them with land.
    SetTerrainA(4, 4, MEADOW);
    EXPECT_TRUE(BuildRegionTable());
    EXPECT_EQ(GetNodeRegion(4, 4), GetNodeRegion(5, 4));
    EXPECT_EQ(RecordsOfKind(RegionKind::Land), 1);
}

TEST_F(RegionTableTest, NodesAreLandWaterOrNone)
{
    MakeMap(16, 8, WATER);
    SetTriangleByte(FoldNode(5, 4), 2, MEADOW);   // one building-land triangle
    SetSixTriangles(12, 4, CLASS_5);                // neither water nor land
    EXPECT_TRUE(BuildRegionTable());
    EXPECT_EQ(REGION_TABLE[GetNodeRegion(5, 4)].kind, static_cast<uint8_t>(RegionKind::Land));
    EXPECT_EQ(GetNodeRegion(12, 4), REGION_NONE);
    EXPECT_EQ(REGION_TABLE[GetNodeRegion(0, 0)].kind, static_cast<uint8_t>(RegionKind::Water));
    uint32_t counted = 0;
    for (const REGION_RECORD& r : REGION_TABLE)
        counted += r.kind ? r.node_count : 0;
    int none = 0;
    for (int16_t y = 0; y < 8; ++y)
        for (int16_t x = 0; x < 16; ++x)
            none += GetNodeRegion(x, y) == REGION_NONE;
    EXPECT_EQ(counted + static_cast<uint32_t>(none), 128u);
}

TEST_F(RegionTableTest, ClearZeroesEveryRecord)
{
    MakeMap(8, 8, WATER);
    BuildRegionTable();
    ClearRegionTable();
    for (const REGION_RECORD& r : REGION_TABLE) {
        EXPECT_EQ(r.kind, 0);
        EXPECT_EQ(+r.node_count, 0u);
    }
}

TEST_F(RegionTableTest, ABuildLeavesNothingOfTheTableBeforeInItsFreeRecords)
{
    // A world of many regions, then one of a single region: the free records
    // of the second are as if the first had never been.
    MakeMap(16, 16, WATER);
    for (int16_t y = 1; y < 16; y += 4)
        for (int16_t x = 1; x < 16; x += 4) {
            SetTerrainA(x, y, MEADOW);
            SetTerrainB(x, y, MEADOW);
        }
    ASSERT_TRUE(BuildRegionTable());
    ASSERT_GT(REGION_COUNT - RecordsOfKind(RegionKind::Free), 2);
    MakeMap(16, 8, WATER);
    ASSERT_TRUE(BuildRegionTable());
    for (int i = 1; i < REGION_COUNT; ++i) {
        const REGION_RECORD& r = REGION_TABLE[i];
        EXPECT_EQ(r.kind, 0) << i;
        EXPECT_EQ(+r.seed_x, 0) << i;
        EXPECT_EQ(+r.seed_y, 0) << i;
        EXPECT_EQ(+r.node_count, 0u) << i;
    }
}

TEST_F(RegionTableTest, RegionsBeyondTheTableGetNoRegionAndNothingOverflows)
{
    // 16 x 16 islands of one meadow triangle (three land nodes each) in
    // one sea: 257 regions.
    MakeMap(64, 64, WATER);
    for (int y = 1; y < 64; y += 4)
        for (int x = 1; x < 64; x += 4)
            SetTerrainA(static_cast<int16_t>(x), static_cast<int16_t>(y), MEADOW);
    EXPECT_FALSE(BuildRegionTable());
    EXPECT_EQ(RecordsOfKind(RegionKind::Water) + RecordsOfKind(RegionKind::Land), REGION_COUNT);
    int none = 0;
    int unassigned = 0;
    for (int16_t y = 0; y < 64; ++y) {
        for (int16_t x = 0; x < 64; ++x) {
            none += GetNodeRegion(x, y) == REGION_NONE;
            unassigned += GetNodeRegion(x, y) == REGION_UNASSIGNED;
        }
    }
    EXPECT_EQ(none, 7 * 3);
    EXPECT_EQ(unassigned, 0);
    EXPECT_EQ(+REGION_TABLE[GetNodeRegion(1, 1)].node_count, 3u);
}

TEST_F(RegionTableTest, TheLargestMapFillsAsOneRegion)
{
    MakeMap(256, 256, MEADOW);
    EXPECT_TRUE(BuildRegionTable());
    EXPECT_EQ(REGION_TABLE[0].kind, static_cast<uint8_t>(RegionKind::Land));
    EXPECT_EQ(+REGION_TABLE[0].node_count, 65536u);
    EXPECT_EQ(RecordsOfKind(RegionKind::Free), REGION_COUNT - 1);
}

TEST_F(RegionTableTest, StoredTableChecks)
{
    REGION_RECORD table[REGION_COUNT] = {};
    EXPECT_TRUE(IsRegionTableValid(table, 16, 16));
    table[3] = REGION_RECORD{1, 15, 15, 4};
    EXPECT_TRUE(IsRegionTableValid(table, 16, 16));
    table[3].seed_x = 16;
    EXPECT_FALSE(IsRegionTableValid(table, 16, 16));
    table[3] = REGION_RECORD{3, 0, 0, 1};
    EXPECT_FALSE(IsRegionTableValid(table, 16, 16));
    table[3] = REGION_RECORD{0, 999, 999, 1};
    EXPECT_TRUE(IsRegionTableValid(table, 16, 16));
}

}  // namespace
