/*
 * Checks the ring walk's exact node order on a tiny wrapping map, then each query against a small
 * economy world. The fixture supplies flags a, b and c, and the tests place buildings, trees,
 * resources, tasks or barriers at known distances from them or from a chosen point. Several tests
 * then change only a node's owner, to show whether a query goes by the node or by the object on
 * it. Queries that depend on a current computer player need BeComputer first, and TearDown clears
 * that player and the global personality again.
 */
#include "ai/sectors/ring_queries.h"

#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "ai/framework/ai_context.h"
#include "ai/framework/ai_player.h"
#include "ai/framework/ai_test_support.h"
#include "ai/personality/ai_personality.h"
#include "engine/gfx/map_layers.h"
#include "world/map/map_objects.h"
#include "world/pools/garrison_pool.h"
#include "world/transport/economy_test_fixture.h"

namespace {

using NODES = std::vector<std::pair<int, int>>;

// Keeps the visits in order and with repeats, so a comparison checks the path as well as the set
// of nodes.
NODES RingWalk(int x, int y, int rings)
{
    NODES nodes;
    WalkRings(x, y, rings, [&](const MAPPOS& pos) {
        nodes.emplace_back(pos.x, pos.y);
        return true;
    });
    return nodes;
}

TEST(RingWalkTest, RingsStartNorthWestAndEndOnTheirStartAcrossTheWrapFromEvenAndOddRows)
{
    // North-west of (0, 0) is (7, 7) on this map. The first visit comes one step east of it, at
    // (0, 7), and ring 1 closes on (7, 7) itself.
    SetMapSize(8, 8);
    // From an even row at the corner: every ring crosses both seams.
    EXPECT_EQ(RingWalk(0, 0, 2), (NODES{{0, 7}, {1, 0}, {0, 1}, {7, 1}, {7, 0}, {7, 7},
                                       {0, 6}, {1, 6}, {1, 7}, {2, 0}, {1, 1}, {1, 2},
                                       {0, 2}, {7, 2}, {6, 1}, {6, 0}, {6, 7}, {7, 6}}));
    // From an odd row at the right edge.
    EXPECT_EQ(RingWalk(7, 1, 2), (NODES{{0, 0}, {0, 1}, {0, 2}, {7, 2}, {6, 1}, {7, 0},
                                       {7, 7}, {0, 7}, {1, 0}, {1, 1}, {1, 2}, {0, 3},
                                       {7, 3}, {6, 3}, {6, 2}, {5, 1}, {6, 0}, {6, 7}}));
    // The map size is global, so it is put back for the tests that follow.
    SetMapSize(0, 0);
}

// The 32 x 32 meadow of player 0 with flags a (2, 6), b (6, 6), c (10, 6);
// a building stands north-west of its flag.
class RING_QUERIES_TEST : public ECONOMY_TEST {
protected:
    void TearDown() override
    {
        player.reset();
        // This pointer is global too and would otherwise carry over into the next test.
        CURRENT_PERSONALITY = nullptr;
        ECONOMY_TEST::TearDown();
    }

    void BeComputer(uint8_t number, uint8_t personality)
    {
        // Init receives only the number, so the slot's personality is written before it runs.
        GAME_CONTROL.slots[number].personality = personality;
        player = std::make_unique<AI_PLAYER>();
        player->Init(number);
    }

