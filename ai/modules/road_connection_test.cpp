#include "ai/modules/road_connection.h"

#include <gtest/gtest.h>

#include <utility>

#include "world/map/build_predicates.h"
#include "world/map/node_queries.h"
#include "world/transport/economy_test_fixture.h"

namespace {

// Player 0's meadow of 32 x 32 nodes with flags a (2, 6), b (6, 6) and
// c (10, 6) joined by roads of four steps each.
class ROAD_CONNECTION_TEST : public ECONOMY_TEST {
protected:
    static constexpr uint8_t PLAYER = 0;
    static constexpr uint8_t DEPTH = 24;

    CONNECTION_FOUND Search(uint16_t x, uint16_t y)
    {
        CONNECTION_FOUND found;
        found_any = SearchRoadConnection(CONNECTION_START{x, y, 1, 0}, PLAYER, DEPTH, found);
        return found;
    }

    bool HasRoadBetween(uint16_t from, uint16_t to, uint16_t inner) const
    {
        const uint16_t road = world->GetRoadTowards(from, to);
        return road != 0xFFFF && Road(road).inner_count == inner;
    }

    bool found_any = false;
};

TEST_F(ROAD_CONNECTION_TEST, AFlagCountsOnlyWhenItsRoutesReachAFinishedStorehouse)
{
    Search(17, 6);
    EXPECT_FALSE(found_any) << "no flag reaches a storehouse yet";
    PutStore(a);
    const CONNECTION_FOUND found = Search(17, 6);
    ASSERT_TRUE(found_any);
    EXPECT_EQ(found.flag, c);
    EXPECT_EQ(found.depth, 7);
}

TEST_F(ROAD_CONNECTION_TEST, TwoStepsFartherAreWorthARouteCostOfFour)
{
    // From (17, 6), c lies 7 steps away and 8 road steps from the store at
    // a: 1000 - 14 - 8 = 978. A storehouse flag 11 steps east scores
    // 1000 - 22 = 978 and does not beat it; one step nearer it does.
    PutStore(a);
    const uint16_t far_store = Flag(29, 6);
    PutStore(far_store);
    EXPECT_EQ(Search(17, 6).flag, c);

    world->RemoveFlag(far_store, 1, 0);
    const uint16_t near_store = Flag(27, 6);
    PutStore(near_store);
    const CONNECTION_FOUND found = Search(17, 6);
    EXPECT_EQ(found.flag, near_store);
    EXPECT_EQ(found.depth, 10);
}

TEST_F(ROAD_CONNECTION_TEST, TheRoadGetsAFlagOnEveryThirdNodeFromTheFlagItJoins)
{
    const uint16_t store = Flag(26, 6);
    PutStore(store);
    const uint16_t start = Flag(18, 6);
    ASSERT_EQ(BuildConnectionRoad(CONNECTION_START{18, 6, 1, 0}, PLAYER, DEPTH, 3), 100);
    const uint16_t first = GetFlagAt(23, 6);
    const uint16_t second = GetFlagAt(20, 6);
    ASSERT_NE(first, FLAG::none);
    ASSERT_NE(second, FLAG::none);
    EXPECT_TRUE(HasRoadBetween(store, first, 2));
    EXPECT_TRUE(HasRoadBetween(first, second, 2));
    EXPECT_TRUE(HasRoadBetween(second, start, 1));
    EXPECT_EQ(GetFlagAt(21, 6), FLAG::none);
    EXPECT_EQ(GetFlagAt(19, 6), FLAG::none);
}

TEST_F(ROAD_CONNECTION_TEST, APlannedLargeBuildingKeepsTheSearchOffItsFourNodes)
{
    // The flag of a planned building at (14, 11): its node is (14, 10); a
    // large one also covers (13, 10), (13, 9) and (14, 9).
    PutStore(a);
    CONNECTION_FOUND large;
    ASSERT_TRUE(SearchRoadConnection(CONNECTION_START{14, 11, 0, 28}, PLAYER, DEPTH, large));
    EXPECT_EQ(large.flag, c);
    for (const auto& [x, y] : {std::pair{14, 10}, {13, 10}, {13, 9}, {14, 9}})
        EXPECT_EQ(GetNodeScratch(x, y), road_connection::blocked) << x << ", " << y;

    CONNECTION_FOUND small;
    ASSERT_TRUE(SearchRoadConnection(CONNECTION_START{14, 11, 0, 0}, PLAYER, DEPTH, small));
    EXPECT_EQ(GetNodeScratch(14, 10), road_connection::blocked);
    for (const auto& [x, y] : {std::pair{13, 10}, {13, 9}, {14, 9}})
        EXPECT_NE(GetNodeScratch(x, y), road_connection::blocked) << x << ", " << y;

    CONNECTION_FOUND any_flag;
    ASSERT_TRUE(SearchRoadConnection(CONNECTION_START{14, 11, 1, 28}, PLAYER, DEPTH, any_flag));
    EXPECT_NE(GetNodeScratch(14, 10), road_connection::blocked);
}

TEST_F(ROAD_CONNECTION_TEST, ShortcutBetweenNeighbouringFlagsIsBuiltAndReportedBuilt)
{
    const uint16_t from = Flag(14, 12);
    SetBuildQuality(15, 12, static_cast<uint8_t>(GetBuildQuality(15, 12) & ~0x20));
    const uint16_t to = Flag(15, 12);
    ASSERT_NE(to, FLAG::none);
    EXPECT_EQ(ConnectFlagsByGrid(from, to, 3, PLAYER, 3), 100);
    EXPECT_TRUE(HasRoadBetween(to, from, 0));
}

TEST_F(ROAD_CONNECTION_TEST, ShortcutIsBuiltInSegmentsFromTheTargetFlag)
{
    const uint16_t from = Flag(14, 16);
    const uint16_t to = Flag(20, 16);
    EXPECT_EQ(ConnectFlagsByGrid(from, to, 9, PLAYER, 3), 100);
    const uint16_t middle = GetFlagAt(17, 16);
    ASSERT_NE(middle, FLAG::none);
    EXPECT_TRUE(HasRoadBetween(to, middle, 2));
    EXPECT_TRUE(HasRoadBetween(middle, from, 2));
}

TEST_F(ROAD_CONNECTION_TEST, ShortcutIsRefusedBeyondItsStepsOrOffThePlayersLand)
{
    const uint16_t from = Flag(14, 16);
    const uint16_t to = Flag(20, 16);
    EXPECT_EQ(ConnectFlagsByGrid(from, to, 6, PLAYER, 3), 0) << "six steps need a limit of seven";
    EXPECT_EQ(ConnectFlagsByGrid(from, to, 9, 1, 3), 0) << "player 1 owns neither flag";
    EXPECT_EQ(world->GetRoadTowards(from, to), 0xFFFF);
    EXPECT_EQ(GetFlagAt(17, 16), FLAG::none);
    EXPECT_EQ(ConnectFlagsByGrid(from, to, 7, PLAYER, 3), 100);
}

}  // namespace
