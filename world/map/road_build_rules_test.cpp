// Road-building steps in the three modes of the road builder.
#include "world/map/road_build_rules.h"

#include <gtest/gtest.h>

#include "world/map/build_quality.h"
#include "world/map/map_test_fixture.h"

namespace {

// Checks the step rules by moving between two fixed nodes, (8, 8) and its eastern neighbour (9,
// 8), while the map and the builder change around them. The hooks read the two variables here at
// each call, so a test changes the mode, step count or flag kind and simply asks again. Most
// checks ask both functions, as the step and its display should agree.
ROAD_BUILDER_STATE builder;
uint8_t flag_kind = 1;

class RoadBuildRulesTest : public MAP_TEST {
protected:
    void SetUp() override
    {
        MakeMap(16, 16);
        UpdateBuildQualityAll();
        builder = ROAD_BUILDER_STATE{};
        flag_kind = 1;
        WORLD_UI.road_builder = [] { return builder; };
        // Player 2 matches the ownership value that the water test writes to the target.
        WORLD_UI.current_player = []() -> uint8_t { return 2; };
        WORLD_RECORDS.flag_kind = [](uint16_t) { return flag_kind; };
    }
    // From (8, 8) east to (9, 8).
    bool StepEast() { return IsRoadStepAllowed(8, 8, DIR_EAST, 9, 8); }
    RoadBuildNode ClassifyEast() { return ClassifyRoadBuildNode(8, 8, DIR_EAST); }
};

TEST_F(RoadBuildRulesTest, FreeLandTakesAStep)
{
    EXPECT_TRUE(StepEast());
    EXPECT_EQ(ClassifyEast(), RoadBuildNode::FreeStep);
    // The target is still the free neighbour, so only the direction outside 0 .. 5 can refuse.
    EXPECT_FALSE(IsRoadStepAllowed(8, 8, 7, 9, 8));
}

TEST_F(RoadBuildRulesTest, NoRoadBitRefusesUnlessAFlagMayEndTheRoad)
{
    SetBuildQuality(9, 8, 0x40);
    EXPECT_FALSE(StepEast());
    EXPECT_EQ(ClassifyEast(), RoadBuildNode::NotAllowed);

    SetNodeObject(9, 8, 0x8002);
    builder.mode = 1;
    EXPECT_TRUE(StepEast());
    EXPECT_EQ(ClassifyEast(), RoadBuildNode::EndFlag);

    builder.mode = 2;
    // Three is the lowest step count that lets a flag end the road, so the refusal below is due to
    // flag kind 1 alone.
    builder.step_count = 3;
    flag_kind = 1;
    EXPECT_FALSE(StepEast());
    EXPECT_EQ(ClassifyEast(), RoadBuildNode::NotAllowed);
    flag_kind = 3;
    EXPECT_TRUE(StepEast());
    EXPECT_EQ(ClassifyEast(), RoadBuildNode::EndFlag);
    // Now the kind is accepted and the step count is one too low.
    builder.step_count = 2;
    EXPECT_FALSE(StepEast());
}

TEST_F(RoadBuildRulesTest, BuildingOnTheTargetIsShownAsBuilding)
{
    SetNodeObject(9, 8, 0x4001);
    EXPECT_EQ(ClassifyEast(), RoadBuildNode::Building);
}

TEST_F(RoadBuildRulesTest, GentleSlopeModeRefusesBendsAndClimbs)
{
    builder.mode = 2;
    builder.last_direction = DIR_EAST;
    EXPECT_TRUE(StepEast());
    // South-east and north-east lie one direction either side of east; north-east, 5, also covers
    // the wrap from 5 to 0.
    builder.last_direction = DIR_SOUTH_EAST;
    EXPECT_FALSE(StepEast());
    EXPECT_EQ(ClassifyEast(), RoadBuildNode::NotAllowed);
    builder.last_direction = DIR_NORTH_EAST;
    EXPECT_FALSE(StepEast());
    builder.last_direction = 255;
    // Height 12 is refused and 11 accepted, as the start node lies at 10 and mode 2 allows one
    // unit.
    SetNodeHeight(9, 8, 12);
    EXPECT_FALSE(StepEast());
    SetNodeHeight(9, 8, 11);
    EXPECT_TRUE(StepEast());
    // Mode 1 has no slope test, so a climb of four units passes.
    builder.mode = 1;
    SetNodeHeight(9, 8, 14);
    EXPECT_TRUE(StepEast());
}

TEST_F(RoadBuildRulesTest, LandStepNeedsAWalkableEdgeWhenTheTargetHasNoWalkableTriangle)
{
    SetSixTriangles(9, 8, test_terrain::CLASS_4);
    // Clearing the quality byte removes the no-road bit, leaving walkability as the reason for the
    // refusal.
    SetBuildQuality(9, 8, 0);
    EXPECT_FALSE(StepEast());
}

TEST_F(RoadBuildRulesTest, WaterRouteSailsToOwnUnmarkedNodesOrFlags)
{
    MakeMap(16, 16, test_terrain::WATER);
    builder.mode = 3;
    EXPECT_FALSE(StepEast());  // owned by nobody
    SetNodeOwnership(9, 8, 2);
    EXPECT_TRUE(StepEast());
    EXPECT_EQ(ClassifyEast(), RoadBuildNode::FreeStep);
    SetTerrainA(9, 8, test_terrain::WATER | 0x80);
    EXPECT_FALSE(StepEast());
    SetTerrainA(9, 8, test_terrain::WATER);
    SetMapByte(MapLayer::RoadMarks, 9, 8, 0x03);
    EXPECT_FALSE(StepEast());
    // The road marks set above are still there; the flag is accepted before they are looked at.
    SetNodeObject(9, 8, 0x8001);
    EXPECT_TRUE(StepEast());
    EXPECT_EQ(ClassifyEast(), RoadBuildNode::EndFlag);
    builder.step_count = 4;
    EXPECT_FALSE(StepEast());
    EXPECT_EQ(ClassifyEast(), RoadBuildNode::NotAllowed);

    MakeMap(16, 16);
    // Owner and step count are made acceptable again, so the land edge is what refuses.
    SetNodeOwnership(9, 8, 2);
    builder.step_count = 0;
    EXPECT_FALSE(StepEast());  // no navigable edge on land
}

}  // namespace
