// Claiming and losing land with real building records: the influence rings,
// ties, the seam, the land given back after a loss and the message rule.
#include "world/territory/territory.h"

#include <gtest/gtest.h>

#include "world/map/map_object_type.h"
#include "world/messages/message_system.h"
#include "world/players/player_stats.h"
#include "world/pools/building_pool.h"
#include "world/territory/node_territory.h"
#include "world/territory/territory_init.h"
#include "world/territory/territory_world_fixture.h"

namespace {

// Checks claims and losses on a 64 x 64 map, mostly along row 20, where the distance between nodes
// is the difference in x and a guard house gives 9 minus that distance. Each test places buildings
// through the fixture, runs the territory call and reads back owners, influence, messages and
// objects. The fixture writes only the owner of the building's node, so influence and core bits
// come from the calls under test.
constexpr uint8_t LAND_LOST = 22;
constexpr uint8_t GUARD_HOUSE = 25;  // radius 9, reveal 11

using TerritoryTest = TERRITORY_WORLD_TEST;

TEST_F(TerritoryTest, RadiusNineOwnsRingsOneToEightFallingByOne)
{
    const uint16_t building = GuardHouse(20, 20, 2, 1);
    ClaimTerritory(building);
    const MAPPOS centre(20, 20, 64, 64);
    ExpectNode(20, 20, 2, 9);
    for (int ring = 1; ring <= 9; ++ring) {
        SCOPED_TRACE(ring);
        WalkRing(centre, ring, [&](const MAPPOS& n) {
            if (ring <= 8)
                ExpectNode(n.x, n.y, 2, static_cast<uint8_t>(9 - ring));
            else
                ExpectNode(n.x, n.y, territory::nobody, 0);
            return true;
        });
    }
    EXPECT_TRUE(HasCoreMark(21, 21));
    // Rings 1 to 8 hold 216 nodes; the nine of the site besides the
    // building's node were the owner's before the spread.
    EXPECT_EQ(GetPlayerLandArea(2), 216u - 9u);
    // Node 28 lies in ring 8, the outermost owned one, and must show some border; node 24 in ring
    // 4 is inland.
    EXPECT_NE(GetNodeLayerB8Bits(28, 20) | (HasBorderBit(28, 20) ? 1 : 0), 0);
    EXPECT_FALSE(HasBorderBit(24, 20));
}

TEST_F(TerritoryTest, TieStaysWithTheFirstTakerAndTheLoserIsTold)
{
    // Player 0 is the human with a message list.
    const uint16_t first = GuardHouse(20, 20, 0, 1);
    const uint16_t second = GuardHouse(30, 20, 3, 2);
    ClaimTerritory(first);
    EXPECT_FALSE(HasMessageOfKind(LAND_LOST, 0));
    const uint32_t land_before = GetPlayerLandArea(0);
    ClaimTerritory(second);
    // Both houses are 5 steps from node 25 and offer 4, so the first claim stands. At node 26 the
    // second offers 5 against 3 and wins.
    ExpectNode(25, 20, 0, 4);
    ExpectNode(26, 20, 3, 5);
    EXPECT_TRUE(HasMessageOfKind(LAND_LOST, 0));
    EXPECT_LT(GetPlayerLandArea(0), land_before);
}

TEST_F(TerritoryTest, NothingIsClaimedAcrossTheSeam)
{
    const uint16_t building = GuardHouse(2, 20, 2, 1);
    ClaimTerritory(building);
    ExpectNode(0, 20, 2, 7);
    // Across the seam node 63 is only 3 steps from the building and would get 6 if the spread
    // wrapped.
    ExpectNode(63, 20, territory::nobody, 0);
    ExpectNode(60, 20, territory::nobody, 0);
}

TEST_F(TerritoryTest, LossGivesOverlapBackAndRemovesTheLosersBorderFlag)
{
    const uint16_t kept = GuardHouse(20, 20, 0, 1);
    const uint16_t lost = GuardHouse(26, 20, 0, 2);
    ClaimTerritory(kept);
    ClaimTerritory(lost);
    ExpectNode(31, 20, 0, 4);
    // These flags are given no owner here, since TerritoryLoss judges what it lists as the
    // loser's.
    const uint16_t outside = world->flags->Add(1, 31, 18);
    SetNodeObject(31, 18, static_cast<uint16_t>(map_object::FLAG | outside));
    const uint16_t on_border = world->flags->Add(1, 28, 22);
    SetNodeObject(28, 22, static_cast<uint16_t>(map_object::FLAG | on_border));
    const uint16_t inside = world->flags->Add(1, 23, 18);
    SetNodeObject(23, 18, static_cast<uint16_t>(map_object::FLAG | inside));

    TerritoryLoss(lost);

    // The surviving house at 20 gives 9 - 6 = 3 here and 5 at node 24; node 31 is 11 steps away,
    // beyond its reach.
    ExpectNode(26, 20, 0, 3);
    ExpectNode(24, 20, 0, 5);
    ExpectNode(31, 20, territory::nobody, 0);
    EXPECT_FALSE(world->flags->IsUsed(outside));
    EXPECT_FALSE(world->flags->IsUsed(on_border));
    EXPECT_TRUE(world->flags->IsUsed(inside));
    EXPECT_FALSE(HasMessageOfKind(LAND_LOST, 0));
    EXPECT_EQ(REDRAW_SUSPENDED, 0);
}

TEST_F(TerritoryTest, OnlyAHarbourClaimSparesWhatStandsOnTakenLand)
{
    for (const uint8_t type : {GUARD_HOUSE, building_type::harbour}) {
        SCOPED_TRACE(+type);
        // The fixture has already set up a world, so it is torn down first to give each type a
        // fresh one.
        TearDown();
        SetUp();
        ClaimTerritory(GuardHouse(20, 20, 3, 1));
        const uint16_t flag = world->flags->Add(1, 27, 20);
        FlagRecord(flag).owner = 3;
        SetNodeObject(27, 20, static_cast<uint16_t>(map_object::FLAG | flag));
        const uint16_t claimer = GuardHouse(31, 20, 2, 2);
        // The type changes before the claim, because ClaimTerritory reads both the radius and the
        // harbour exception from the record.
        world->buildings->GetRecord(claimer)->type = type;
        ClaimTerritory(claimer);
        // The first house holds node 28 with influence 1, so the claimer takes it. The flag on
        // node 27 stands beside it and falls within the clearing.
        EXPECT_EQ(GetNodeOwner(28, 20), 2);
        EXPECT_EQ(world->flags->IsUsed(flag), type == building_type::harbour);
    }
}

}  // namespace
