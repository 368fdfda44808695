// Capture: the building keeps its record under a new flag of the winner,
// the land around goes over, and both players are told.
#include "world/military/capture.h"

#include <gtest/gtest.h>

#include "world/pools/garrison_pool.h"
#include "world/territory/territory.h"
#include "world/territory/territory_world_fixture.h"

namespace {

// Builds a manned guard house, sets up the counts and nodes a case needs, runs CaptureBuilding on
// it and then reads the results back from the pools, the player counts, the map nodes and the
// messages. The counts have to be in place before the capture, because it subtracts from the loser
// what it adds to the winner. The guard house spreads influence 9 minus the distance, so its land
// ends eight rings out, and the expected nodes and areas follow from that.
constexpr uint8_t BUILDING_LOST = 15;
constexpr uint8_t BUILDING_WON = 16;
constexpr uint8_t LAND_LOST = 22;

class CaptureTest : public TERRITORY_WORLD_TEST {
protected:
    /** An occupied guard house of the player with its land claimed, a
     *  garrison of one soldier, and the player's count of it. */
    uint16_t MannedGuardHouse(int x, int y, uint8_t player, uint16_t occupation)
    {
        const uint16_t building = GuardHouse(x, y, player, occupation);
        BUILDING& record = *world->buildings->GetRecord(building);
        const uint16_t garrison = world->garrisons->Create(building);
        world->garrisons->AddSoldier(garrison, 22);
        // CaptureBuilding returns early unless the building names a garrison in use, so the index
        // is stored here, low byte first: garrison 300 would become 44 and 1.
        record.output_slots[0] = static_cast<uint8_t>(garrison);
        record.output_slots[1] = static_cast<uint8_t>(garrison >> 8);
        AddPlayerBuilding(player, guard_house, 1);
        ClaimTerritory(building);
        return building;
    }
};

TEST_F(CaptureTest, TheBuildingKeepsItsRecordUnderANewFlagAndItsLandGoesOver)
{
    const uint16_t house = MannedGuardHouse(20, 20, 0, 3);
    BUILDING& record = *world->buildings->GetRecord(house);
    // One ware is in stock and one is on order. The capture keeps the low four bits of the slot
    // and clears the rest, so the stock of 1 survives and the order does not.
    record.AddInput(0);
    record.OrderPlaced(0);
    AddPlayerWares(0, 15, 1);
    const uint32_t land_before = GetPlayerLandArea(0);
    ASSERT_GT(land_before, 200u);

    CaptureBuilding(house, 2);

    // A building left without a flag is destroyed by the capture, so the test stops here before it
    // reads a record no longer in use.
    ASSERT_TRUE(world->buildings->IsInUse(house));
    EXPECT_EQ(record.type, guard_house);
    EXPECT_EQ(+record.occupation_number, 3);
    EXPECT_EQ(record.GetInputCount(0), 1);
    EXPECT_EQ(record.GetOrdered(0), 0);
    EXPECT_EQ(record.ordered_total, 0);
    EXPECT_TRUE(world->flags->IsUsed(record.flag));
    EXPECT_EQ(world->flags->GetRecord(record.flag)->owner, 2);
    EXPECT_EQ(record.GetOwner(), 2);
    const GARRISON& garrison = *world->garrisons->GetRecord(record.GetGarrison());
    EXPECT_EQ(garrison.owner, 2);
    EXPECT_EQ(garrison.present, 0);
    EXPECT_EQ(garrison.away, 1) << "the winner walks in next";
    EXPECT_EQ(GetPlayerWareCount(0, 15), 0);
    EXPECT_EQ(GetPlayerWareCount(2, 15), 1);
    EXPECT_EQ(GetPlayerBuildingCount(2, guard_house), 1);
    EXPECT_EQ(GetNodeOwner(20, 20), 2);
    EXPECT_EQ(GetNodeOwner(24, 20), 2);
    // Four nodes from the house, 9 - 4 = 5. Node (30, 20) is ten away and stays unowned.
    EXPECT_EQ(GetNodeInfluence(24, 20), 5);
    EXPECT_EQ(GetNodeOwner(30, 20), territory::nobody);
    EXPECT_EQ(GetPlayerLandArea(0), 0u);
    // Ring n has 6n nodes, so eight rings give 6 * 36 = 216.
    EXPECT_EQ(GetPlayerLandArea(2), 216u) << "rings 1 to 8, counted with the nine nodes of the site";
    EXPECT_TRUE(HasMessageOfKind(BUILDING_LOST, 0));
    EXPECT_EQ(REDRAW_SUSPENDED, 0);
}

TEST_F(CaptureTest, TheLosersFlagsOnTheTakenLandGoAndTheWinnerIsTold)
{
    const uint16_t house = MannedGuardHouse(20, 20, 2, 1);
    const uint16_t inside = world->PlaceFlag(1, 24, 18, 0);
    ASSERT_NE(inside, FLAG::none);
    world->flags->GetRecord(inside)->owner = 2;
    const uint16_t far_away = world->PlaceFlag(1, 50, 50, 0);
    CaptureBuilding(house, 0);
    EXPECT_FALSE(world->flags->IsUsed(inside)) << "the loser's flag on land now the winner's";
    EXPECT_TRUE(world->flags->IsUsed(far_away));
    EXPECT_TRUE(HasMessageOfKind(BUILDING_WON, 0));
    EXPECT_FALSE(HasMessageOfKind(LAND_LOST, 0)) << "the winner is not told it lost land";
}

TEST_F(CaptureTest, OnlyAThirdPlayerWhoseLandTheWinnerTakesIsToldOfTheLoss)
{
    // Loser 0, winner 2 and third player 5 all read messages.
    GAME_CONTROL.slots[2].control_type = control_human_mouse_1;
    GAME_CONTROL.slots[5].control_type = control_human_mouse_2;
    delete messages;
    messages = new MESSAGE_SYSTEM();
    const uint16_t house = MannedGuardHouse(20, 20, 0, 1);
    // The third player holds two nodes weakly within the house's reach (the
    // house spreads 3 and 2 there) and one beyond it.
    for (const int x : {26, 27}) {
        // The loser must hold both nodes beforehand, or taking 2 off its land count below would be
        // wrong.
        ASSERT_EQ(GetNodeOwner(x, 20), 0);
        SetNodeOwner(x, 20, 5);
        SetNodeInfluence(x, 20, 1);
    }
    SubPlayerLand(0, 2);
    // Eleven nodes from the house and nobody's before, so it adds to player 5's count without
    // lowering player 0's: 2 + 1 = 3.
    SetNodeOwner(31, 20, 5);
    SetNodeInfluence(31, 20, 1);
    AddPlayerLand(5, 3);

    CaptureBuilding(house, 2);

    ExpectNode(26, 20, 2, 3);
    ExpectNode(27, 20, 2, 2);
    ExpectNode(31, 20, 5, 1);
    // Of the three nodes, the two with influence 1 against 3 and 2 are taken, which leaves one.
    EXPECT_EQ(GetPlayerLandArea(5), 1u);
    EXPECT_TRUE(HasMessageOfKind(LAND_LOST, 5));
    EXPECT_FALSE(HasMessageOfKind(LAND_LOST, 0)) << "the loser is told it lost the building instead";
    EXPECT_FALSE(HasMessageOfKind(LAND_LOST, 2));
    EXPECT_TRUE(HasMessageOfKind(BUILDING_LOST, 0));
    EXPECT_TRUE(HasMessageOfKind(BUILDING_WON, 2));
    EXPECT_FALSE(HasMessageOfKind(BUILDING_LOST, 5));
    EXPECT_FALSE(HasMessageOfKind(BUILDING_WON, 5));
}

}  // namespace
