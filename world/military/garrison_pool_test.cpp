// Garrisons: the strength kept per threat, the last soldier that stays,
// promotion, the pass over the table, and the attackers a player can send.
#include <gtest/gtest.h>

#include "engine/gfx/map_layers.h"
#include "world/figures/figure_fields.h"
#include "world/map/map_pos.h"
#include "world/map/node_queries.h"
#include "world/control/game_control_block.h"
#include "world/players/player_stats.h"
#include "world/pools/fight_pool.h"
#include "world/pools/garrison_pool.h"
#include "world/territory/node_territory.h"
#include "world/transport/economy_test_fixture.h"
#include "world/world_values.h"

namespace {

// Checks garrison bookkeeping, upkeep, promotion, the timed pass and attacks on a small world
// built by the economy fixture. Tests place garrisons with PutGarrison, adjust player parameters,
// border marks or the game time directly, run one pool call and read the records back. Expected
// numbers rest on integer division and on the player parameters set up by InitPlayerStats, so a
// changed default shows up here.
class GarrisonTest : public ECONOMY_TEST {
protected:
    void SetUp() override
    {
        // The base fixture goes first, as the player statistics are set up on top of its world.
        ECONOMY_TEST::SetUp();
        InitPlayerStats();
    }

    /** A complete, occupied military building of the type at the flag with
     *  a garrison of the owner: `ranks` soldiers present per rank. */
    uint16_t PutGarrison(uint16_t flag, uint8_t type, uint8_t owner, GARRISON ranks_of = {})
    {
        const uint16_t building = PutBuilding(flag, type);
        const uint16_t index = world->garrisons->Create(building);
        GARRISON& garrison = Garrison(index);
        // Set on the garrison's record after Create has copied the building's owner, so a test can
        // pick the side freely.
        garrison.owner = owner;
        int present = 0;
        for (int rank = 0; rank < 5; ++rank) {
            garrison.ranks[rank] = ranks_of.ranks[rank];
            present += ranks_of.ranks[rank];
        }
        // Present is the sum of the ranks, as the pool's own methods keep it; RemoveSoldier needs
        // both counts above zero.
        garrison.present = static_cast<uint8_t>(present);
        // The building keeps its garrison's index in its first two output slots, low byte first.
        // Without it the attack code could not get from the building to the garrison.
        Building(building).output_slots[0] = static_cast<uint8_t>(index);
        Building(building).output_slots[1] = static_cast<uint8_t>(index >> 8);
        return index;
    }

