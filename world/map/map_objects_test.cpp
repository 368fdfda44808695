// Map objects on a small map: their codes, the small operations on them and
// their ageing over the row cursors.
#include "world/map/map_objects.h"

#include <gtest/gtest.h>

#include <vector>

#include "world/map/build_quality.h"
#include "world/map/map_object_ageing.h"
#include "world/map/map_test_fixture.h"
#include "world/map/node_queries.h"

namespace {

// Checks map objects through the 16-bit code stored at their node. Each test puts objects on a
// fresh 16 x 16 map, changes them by direct calls or by ageing steps, and compares codes or query
// results. SetUp also resets the ageing, because the expected values depend on exact step numbers
// counted from there: phase A reaches row r on step r + 1, phase B on step 2 * (r + 1).
class MapObjectsTest : public MAP_TEST {
protected:
    void SetUp() override
    {
        MakeMap(16, 16);
        ResetMapAgeing();
    }
    static uint16_t Code(int x, int y) { return GetNodeObject(static_cast<int16_t>(x), static_cast<int16_t>(y)); }
    static void Age(int steps)
    {
        for (int i = 0; i < steps; ++i)
            AgeMapObjects();
    }
};

TEST_F(MapObjectsTest, SeedlingGrowsOnEveryThirdPhaseBVisitOfItsRow)
{
    PlantTree(3, 5, 7, false);
    EXPECT_EQ(Code(3, 5) & 0xFFF8, 0xC400 + 7 * 64);
    // Phase B runs every second step, one row each: row 5 on step 12, then
    // every 512 steps.
    Age(11);
    EXPECT_EQ(Code(3, 5) & 0x30, 0x00);
    Age(1);
    EXPECT_EQ(Code(3, 5) & 0x30, 0x10);
    // The next visit of row 5 falls on step 12 + 512 = 524, so these 511 steps stop just short of
    // it.
    Age(511);
    EXPECT_EQ(Code(3, 5) & 0x30, 0x10);
    Age(1);
    EXPECT_EQ(Code(3, 5) & 0x30, 0x20);
    EXPECT_EQ(GetGrownTreeKind(3, 5), 0xFFFF);
    Age(512);
    EXPECT_EQ(Code(3, 5) & 0x30, 0x30);
    EXPECT_EQ(GetGrownTreeKind(3, 5), 7);
    // A fourth visit finds stage 0x30, the last one, and must leave it.
    Age(512);
    EXPECT_EQ(Code(3, 5) & 0x30, 0x30);
    EXPECT_TRUE(IsTreeAt(3, 5));
}

TEST_F(MapObjectsTest, TreeBeingFelledNeitherGrowsNorCountsAsGrown)
{
    PlantTree(2, 0, 3, true);
    PlantTree(4, 0, 3, false);
    SetTreeFallPhase(2, 0, 1);
    SetTreeFallPhase(4, 0, 0);
    EXPECT_EQ(Code(2, 0) & 0x38, 0x18);
    EXPECT_EQ(GetGrownTreeKind(2, 0), 0xFFFF);
    const uint16_t seedling = Code(4, 0);
    // Row 0 gets phase-B visits on steps 2, 514 and 1026 here, enough to take a growing seedling
    // to 0x30. With a fall phase set, even phase 0, the code stays put.
    Age(512 * 3);
    EXPECT_EQ(Code(4, 0), seedling);

    UpdateBuildQualityAll();
    SetTreeFallPhase(2, 0, 4);
    EXPECT_EQ(Code(2, 0), 0xD79F);
    EXPECT_EQ(GetBuildQuality(2, 0) & 0x10, 0);
    SetTreeFallPhase(6, 6, 4);
    EXPECT_EQ(Code(6, 6), 0);
}

TEST_F(MapObjectsTest, FireBurnsDownToRuinsThatVanishAndFreeTheNode)
{
    SetFire(5, 3, 2);
    UpdateBuildQualityAll();
    EXPECT_EQ(GetBuildQuality(5, 3), 0x78);
    // Phase A visits row 3 on step 4 and then every 256 steps.
    std::vector<uint16_t> codes;
    Age(4);
    codes.push_back(Code(5, 3));
    for (int visit = 0; visit < 8; ++visit) {
        Age(256);
        codes.push_back(Code(5, 3));
    }
    // The low digit counts the fire down from 4 to 0, then the ruins from 2 to 0, and the ninth
    // visit empties the node.
    const std::vector<uint16_t> want = {0xDE04, 0xDE03, 0xDE02, 0xDE01, 0xDE00, 0xE202, 0xE201, 0xE200, 0};
    EXPECT_EQ(codes, want);
    EXPECT_EQ(GetBuildQuality(5, 3), 0x04);
}

TEST_F(MapObjectsTest, GraveChangesPictureOnceBeforeItGoes)
{
    // Row 63 needs a taller map than the one SetUp made. No step has run since the reset, so the
    // ageing still starts at row 0.
    MakeMap(16, 64);
    SetGrave(1, 63);
    SetGrave(1, 63);
    std::vector<uint16_t> codes = {Code(1, 63)};
    // Rows 64 to 255 are skipped, so row 63 still comes every 256 steps.
    Age(64);
    codes.push_back(Code(1, 63));
    for (int visit = 0; visit < 15; ++visit) {
        Age(256);
        codes.push_back(Code(1, 63));
    }
    // Each visit takes off 0x80: 0xD7AF falls to 0xD42F in seven visits, the eighth starts the
    // second picture at 0xD7B0, and the sixteenth clears the node.
    const std::vector<uint16_t> want = {0xD7AF, 0xD72F, 0xD6AF, 0xD62F, 0xD5AF, 0xD52F, 0xD4AF, 0xD42F, 0xD7B0,
                                        0xD730, 0xD6B0, 0xD630, 0xD5B0, 0xD530, 0xD4B0, 0xD430, 0};
    EXPECT_EQ(codes, want);
    SetNodeObject(2, 2, 0xC430);
    SetGrave(2, 2);
    EXPECT_EQ(Code(2, 2), 0xC430);
}

TEST_F(MapObjectsTest, FieldsRipenAndSignsFadeOnTwoOfThreePhaseBSteps)
{
    SowField(0, 0, 1, 0);
    SetResourceSign(1, 0, 2, 4);
    EXPECT_EQ(Code(1, 0), 0xD800 + 2 * 128 + 2 * 32 + 12);
    // Phase C runs on phase-B steps 1, 3, 4, 6, 7, ...: row 0 on step 2.
    Age(2);
    EXPECT_EQ(GetFieldGrowth(0, 0), 1);
    EXPECT_EQ(Code(1, 0) & 0x1F, 11);
    // The cursor comes back to row 0 after 256 phase-C runs, 384 phase-B
    // steps, 768 steps.
    Age(767);
    EXPECT_EQ(GetFieldGrowth(0, 0), 1);
    Age(1);
    EXPECT_EQ(GetFieldGrowth(0, 0), 2);
    Age(768 * 3);
    EXPECT_EQ(GetFieldGrowth(0, 0), 3);
    EXPECT_EQ(GetFieldVariant(0, 0), 1);
    EXPECT_TRUE(IsResourceSign(1, 0));
    EXPECT_EQ(GetSignKind(1, 0), 2);
    // The sign loses one on each visit: 12 at the start, 7 after visit 5, 0 after visit 12. It
    // goes only on visit 13.
    Age(768 * 7);  // visits 6 to 12
    EXPECT_EQ(Code(1, 0) & 0x1F, 0);
    Age(768);
    EXPECT_EQ(Code(1, 0), 0);
    EXPECT_EQ(GetSignKind(1, 0), 255);
}

TEST_F(MapObjectsTest, SmallOperationsOnObjects)
{
    SetRockAt(2, 2, 3, 1);
    EXPECT_EQ(Code(2, 2), 0xCF01);
    EXPECT_EQ(GetRockAmount(2, 2), 1);
    TakeStone(2, 2);
    EXPECT_EQ(Code(2, 2), 0);
    EXPECT_EQ(GetRockAmount(2, 2), 0xFFFF);
    SetRockAt(2, 2, 0, 5);
    TakeStone(2, 2);
    EXPECT_EQ(GetRockAmount(2, 2), 4);

    SowField(3, 3, 2, 3);
    HarvestField(3, 3);
    EXPECT_EQ(Code(3, 3), 0xD680 + 36 + 10);
    HarvestField(3, 3);
    EXPECT_EQ(Code(3, 3), 0xD680 + 36 + 10);

    // The amount part depends on the kind: 7 adds nothing for kind 4 but 2 * 32 for kind 1, and 1
    // adds nothing for kind 0.
    SetResourceSign(4, 4, 4, 7);
    EXPECT_EQ(Code(4, 4), 0xD800 + 4 * 128 + 12);
    SetResourceSign(4, 4, 1, 7);
    EXPECT_EQ(Code(4, 4), 0xD800 + 128 + 2 * 32 + 12);
    SetResourceSign(4, 4, 0, 1);
    EXPECT_EQ(Code(4, 4), 0xD800 + 12);

    SetRuins(5, 5, 3);
    EXPECT_EQ(Code(5, 5), 0xE302);

    SetNodeObject(6, 6, 0xC800 + 4);
    SetNodeObject(7, 6, 0xC800 + 11);
    SetNodeObject(8, 6, 0xC800 + 30);
    for (int x = 6; x <= 8; ++x)
        RemoveDecorUnderRoadAt(x, 6);
    EXPECT_EQ(Code(6, 6), 0);
    EXPECT_EQ(Code(7, 6), 0);
    EXPECT_EQ(Code(8, 6), 0xC800 + 30);
}

TEST_F(MapObjectsTest, ShipHullIsFinishedOnTheTwelfthAdvance)
{
    StartShipHull(9, 9);
    std::vector<uint16_t> codes;
    for (int advance = 1; advance < 12; ++advance) {
        EXPECT_FALSE(AdvanceShipHull(9, 9)) << advance;
        codes.push_back(Code(9, 9));
    }
    // Bits 4 and 5 count from 0 to 3 and then carry into the low digit, so three low values of
    // four steps each make the twelve advances.
    const std::vector<uint16_t> want = {0xE410, 0xE420, 0xE430, 0xE401, 0xE411, 0xE421,
                                        0xE431, 0xE402, 0xE412, 0xE422, 0xE432};
    EXPECT_EQ(codes, want);
    EXPECT_TRUE(AdvanceShipHull(9, 9));
    EXPECT_EQ(Code(9, 9), 0);
    EXPECT_FALSE(AdvanceShipHull(9, 9));
}

TEST_F(MapObjectsTest, NodeQueries)
{
    SetNodeObject(1, 1, 0x8123);
    SetNodeObject(2, 1, 0x4456);
    EXPECT_EQ(GetFlagAt(1, 1), 0x123);
    EXPECT_EQ(GetBuildingAt(1, 1), 0xFFFF);
    EXPECT_EQ(GetBuildingAt(2, 1), 0x456);
    EXPECT_EQ(GetFlagAt(2, 1), 0xFFFF);
    EXPECT_EQ(GetFlagAt(3, 1), 0xFFFF);

    // The byte is 0x53: upper bits 0x40, kind 0x10 and amount 3. The kind comes back in place, not
    // shifted down.
    SetNodeResources(4, 4, 0x40 | 0x10 | 3);
    EXPECT_EQ(GetResourceKind(4, 4), 0x10);
    EXPECT_EQ(GetResourceAmount(4, 4), 3);
    EXPECT_EQ(GetResourceUpperBits(4, 4), 0x40);
    TakeResourceUnit(4, 4);
    EXPECT_EQ(GetResourceAmount(4, 4), 2);

    EXPECT_FALSE(IsNodeUneven(5, 5));
    // The mark sits in bit 7 of the height byte. Slope tests must ignore it, or the marked node
    // would seem 128 higher than its neighbours.
    SetFightMark(5, 5);
    EXPECT_EQ(GetNodeHeight(5, 5), 0x80 | 10);
    EXPECT_FALSE(IsNodeUneven(5, 5));
    SetNodeHeight(5, 4, 13);  // north-west of (5, 5)
    EXPECT_TRUE(IsNodeUneven(5, 5));
    EXPECT_EQ(GetMaxSlope(5, 5), 3);
    ClearFightMark(5, 5);
    EXPECT_EQ(GetNodeHeight(5, 5), 10);

    SetTriangleBMarker(6, 6);
    EXPECT_TRUE(HasTriangleBMarker(6, 6));
    EXPECT_EQ(GetTerrainB(6, 6), test_terrain::MEADOW | 0x80);
    ClearTriangleBMarker(6, 6);
    EXPECT_FALSE(HasTriangleBMarker(6, 6));
}

}  // namespace
