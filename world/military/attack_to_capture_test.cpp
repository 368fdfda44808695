// An attack from its launch to the capture, on a world of two players: the
// attacker leaves its garrison, walks to the enemy building's flag, duels
// the defender that comes out, walks in, and the building changes hands
// with its record, wares and land; attackers of the winner waiting five
// nodes away join it, those six away go home.
#include <gtest/gtest.h>

#include "world/economy/building_types.h"
#include "world/figures/figure_fields.h"
#include "world/figures/figure_pool.h"
#include "world/map/map_pos.h"
#include "world/players/player_stats.h"
#include "world/pools/fight_pool.h"
#include "world/pools/garrison_pool.h"
#include "world/territory/territory.h"
#include "world/territory/territory_world_fixture.h"
#include "world/world_random_test_support.h"

namespace {

constexpr uint8_t DEFENDER = 0;
constexpr uint8_t WINNER = 2;
constexpr uint8_t RANK_0 = 22;
constexpr uint8_t RANK_4 = 26;
constexpr uint8_t FORTRESS = 28;  // room for nine: joiners never lack it
constexpr uint8_t BUILDING_LOST = 15;
constexpr uint8_t BUILDING_WON = 16;

class AttackToCaptureTest : public TERRITORY_WORLD_TEST {
protected:
    void SetUp() override
    {
        TERRITORY_WORLD_TEST::SetUp();
        // Both players read their messages.
        GAME_CONTROL.slots[WINNER].control_type = control_human_mouse_1;
        delete messages;
        messages = new MESSAGE_SYSTEM();
    }

    /** A complete military building of the type with its land, its garrison
     *  of the soldiers given and the player's counts of both. */
    uint16_t Manned(int x, int y, uint8_t player, uint8_t type, uint16_t occupation, std::vector<uint8_t> soldiers)
    {
        const uint16_t building = GuardHouse(x, y, player, occupation);
        BUILDING& record = *world->buildings->GetRecord(building);
        record.type = type;
        const uint16_t garrison = world->garrisons->Create(building);
        record.output_slots[0] = static_cast<uint8_t>(garrison);
        record.output_slots[1] = static_cast<uint8_t>(garrison >> 8);
        for (const uint8_t job : soldiers) {
            world->garrisons->AddSoldier(garrison, job);
            AddPlayerFigures(player, job, 1);
        }
        AddPlayerBuilding(player, type, 1);
        ClaimTerritory(building);
        return building;
    }

    GARRISON& GarrisonOf(uint16_t building) const
    {
        return *world->garrisons->GetRecord(world->buildings->GetRecord(building)->GetGarrison());
    }

    /** A soldier of the winner from `home`, out against `target` and resting
     *  on (x, y) until its turn comes. */
    uint16_t WaitingAttacker(uint16_t x, uint16_t y, uint16_t home, uint16_t target)
    {
        const uint16_t figure = PutFigure(FIGURE::resting, x, y, RANK_0);
        FIGURE& record = Figure(figure);
        record.owner_kind = static_cast<uint8_t>(record.owner_kind | WINNER);
        record.SetByte(cross_country_figure::target_mode, cross_country_figure::target_building);
        record.SetWord(cross_country_figure::target, home);
        record.SetWord(cross_country_figure::route, figure_field::none);
        record.SetWord(figure_field::fight, world->fights->CreateAttacker(RANK_0, figure, target));
        ++GarrisonOf(home).away;
        AddPlayerFigures(WINNER, RANK_0, 1);
        return figure;
    }

