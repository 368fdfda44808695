#include "ai/modules/construction_modules.h"

#include <gtest/gtest.h>

#include "ai/modules/ai_world_test_fixture.h"
#include "world/map/node_queries.h"
#include "world/territory/node_territory.h"

namespace {

using CONSTRUCTION_TEST = AI_WORLD_TEST;

TEST_F(CONSTRUCTION_TEST, ABuildingOrderEndsWithTheBuildingAndItsRoadToTheStorehouse)
{
    MakeBuilder();
    ASSERT_TRUE(OrderBuilding(0, 14, 10, 8));
    Run(40);
    const uint16_t building = GetBuildingAt(14, 10);
    ASSERT_NE(building, 0xFFFF) << "the centre itself is the first site tried";
    EXPECT_EQ(Building(building).type, 0);
    const uint16_t flag = GetFlagAt(14, 11);
    ASSERT_NE(flag, FLAG::none);
    EXPECT_TRUE(ReachesStore(flag));
    EXPECT_EQ(TaskCount(), 0) << "the finished chain is removed whole";
}

TEST_F(CONSTRUCTION_TEST, ASiteWhoseFlagNodeIsForeignIsPassedOver)
{
    MakeBuilder();
    SetNodeOwner(14, 11, 1);
    ASSERT_TRUE(OrderBuilding(0, 14, 10, 8));
    Run(40);
    EXPECT_EQ(GetBuildingAt(14, 10), 0xFFFF);
    // The spiral goes on to ring 1, starting north-west of the centre.
    const uint16_t building = GetBuildingAt(13, 9);
    ASSERT_NE(building, 0xFFFF);
    EXPECT_TRUE(ReachesStore(Building(building).flag));
}

TEST_F(CONSTRUCTION_TEST, AMineWithoutOreFindsNoSiteAndGivesUpWithoutRetrying)
{
    MakeBuilder();
    ASSERT_TRUE(OrderBuilding(20, 14, 10, 8));
    Run(200);
    EXPECT_EQ(TaskCount(), 0);
    EXPECT_EQ(world->buildings->GetCount(), 1u) << "only the storehouse";
}

TEST_F(CONSTRUCTION_TEST, SiteTestKeepsNewBuildingsOutOfTheRingsOfAType6)
{
    MakeBuilder();
    const uint16_t flag = Flag(16, 13);
    PutBuilding(flag, 6);
    // The type-6 building stands at (16, 12); it keeps every other own
    // building 3 rings away, and its own type 6 rings.
    struct CASE {
        uint16_t type;
        uint16_t x;
        uint16_t y;
        bool site;
    };
    const CASE cases[] = {
        {0, 19, 12, false},  // 3 rings east
        {0, 20, 12, true},   // 4 rings east
        {0, 16, 9, false},   // 3 rings north
        {0, 16, 8, true},
        {25, 19, 12, true},  // military buildings may stand near it
        {6, 22, 12, false},
        {6, 23, 12, true},
    };
    for (const CASE& c : cases)
        EXPECT_EQ(IsBuildingSite(c.type, c.x, c.y), c.site) << c.type << " at " << c.x << ", " << c.y;
}

}  // namespace