    // Refers to the live record, so changes made through it are seen by the pool.
    GARRISON& Garrison(uint16_t index) const { return *world->garrisons->GetRecord(index); }
    // A bare carrier for the five rank counts; PutGarrison reads nothing else from it.
    static GARRISON Ranks(uint8_t r0, uint8_t r1 = 0, uint8_t r2 = 0, uint8_t r3 = 0, uint8_t r4 = 0)
    {
        GARRISON garrison{};
        garrison.ranks[0] = r0;
        garrison.ranks[1] = r1;
        garrison.ranks[2] = r2;
        garrison.ranks[3] = r3;
        garrison.ranks[4] = r4;
        return garrison;
    }
    uint32_t OpenRequests() const { return world->requests->GetCount(); }
};

TEST_F(GarrisonTest, CreateTakesOwnerAndCapacityAndRanksCount)
{
    const uint16_t tower = PutBuilding(c, 27);
    uint16_t index = world->garrisons->Create(tower);
    ASSERT_NE(index, GARRISON_POOL::none);
    EXPECT_EQ(Garrison(index).capacity, 6);
    EXPECT_EQ(Garrison(index).owner, 0);
    // With no soldiers in any rank both queries answer 255.
    EXPECT_EQ(Garrison(index).WeakestRank(), 255);
    EXPECT_EQ(Garrison(index).StrongestRank(), 255);
    // One soldier is awaited and two arrive, so the second arrival meets a count of zero.
    Garrison(index).away = 1;
    world->garrisons->AddSoldier(index, 23);
    world->garrisons->AddSoldier(index, 25);
    // The job just above the top rank must change neither present nor ranks.
    world->garrisons->AddSoldier(index, 27);  // no soldier job
    EXPECT_EQ(Garrison(index).present, 2);
    EXPECT_EQ(Garrison(index).away, 0) << "the first arrival was awaited, the second was not";
    EXPECT_EQ(world->garrisons->GetSoldiers(index, 23), 1);
    EXPECT_EQ(Garrison(index).WeakestRank(), 23);
    EXPECT_EQ(Garrison(index).StrongestRank(), 25);
    world->garrisons->RemoveSoldier(index, 23);
    // The second removal finds the rank empty and must leave the other soldier counted.
    world->garrisons->RemoveSoldier(index, 23);
    EXPECT_EQ(Garrison(index).present, 1) << "a rank without soldiers loses none";
    // Free also resets the index variable passed to it.
    world->garrisons->Free(index);
    EXPECT_EQ(index, GARRISON_POOL::none);
}

// Capacity 9 at the default occupancies 10, 30 and 100 percent. The enemy
// stands on the same row, so its distance is the difference of columns.
struct THREAT_CASE {
    // Column of the enemy's flag. The building stands one column before its flag, so 26, 25, 20
    // and 19 put it 24, 23, 18 and 17 nodes from the own building in column 1.
    uint16_t enemy_x;
    uint16_t threat;
    // Soldiers requested for an empty garrison at that threat.
    uint8_t wanted;
};

// Runs the garrison fixture once for each threat case, with a fresh world each time.
class GarrisonThreatTest : public GarrisonTest, public ::testing::WithParamInterface<THREAT_CASE> {};

TEST_P(GarrisonThreatTest, EnemyDistanceSetsTheWantedStrength)
{
    const THREAT_CASE test = GetParam();
    const uint16_t own = PutGarrison(a, 28, 0);
    PutGarrison(Flag(test.enemy_x, ROW), 25, 1);
    // The difference from this count isolates the requests made by the upkeep under test.
    const uint32_t before = OpenRequests();
    world->garrisons->Upkeep(own);
    EXPECT_EQ(+Garrison(own).threat, test.threat);
    // Nobody is present, so the whole wanted strength becomes requests and is counted as away.
    EXPECT_EQ(Garrison(own).away, test.wanted);
    EXPECT_EQ(OpenRequests() - before, test.wanted);
    world->garrisons->Upkeep(own);
    EXPECT_EQ(Garrison(own).away, test.wanted) << "soldiers on their way are not asked for twice";
}

// The pairs 26 and 25, and 20 and 19, lie on either side of the two threat steps. The wanted
// strengths are 9 x 10 / 100 raised to 1, 9 x 30 / 100 = 2, and 9.
INSTANTIATE_TEST_SUITE_P(Distances, GarrisonThreatTest,
                         ::testing::Values(THREAT_CASE{26, 0, 1}, THREAT_CASE{25, 1, 2}, THREAT_CASE{20, 1, 2},
                                           THREAT_CASE{19, 2, 9}));

// One pass weighs every garrison against the enemies of its own owner in its
// own region, headquarters included: each garrison below has a nearer
// garrison that would raise its threat to 2 were that rule broken.
TEST_F(GarrisonTest, APassWeighsEachGarrisonAgainstTheEnemiesOfItsOwnerInItsRegion)
{
    const uint16_t west = PutGarrison(a, 28, 0);                   // building node (1, 5)
    const uint16_t middle = PutGarrison(Flag(22, ROW), 28, 1);     // 20 east of west
    const uint16_t east = PutGarrison(Flag(30, ROW), 28, 1);       // 8 east of middle
    const uint16_t apart = PutGarrison(Flag(22, ROW + 10), 28, 0);  // 10 south of middle
    // Moves the building node of the fourth garrison into another region; it stands one column and
    // one row before its flag.
    SetNodeRegion(21, ROW + 9, 7);
    const uint16_t headquarters_flag = Flag(30, ROW + 20);  // 20 south of east, 21 from middle
    // A third owner makes the headquarters an enemy of both other players.
    world->flags->GetRecord(headquarters_flag)->owner = 2;
    const uint16_t headquarters = PutBuilding(headquarters_flag, building_type::headquarters);
    // Index 3 makes this the last garrison handled, which the cursor check at the end relies on.
    ASSERT_EQ(apart, 3);

    // Time 0 starts the pass at index 0, so all four garrisons are handled in one call.
    GAME_TIME = 0;
    world->garrisons->Tick32();
    EXPECT_EQ(+Garrison(west).threat, 1) << "middle, 20 away";
    EXPECT_EQ(+Garrison(middle).threat, 1) << "west and the headquarters; not the garrison of another region";
    EXPECT_EQ(+Garrison(east).threat, 1) << "the headquarters; not the garrison of its own owner";
    EXPECT_EQ(+Garrison(apart).threat, 0) << "alone in its region";
    // Callers after the pass find the cursor where looking up the last
    // garrison's enemies one by one left it: on the headquarters.
    const MAPPOS after = MAP_CURSOR;
    // This lookup moves the cursor itself, which is why the old position was copied first.
    ASSERT_TRUE(SetCursorToBuilding(headquarters));
    EXPECT_EQ(after.x, MAP_CURSOR.x);
    EXPECT_EQ(after.y, MAP_CURSOR.y);
}

TEST_F(GarrisonTest, SurplusGoesToAStoreButTheLastSoldierStays)
{
    PutStore(b);
    const uint16_t weak_kept = PutGarrison(c, 28, 0, Ranks(1, 0, 1, 0, 0));
    // Two present and five away against one wanted would be a surplus of six, but the limit of
    // present - 1 lets just one go.
    Garrison(weak_kept).away = 5;
    // A value below 50 keeps the weak, so the soldier of the third rank leaves and the one of the
    // lowest stays.
    PLAYER_STATISTICS[0].parameters[1] = 10;  // weak soldiers: the strong ones leave
    world->garrisons->Upkeep(weak_kept);
    EXPECT_EQ(Garrison(weak_kept).present, 1);
    EXPECT_EQ(Garrison(weak_kept).ranks[0], 1);
    EXPECT_EQ(Garrison(weak_kept).ranks[2], 0);
    // One present equals the one wanted, so the surplus branch is not entered even though a store
    // exists.
    const uint16_t alone = PutGarrison(a, 28, 0, Ranks(1));
    world->garrisons->Upkeep(alone);
    EXPECT_EQ(Garrison(alone).present, 1);
}

TEST_F(GarrisonTest, NoStoreKeepsTheSurplusHome)
{
    // Two of the three are surplus, but the first store search fails and upkeep stops before
    // removing anyone.
    const uint16_t index = PutGarrison(c, 28, 0, Ranks(3));
    world->garrisons->Upkeep(index);
    EXPECT_EQ(Garrison(index).present, 3);
}

TEST_F(GarrisonTest, PromotionMovesEachRankOneUpForOneCoin)
{
    const uint16_t index = PutGarrison(c, 28, 0, Ranks(2, 1, 0, 1, 0));
    BUILDING& tower = Building(Garrison(index).building);
    // The building holds no coin yet, so this call must return before touching the ranks.
    PromoteSoldiers(Garrison(index));
    EXPECT_EQ(Garrison(index).ranks[4], 0) << "no coin, no promotion";
    // The player's totals are filled to match the garrison and its coins, because promotion
    // changes them along with the records.
    AddPlayerWares(0, 15, 2);
    AddPlayerFigures(0, 22, 2);
    AddPlayerFigures(0, 23, 1);
    AddPlayerFigures(0, 25, 1);
    // Input slot 0 is the coin slot of this building type.
    tower.AddInput(0);
    tower.AddInput(0);
    PromoteSoldiers(Garrison(index));
    // From {2, 1, 0, 1, 0} three soldiers rise by one step each; the empty third rank is filled by
    // the soldier from the second.
    const uint8_t expected[5] = {1, 1, 1, 0, 1};
    for (int rank = 0; rank < 5; ++rank)
        EXPECT_EQ(Garrison(index).ranks[rank], expected[rank]) << "rank " << rank;
    // Three promotions cost one coin, so one of the two remains.
    EXPECT_EQ(tower.GetInputCount(0), 1);
    EXPECT_EQ(GetPlayerWareCount(0, 15), 1);
    // Two of job 22 less the one promoted leaves one; job 26 goes from none to one.
    EXPECT_EQ(GetPlayerFigureCount(0, 22), 1);
    EXPECT_EQ(GetPlayerFigureCount(0, 26), 1);
}

TEST_F(GarrisonTest, PassPromotesWhenTheCounterIsAboveTwentyFortyGarrisonsAPassInTurn)
{
    const uint16_t due = PutGarrison(a, 28, 0, Ranks(1));
    const uint16_t early = PutGarrison(c, 28, 0, Ranks(1));
    // With the two above, these 38 fill indexes 0 to 39, so the next garrison is the first one
    // outside the first pass.
    for (int i = 0; i < 38; ++i)
        PutGarrison(b, 25, 0, Ranks(1));
    const uint16_t next_pass = PutGarrison(b, 28, 0, Ranks(1));
    ASSERT_EQ(next_pass, 40);
    Building(Garrison(due).building).level = 21;
    // Exactly 20 is not yet due, as the counter has to be above it.
    Building(Garrison(early).building).level = 20;
    Building(Garrison(next_pass).building).level = 21;
    // All three hold a coin, so a missing promotion can come only from the counter or the pass and
    // not from an empty stock.
    for (const uint16_t garrison : {due, early, next_pass})
        Building(Garrison(garrison).building).AddInput(0);
    // Indexes 0 to 40 take two passes: even passes look at 0-39, odd
    // ones at 40.
    GAME_TIME = 2 * GARRISON_PASS_PERIOD + 31;
    world->garrisons->Tick32();
    EXPECT_EQ(Garrison(due).ranks[1], 1);
    EXPECT_EQ(Building(Garrison(due).building).level, 0);
    EXPECT_EQ(Garrison(early).ranks[0], 1);
    EXPECT_EQ(Building(Garrison(early).building).level, 20);
    EXPECT_EQ(Building(Garrison(next_pass).building).level, 21) << "beyond the pass's forty";
    // Period 3 is odd, so the pass starts at 40 and reaches the garrison left out before.
    GAME_TIME = 3 * GARRISON_PASS_PERIOD;
    world->garrisons->Tick32();
    EXPECT_EQ(Garrison(next_pass).ranks[1], 1);
    EXPECT_EQ(Building(Garrison(next_pass).building).level, 0);
}

TEST_F(GarrisonTest, ThePassStartFollowsTheGameTimeOverTheUsedPartOfTheTable)
{
    struct CASE {
        uint32_t game_time;
        uint16_t highest;
        uint16_t start;
    };
    // The cases cover both sides of a period change and of a full block of forty. The last has
    // three passes a round: 0xFFFFFFFF / 32 = 134217727, which leaves 1 after division by 3 and so
    // starts at 40.
    const CASE cases[] = {
        {0, 0, 0},         {31, 39, 0},   {32, 39, 0},           {32, 40, 40},          {64, 40, 0},
        {95, 79, 0},       {96, 79, 40},  {2 * 32, 80, 80},      {101 * 32, 3999, 40},  {0xFFFFFFFFu, 119, 40},
    };
    for (const CASE& c : cases)
        EXPECT_EQ(GARRISON_POOL::PassStart(c.game_time, c.highest), c.start) << c.game_time << ", " << c.highest;
}

TEST_F(GarrisonTest, AttackersAreOfferedOnlyNearTheBorder)
{
    const uint16_t target_flag = Flag(20, ROW);
    const uint16_t target_garrison = PutGarrison(target_flag, 25, 1, Ranks(1));
    const uint16_t target = Garrison(target_garrison).building;
    PutGarrison(a, 28, 0, Ranks(5));  // 18 nodes away: weight 37 of 42
    // With one soldier present it is skipped, so the expected totals come from the other garrison
    // alone.
    PutGarrison(c, 25, 0, Ranks(1));  // its last soldier stays
    EXPECT_EQ(CountAvailableAttackers(*world->garrisons, target, 0), 0) << "no border within 9 rings";
    // The target's building is in column 19 of this row, so the mark lies exactly nine nodes away,
    // on the last ring allowed.
    SetBorderMarks(19 + 9, ROW - 1, 0x10);
    // At the default 50 percent this is 7400 / 42 = 176, then 176 / 100 = 1.
    EXPECT_EQ(CountAvailableAttackers(*world->garrisons, target, 0), (4 * 50 * 37 / 42) / 100);
    PLAYER_STATISTICS[0].parameters[3] = 100;
    // Doubling the percentage gives 14800 / 42 = 352 and so 3, not 2, because rounding comes last.
    EXPECT_EQ(CountAvailableAttackers(*world->garrisons, target, 0), (4 * 100 * 37 / 42) / 100);
    // The nearer mark has to go first, or the search would stop at ring 9 again.
    SetBorderMarks(19 + 9, ROW - 1, 0);
    SetBorderMarks(19 + 10, ROW - 1, 0x10);
    EXPECT_EQ(CountAvailableAttackers(*world->garrisons, target, 0), 0) << "ring 10 is beyond the radius";
}

TEST_F(GarrisonTest, LargeOffersStopAt255)
{
    const uint16_t target_flag = Flag(20, ROW);
    const uint16_t target = Garrison(PutGarrison(target_flag, 25, 1, Ranks(1))).building;
    SetBorderMarks(20, ROW, 0x10);  // the flag node, ring 1
    PLAYER_STATISTICS[0].parameters[3] = 100;
    // This garrison alone offers 199 x 100 x 37 / 42 / 100 = 175; together with the next one the
    // sum passes what a byte can hold.
    PutGarrison(a, 28, 0, Ranks(200));
    PutGarrison(c, 28, 0, Ranks(200));
    EXPECT_EQ(CountAvailableAttackers(*world->garrisons, target, 0), 255);
}

TEST_F(GarrisonTest, AnAttackEndsTheAllianceEvenWhenNobodyGoes)
{
    const uint16_t target_flag = Flag(20, ROW);
    const uint16_t target = Garrison(PutGarrison(target_flag, 25, 1, Ranks(1))).building;
    // A lone soldier cannot leave, so the attack gets as far as the walk but sends nobody.
    PutGarrison(c, 25, 0, Ranks(1));
    // The alliance is entered in both directions, as each player has an own row.
    GAME_CONTROL.alliances[0][1] = GAME_CONTROL.alliances[1][0] = 1;
    ASSERT_TRUE(IsAllied(0, 1));
    EXPECT_EQ(world->garrisons->LaunchAttack(target, 5, 0, true), 0);
    EXPECT_FALSE(IsAllied(0, 1));
}

TEST_F(GarrisonTest, AnAttackSendsTheAttackPercentageOfTheSoldiersBeyondTheLast)
{
    const uint16_t target_flag = Flag(20, ROW);
    const uint16_t target = Garrison(PutGarrison(target_flag, 25, 1, Ranks(1))).building;
    PLAYER_STATISTICS[0].parameters[3] = 50;
    // The asked-for ten are more than both garrisons give, so the percentage and not the count
    // sets the result.
    const uint16_t far = PutGarrison(a, 28, 0, Ranks(3));
    const uint16_t near = PutGarrison(c, 28, 0, Ranks(8));
    // Half of the soldiers beside the last: (8 - 1) x 50 / 100 = 3 and
    // (3 - 1) x 50 / 100 = 1.
    EXPECT_EQ(world->garrisons->LaunchAttack(target, 10, 0, true), 4);
    // The three who left count as away, so present and away still add up to the original eight.
    EXPECT_EQ(Garrison(near).present, 5);
    EXPECT_EQ(Garrison(near).away, 3);
    EXPECT_EQ(Garrison(far).present, 2);
    EXPECT_EQ(Garrison(far).away, 1);
}

TEST_F(GarrisonTest, AnAttackSendsSoldiersFromTheNearestGarrisonsButNeverTheLastOneAndCountsThem)
{
    const uint16_t target_flag = Flag(20, ROW);
    const uint16_t target = Garrison(PutGarrison(target_flag, 25, 1, Ranks(1))).building;
    PLAYER_STATISTICS[0].parameters[3] = 100;
    const uint16_t far = PutGarrison(a, 28, 0, Ranks(3));
    const uint16_t alone = PutGarrison(b, 25, 0, Ranks(1));
    const uint16_t near = PutGarrison(c, 25, 0, Ranks(1, 1));

    // The near garrison can spare one and is asked first; the far one could spare two but gives
    // one, because the count of two is then reached.
    EXPECT_EQ(world->garrisons->LaunchAttack(target, 2, 0, true), 2);
    EXPECT_EQ(Garrison(near).present, 1);
    EXPECT_EQ(Garrison(near).ranks[0], 1) << "the strongest went first";
    EXPECT_EQ(Garrison(near).away, 1);
    EXPECT_EQ(Garrison(far).present, 2);
    // The far garrison has two present by now, and (2 - 1) x 100 / 100 = 1.
    EXPECT_EQ(world->garrisons->LaunchAttack(target, 10, 0, true), 1) << "only the far garrison has one to spare";
    for (const uint16_t home : {far, alone, near})
        EXPECT_EQ(Garrison(home).present, 1) << "the last soldier stays home";
    // One soldier left in each of the two attacks, and the away counts add up.
    EXPECT_EQ(Garrison(far).away, 2);
    EXPECT_EQ(Garrison(alone).away, 0);

    int attackers = 0;
    // Looks at the whole table rather than a list of created figures, so a stray figure without a
    // fight would be caught too.
    for (uint16_t index = 0; index < world->figures->GetCapacity(); ++index) {
        const FIGURE& figure = *world->figures->GetRecord(index);
        if (!figure.IsUsed())
            continue;
        ASSERT_TRUE(world->fights->IsInUse(figure.GetWord(figure_field::fight)));
        const FIGHT& fight = *world->fights->GetRecord(figure.GetWord(figure_field::fight));
        EXPECT_EQ(fight.GetSide(), FIGHT::attacker);
        // The link runs both ways: the figure holds the fight's index and the fight holds the
        // figure's.
        EXPECT_EQ(+fight.figure, index);
        EXPECT_EQ(+fight.target, target);
        ++attackers;
    }
    // Two from the first attack and one from the second.
    EXPECT_EQ(attackers, 3);
    EXPECT_EQ(world->fights->GetCount(), 3u);
}

}  // namespace