    /** Steps the figures until no fight record is left; the steps taken. */
    int StepUntilNoFights(int limit)
    {
        int steps = 0;
        for (; steps < limit && world->fights->GetCount() != 0; ++steps)
            world->figures->Tick(1);
        return steps;
    }
};

TEST_F(AttackToCaptureTest, TheAttackerWinsAtTheDoorWalksInAndTheBuildingChangesHandsWithItsJoiners)
{
    const uint16_t target = Manned(20, 20, DEFENDER, FORTRESS, 3, {RANK_0});
    const uint8_t input_ware = GetBuildingType(FORTRESS)->inputs[0];
    world->buildings->GetRecord(target)->AddInput(0);
    AddPlayerWares(DEFENDER, input_ware, 1);
    const FLAG old_flag = FlagRecord(world->buildings->GetRecord(target)->flag);
    const uint16_t home = Manned(36, 20, WINNER, guard_house, 1, {RANK_4, RANK_4});
    const MAPPOS centre(20, 20, 64, 64);
    ASSERT_EQ(centre.EuclidDistance(15, 20), 5);
    ASSERT_EQ(centre.EuclidDistance(14, 20), 6);
    const uint16_t far = WaitingAttacker(14, 20, home, target);
    const uint16_t near = WaitingAttacker(15, 20, home, target);
    PLAYER_STATISTICS[WINNER].parameters[3] = 100;  // sends all but the last soldier
    ReseedWorldRandom();

    ASSERT_EQ(world->garrisons->LaunchAttack(target, 5, WINNER, true), 1);
    EXPECT_EQ(+GarrisonOf(home).present, 1);
    EXPECT_EQ(+GarrisonOf(home).away, 3);
    EXPECT_LT(StepUntilNoFights(5000), 5000);

    BUILDING& taken = *world->buildings->GetRecord(target);
    ASSERT_TRUE(world->buildings->IsInUse(target));
    EXPECT_EQ(taken.GetOwner(), WINNER);
    EXPECT_EQ(taken.type, FORTRESS);
    EXPECT_EQ(+taken.occupation_number, 3);
    EXPECT_EQ(taken.GetInputCount(0), 1);
    ASSERT_TRUE(world->flags->IsUsed(taken.flag));
    const FLAG& new_flag = FlagRecord(taken.flag);
    EXPECT_EQ(+new_flag.owner, WINNER);
    EXPECT_EQ(+new_flag.x, old_flag.x);
    EXPECT_EQ(+new_flag.y, old_flag.y);
    EXPECT_EQ(GetNodeOwner(20, 20), WINNER);
    EXPECT_EQ(GetPlayerWareCount(DEFENDER, input_ware), 0);
    EXPECT_EQ(GetPlayerWareCount(WINNER, input_ware), 1);
    EXPECT_EQ(GetPlayerBuildingCount(DEFENDER, FORTRESS), 0);
    EXPECT_EQ(GetPlayerBuildingCount(WINNER, FORTRESS), 1);
    EXPECT_EQ(GetPlayerFigureCount(DEFENDER, RANK_0), 0) << "the defender died";
    EXPECT_EQ(GetPlayerDuelsWon(WINNER), 1u);
    EXPECT_TRUE(HasMessageOfKind(BUILDING_LOST, DEFENDER));
    EXPECT_TRUE(HasMessageOfKind(BUILDING_WON, WINNER));
    EXPECT_FALSE(HasMessageOfKind(BUILDING_WON, DEFENDER));

    EXPECT_EQ(world->figures->GetCount(), 0u) << "every soldier left is inside";
    EXPECT_FALSE(world->figures->IsInUse(near));
    EXPECT_FALSE(world->figures->IsInUse(far));
    EXPECT_EQ(+GarrisonOf(target).owner, WINNER);
    EXPECT_EQ(+GarrisonOf(target).present, 2) << "the winner and the attacker five nodes away";
    EXPECT_EQ(+GarrisonOf(target).ranks[4], 1);
    EXPECT_EQ(+GarrisonOf(target).away, 0);
    EXPECT_EQ(+GarrisonOf(home).present, 2) << "the attacker six nodes away came home";
    EXPECT_EQ(+GarrisonOf(home).away, 0);
}

}  // namespace
