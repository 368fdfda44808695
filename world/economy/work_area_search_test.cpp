// The ring search of work areas: the order in which nodes are tested, the
// maximum of hits, the region filter, the centre and the seeded pick.
#include "world/economy/work_area.h"

#include <gtest/gtest.h>

#include <set>
#include <tuple>
#include <utility>

#include "engine/gfx/map_layers.h"
#include "world/map/map_objects.h"
#include "world/map/map_pos.h"
#include "world/transport/transport_test_fixture.h"
#include "world/world_values.h"

namespace {

constexpr int16_t CX = 16;
constexpr int16_t CY = 16;

class WorkAreaSearchTest : public TRANSPORT_TEST {
protected:
    void SetUp() override
    {
        TRANSPORT_TEST::SetUp();
        MakeWorld(32);
        WORLD_RANDOM = RANDOM(1234);
    }

    // The node `steps` steps from the centre in the direction.
    static MAPPOS From(int direction, int steps = 1)
    {
        MAPPOS node(CX, CY, 32, 32);
        for (int i = 0; i < steps; ++i)
            node.Step(direction);
        return node;
    }

    static void Rock(const MAPPOS& node) { SetRockAt(node.x, node.y, 0, 3); }

    // Every node the search picks over many draws; (-1, -1) when nothing is
    // found.
    static std::set<std::pair<int, int>> Picks(uint8_t entry)
    {
        std::set<std::pair<int, int>> picks;
        for (int i = 0; i < 60; ++i) {
            MAP_CURSOR.Set(CX, CY);
            if (SearchWorkArea(entry))
                picks.insert({MAP_CURSOR.x, MAP_CURSOR.y});
            else
                picks.insert({-1, -1});
        }
        return picks;
    }

    static std::pair<int, int> At(const MAPPOS& node) { return {node.x, node.y}; }
};

TEST_F(WorkAreaSearchTest, HitsAreCollectedInRingOrderUpToTheMaximum)
{
    // Ring 1 is tested north-east, east, south-east, south-west, west and
    // north-west last; the stone area stops at two hits.
    Rock(From(DIR_NORTH_WEST));
    Rock(From(DIR_EAST));
    Rock(From(DIR_SOUTH_WEST));
    EXPECT_EQ(Picks(work_area::rock), (std::set<std::pair<int, int>>{At(From(DIR_EAST)), At(From(DIR_SOUTH_WEST))}));
}

TEST_F(WorkAreaSearchTest, WoodcuttersFindOnlyGrownTreesOfSpeciesThatMayBeFelled)
{
    // Species 5 and 13 stay standing, a seedling is not yet wood.
    for (const auto& [direction, species, grown] : {std::tuple{DIR_EAST, 5, true}, std::tuple{DIR_SOUTH_WEST, 13, true},
                                                    std::tuple{DIR_WEST, 2, false}}) {
        const MAPPOS node = From(direction);
        PlantTree(node.x, node.y, species, grown);
    }
    EXPECT_EQ(Picks(work_area::tree), (std::set<std::pair<int, int>>{{-1, -1}}));
    const MAPPOS fellable = From(DIR_NORTH_WEST, 2);
    PlantTree(fellable.x, fellable.y, 4, true);
    EXPECT_EQ(Picks(work_area::tree), (std::set<std::pair<int, int>>{At(fellable)}));
}

TEST_F(WorkAreaSearchTest, InnerRingsComeFirstAndTheRadiusEndsTheSearch)
{
    Rock(From(DIR_EAST, 3));
    Rock(From(DIR_WEST, 2));
    Rock(From(DIR_NORTH_EAST, 1));
    EXPECT_EQ(Picks(work_area::rock), (std::set<std::pair<int, int>>{At(From(DIR_NORTH_EAST)), At(From(DIR_WEST, 2))}));

    for (const MAPPOS& node : {From(DIR_EAST, 3), From(DIR_WEST, 2), From(DIR_NORTH_EAST, 1)})
        SetNodeObject(node.x, node.y, 0);
    Rock(From(DIR_NORTH_WEST, 8));
    EXPECT_EQ(Picks(work_area::rock), (std::set<std::pair<int, int>>{At(From(DIR_NORTH_WEST, 8))}))
        << "the last node of the last ring";
    SetNodeObject(From(DIR_NORTH_WEST, 8).x, From(DIR_NORTH_WEST, 8).y, 0);
    Rock(From(DIR_NORTH_WEST, 9));
    MAP_CURSOR.Set(CX, CY);
    EXPECT_FALSE(SearchWorkArea(work_area::rock));
    EXPECT_EQ(At(MAP_CURSOR), (std::pair<int, int>{CX, CY})) << "nothing found leaves the cursor";
}

TEST_F(WorkAreaSearchTest, SameRegionSkipsNodesOfOtherRegions)
{
    Rock(From(DIR_EAST));
    Rock(From(DIR_WEST));
    SetNodeRegion(From(DIR_EAST).x, From(DIR_EAST).y, 3);
    EXPECT_EQ(Picks(work_area::rock), (std::set<std::pair<int, int>>{At(From(DIR_WEST))}));
}

TEST_F(WorkAreaSearchTest, OnlyAreasThatSaySoTestTheCentreFirst)
{
    const MAPPOS north_east = From(DIR_NORTH_EAST);
    Rock(From(DIR_NORTH_EAST));
    SetRockAt(CX, CY, 0, 3);
    EXPECT_EQ(Picks(work_area::rock), (std::set<std::pair<int, int>>{At(north_east)}));

    constexpr uint8_t coal = 2 << 5 | 0 << 3 | 4;  // mineral group, kind 0, amount 4
    SetNodeResources(CX, CY, coal);
    SetNodeResources(north_east.x, north_east.y, coal);
    EXPECT_EQ(Picks(work_area::first_mine + 2), (std::set<std::pair<int, int>>{{CX, CY}}));
}

TEST_F(WorkAreaSearchTest, TheHitIsDrawnOnTheWorldGenerator)
{
    Rock(From(DIR_EAST));
    Rock(From(DIR_SOUTH_WEST));
    const MAPPOS hits[] = {From(DIR_EAST), From(DIR_SOUTH_WEST)};
    for (const int32_t seed : {1, 7, 1234, 99}) {
        SCOPED_TRACE(seed);
        RANDOM expected(seed);
        WORLD_RANDOM = RANDOM(seed);
        for (int i = 0; i < 5; ++i) {
            MAP_CURSOR.Set(CX, CY);
            ASSERT_TRUE(SearchWorkArea(work_area::rock));
            EXPECT_EQ(At(MAP_CURSOR), At(hits[expected.GetRange(0, 1)]));
        }
    }
}

TEST_F(WorkAreaSearchTest, GeologistAndScoutSearchAroundAGivenNode)
{
    // Meadow takes signs; player 0 has seen nothing yet, player 5 keeps no
    // seen marks and so finds nothing unseen.
    EXPECT_TRUE(SearchWorkAreaAt(3, 3));
    EXPECT_LE(MAP_CURSOR.Distance(3, 3), 2 * 12);
    EXPECT_TRUE(SearchUnseenArea(20, 20, 0));
    EXPECT_FALSE(SearchUnseenArea(20, 20, 5));
}

}  // namespace