    std::unique_ptr<AI_PLAYER> player;
};

TEST_F(RING_QUERIES_TEST, BuildingsCountOnlyOnTheOwnersNodesAndByType)
{
    PutBuilding(b, 2);  // at (5, 5)
    PutBuilding(c, 3);  // at (9, 5)
    // Both buildings lie two steps from (7, 5), one to each side, so ring 2 finds them and ring 1
    // alone finds none.
    EXPECT_EQ(CountOwnBuildingsInRings(0xFFFF, 7, 5, 2, 0), 2);
    EXPECT_EQ(CountOwnBuildingsInRings(3, 7, 5, 2, 0), 1);
    EXPECT_EQ(CountOwnBuildingsInRings(0xFFFF, 7, 5, 1, 0), 0);
    EXPECT_TRUE(HasOwnBuildingOfTypeInRings(2, 7, 5, 2, 0));
    // Only the node changes hands, yet the building drops out of player 0's count.
    SetNodeOwner(5, 5, 1);
    EXPECT_EQ(CountOwnBuildingsInRings(0xFFFF, 7, 5, 2, 0), 1);
    EXPECT_FALSE(HasOwnBuildingOfTypeInRings(2, 7, 5, 2, 0));
    // The centre is never looked at.
    EXPECT_EQ(CountOwnBuildingsInRings(0xFFFF, 9, 5, 1, 0), 0);
}

TEST_F(RING_QUERIES_TEST, AMilitaryBuildingOfAnyOwnerIsSeen)
{
    PutBuilding(c, 26);
    SetNodeOwner(9, 5, 3);
    // Two rows up from (9, 7) is ring 2; from (9, 8) the building is three rows away and out of
    // reach.
    EXPECT_TRUE(MilitaryBuildingInRings(9, 7, 2));
    EXPECT_FALSE(MilitaryBuildingInRings(9, 8, 2));
}

TEST_F(RING_QUERIES_TEST, AFlagCountsByItsOwnerByteNotByTheNodesOwner)
{
    // The flag's owner byte stays 0 while its node goes to player 1, so player 0 still finds it
    // and player 1 does not.
    SetNodeOwner(6, 6, 1);
    EXPECT_EQ(FindOwnFlagInRings(7, 6, 1, 0), b);
    EXPECT_EQ(FindOwnFlagInRings(7, 6, 1, 1), 0xFFFF);
    // Ring 1 of (4, 6) reaches neither a nor b; ring 2, walked from its
    // north-west start eastwards, meets b (south-east of the start) first.
    EXPECT_EQ(FindOwnFlagInRings(4, 6, 1, 0), 0xFFFF);
    EXPECT_EQ(FindOwnFlagInRings(4, 6, 2, 0), b);
}

TEST_F(RING_QUERIES_TEST, TreesAndMiningResourcesAreCountedInTheirRings)
{
    PlantTree(15, 15, 5, true);
    PlantTree(16, 15, 0, true);
    // This one lies in ring 2 but is planted with false and is not counted, so the total is 2.
    PlantTree(14, 14, 0, false);
    PlantTree(18, 15, 0, true);  // ring 3
    EXPECT_EQ(CountTreesInRings(15, 16, 2), 2);

    constexpr uint8_t MINING = 0x40;
    SetNodeResources(20, 20, MINING | 0x10 | 7);  // the centre counts
    SetNodeResources(21, 20, MINING | 0x10 | 3);
    SetNodeResources(22, 20, MINING | 0x10 | 2);  // ring 2
    SetNodeResources(23, 20, MINING | 0x10 | 5);  // ring 3: too far
    SetNodeResources(19, 20, MINING | 0x08 | 6);  // another kind
    SetNodeResources(20, 19, 0x20 | 0x10 | 6);    // another ground
    // 7 on the centre, 3 in ring 1 and 2 in ring 2 make 12.
    EXPECT_EQ(ResourceSumNear(20, 20, 16), 12);
    EXPECT_EQ(ResourceSumNear(20, 20, 8), 6);
}

TEST_F(RING_QUERIES_TEST, ForeignBuildingsAreWeightedByThePersonalityAndHalvedUnfinished)
{
    BeComputer(1, 1);
    PutStore(a);        // at (1, 5): a storehouse weighs 120 for personality 1
    PutSite(b, 18);     // at (5, 5): 30, halved while a site
    PutBuilding(c, 7);  // at (9, 5): any other type, 10; ring 5 of (4, 5)
    // Building c is six steps from (3, 5), so two rings leave it out.
    EXPECT_EQ(ForeignBuildingValue(3, 5, 2), 120 + 15);
    EXPECT_EQ(ForeignBuildingValue(4, 5, 5), 120 + 15 + 10);
    // The site now stands on the computer player's own node, and its 15 fall away.
    SetNodeOwner(5, 5, 1);
    EXPECT_EQ(ForeignBuildingValue(3, 5, 2), 120);
}

TEST_F(RING_QUERIES_TEST, TheGateDrawsAgainstThePersonalitysThreshold)
{
    BeComputer(2, 2);  // threshold 75 of 0 .. 100
    int open = 0;
    for (int i = 0; i < 1000; ++i)
        open += RandomGate(0, 0, 0) ? 1 : 0;
    // 75 of the 101 possible draws pass, about 743 in 1000. The bounds lie roughly four standard
    // deviations to each side, so a chance failure is very unlikely.
    EXPECT_GT(open, 690);
    EXPECT_LT(open, 800);
}

TEST_F(RING_QUERIES_TEST, ABuildTaskCountsForItsTypeAndASiteTaskForEveryOtherType)
{
    BeComputer(3, 0);
    ASSERT_TRUE(player->AddTask(new FAKE_BUILDING_TASK(7, 2, 10, 10), nullptr, AI_NONE));
    ASSERT_TRUE(player->AddTask(new FAKE_BUILDING_TASK(4, 3, 30, 20), nullptr, AI_NONE));
    // (12, 11) is exactly three steps from the build task at (10, 10), which still counts; (13,
    // 11) is four.
    EXPECT_TRUE(TaskExistsNear(2, 12, 11, 3));
    EXPECT_FALSE(TaskExistsNear(2, 13, 11, 3));
    // The build task is near but of another type, and the site task, which would count for type 0,
    // is too far away.
    EXPECT_FALSE(TaskExistsNear(0, 10, 10, 3));
    // Distances are taken the short way round the map.
    EXPECT_TRUE(TaskExistsNear(5, 0, 20, 2));
    // The point is the site task's own node, but type 3 is the one type that task does not count
    // for.
    EXPECT_FALSE(TaskExistsNear(3, 30, 20, 5));
}

TEST_F(RING_QUERIES_TEST, ABarrierHoldsNodesStrictlyInsideItsRadius)
{
    // The radius comes first, then the centre. Using entry 4 makes the loop pass the earlier
    // entries to find it.
    GAME_CONTROL.computer_barriers[4] = COMPUTER_BARRIER{5, 20, 20};
    EXPECT_TRUE(IsInComputerBarrier(23, 23));  // 4.2 from the centre
    EXPECT_EQ(MAP_CURSOR.x, 23);
    EXPECT_FALSE(IsInComputerBarrier(24, 24));  // 5.6
    EXPECT_FALSE(IsInComputerBarrier(20, 25));  // exactly 5
    // With radius 0 even the centre is outside.
    GAME_CONTROL.computer_barriers[4].radius = 0;
    EXPECT_FALSE(IsInComputerBarrier(20, 20));
}

TEST_F(RING_QUERIES_TEST, EnemyMilitaryScoreWeighsTheOtherPlayersBuildingsWithinReach)
{
    PutBuilding(a, 24);  // at (1, 5)
    PutBuilding(b, 27);  // at (5, 5)
    PutBuilding(c, 2);   // no weight
    EXPECT_EQ(EnemyMilitaryScore(1, 3, 8, 10), 12 + 4);
    // All three buildings belong to player 0, so nothing is foreign to him.
    EXPECT_EQ(EnemyMilitaryScore(0, 3, 8, 10), 0);
    EXPECT_EQ(EnemyMilitaryScore(1, 3, 20, 3), 0);
}

TEST_F(RING_QUERIES_TEST, StorehousesAreFoundCyclicallyAndALoneOneAgainAfterAFullCycle)
{
    PutBuilding(a, 2);
    const uint16_t first = PutStore(b);
    const uint16_t second = PutStore(c);
    EXPECT_EQ(NextOwnStorehouse(0xFFFF, 0), first);
    EXPECT_EQ(NextOwnStorehouse(first, 0), second);
    // The cycle passes the end, skips the type 2 building placed first and arrives back at the
    // first storehouse.
    EXPECT_EQ(NextOwnStorehouse(second, 0), first);
    EXPECT_EQ(NextOwnStorehouse(0xFFFF, 1), 0xFFFF);
    // An unfinished storehouse is passed over, so the search from the first one comes round to
    // itself.
    Building(second).ClearState(building_state::complete);
    EXPECT_EQ(NextOwnStorehouse(first, 0), first);
}

TEST_F(RING_QUERIES_TEST, ForeignGarrisonsAreWalkedCyclically)
{
    const uint16_t own = world->garrisons->Create(PutBuilding(a, 25));
    const uint16_t foreign = world->garrisons->Create(PutBuilding(b, 26));
    // The owners are written straight into the records, so the test does not depend on what Create
    // sets.
    world->garrisons->GetRecord(own)->owner = 0;
    world->garrisons->GetRecord(foreign)->owner = 4;
    EXPECT_EQ(NextForeignGarrison(0xFFFF, 0), foreign);
    EXPECT_EQ(NextForeignGarrison(foreign, 0), foreign);
    EXPECT_EQ(NextForeignGarrison(0xFFFF, 4), own);
    // Player 7 owns neither garrison, so both are foreign and the one met first is returned.
    EXPECT_EQ(NextForeignGarrison(0xFFFF, 7), own);
}

}  // namespace
