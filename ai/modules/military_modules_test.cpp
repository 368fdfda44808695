/*
 * Checks the three military planners by setting their counters and cursors just short of an event,
 * running one step and reading what changed in the world. The attack fixtures build on one
 * another: a strong garrison of player 0 faces player 1's buildings, and the soldiers away from it
 * show what was sent. The defence tests swap in a personality with chosen weights and read the
 * planned orders. Where a result depends on chance, draws are pinned in the order in which the
 * code takes them, so moving a draw in the planners breaks these tests. The parameter tests need
 * no map, only the player statistics and a personality.
 */
#include "ai/modules/military_modules.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "ai/framework/ai_context.h"
#include "ai/modules/ai_world_test_fixture.h"
#include "ai/personality/ai_personality.h"
#include "ai/sectors/ai_sector_map.h"
#include "world/map/map_pos.h"
#include "world/map/node_queries.h"
#include "world/players/player_stats.h"
#include "world/pools/garrison_pool.h"
#include "world/territory/node_territory.h"

namespace {

// Calls the free function directly, with the draw passed in, so no random state is involved.
TEST(AttackerCountTest, SendsTheNeedPlusADrawnShareOfTheRestUpToTheCap)
{
    // sent is the expected result; the other four fields are the arguments in call order.
    struct CASE {
        uint8_t available;
        int need;
        int maximum;
        uint16_t draw;
        uint8_t sent;
    };
    const CASE cases[] = {
        {5, 5, 12, 99, 5},     // exactly the need
        {10, 4, 12, 50, 7},    // 4 + 6 x 50 / 100
        {10, 4, 12, 49, 6},    // rounded down
        {10, 4, 12, 100, 10},  // the whole rest
        {10, 4, 12, 0, 4},
        {30, 4, 12, 50, 8},    // the cap first: 4 + 8 x 50 / 100
        {3, 0, 12, 0, 1},      // at least one
        {3, -2, 12, 100, 3},   // a garrison adjusted below nothing
        {20, 13, 12, 50, 12},  // a cap below the need sends what it allows
    };
    for (const CASE& c : cases)
        EXPECT_EQ(AttackerCount(c.available, c.need, c.maximum, c.draw), c.sent)
            << int(c.available) << " available, need " << c.need << ", draw " << c.draw;
}

// Player 0's strong garrison at c (10, 6) faces garrisons of player 1 at
// (20, 6), where player 0's border runs.
class ATTACK_TEST : public AI_WORLD_TEST {
protected:
    void SetUp() override
    {
        AI_WORLD_TEST::SetUp();
        InitPlayerStats();
        // Set after InitPlayerStats, which would otherwise reset it.
        PLAYER_STATISTICS[PLAYER].parameters[3] = 100;
        MakePlayer({13});
        // The 200 soldiers far exceed the attack maximum of 12, so the cap and not the supply
        // limits the attacks in the later tests.
        PutGarrison(c, 28, PLAYER, 200);
        target_flag = Flag(20, ROW);
        // Without a border mark here no attacker may go; the end of the candidate test clears it
        // to show that.
        SetBorderMarks(20, ROW, 0x10);
    }

    // Creates a building with a garrison and links the two. All soldiers go into the first rank,
    // so present matches the ranks. The owner given here is the garrison's; the building's owner
    // follows its flag, which tests set separately.
    uint16_t PutGarrison(uint16_t flag, uint8_t type, uint8_t owner, uint8_t soldiers)
    {
        const uint16_t building = PutBuilding(flag, type);
        const uint16_t index = world->garrisons->Create(building);
        GARRISON& garrison = *world->garrisons->GetRecord(index);
        garrison.owner = owner;
        garrison.ranks[0] = soldiers;
        garrison.present = soldiers;
        // A threat of 2 is just enough for this personality: the candidate test shows that 1 is
        // passed over.
        garrison.threat = 2;
        // The building holds its garrison's index as two bytes, low byte first: index 258 would be
        // stored as 2 and 1.
        Building(building).output_slots[0] = static_cast<uint8_t>(index);
        Building(building).output_slots[1] = static_cast<uint8_t>(index >> 8);
        return index;
    }

    uint16_t target_flag = 0;
};

// Each row differs from an accepted candidate in one respect, so a -1 can be traced to a single
// check. The accepted rows show the adjustment: three soldiers in a type-25 building need 2, in
// type 26 they need 3.
TEST_F(ATTACK_TEST, ACandidateIsPassedOverOrNeedsItsSoldiersAdjustedByType)
{
    struct CASE {
        const char* what;
        uint8_t type;
        uint8_t soldiers;
        uint16_t threat;
        // Own and foreign targets are told apart by this owner, not by the garrison's, which is 1
        // in every row.
        uint8_t flag_owner;
        bool occupied;
        bool allied;
        // The row with 250 soldiers fails because c holds only 200, so fewer are available than
        // needed.
        int need;  // -1 passed over
    };
    const CASE cases[] = {
        {"a type-25 building needs one fewer", 25, 3, 2, 1, true, false, 2},
        {"type 26 as many as it holds", 26, 3, 2, 1, true, false, 3},
        {"type 27 as many", 27, 3, 2, 1, true, false, 3},
        {"type 28 one fewer", 28, 4, 2, 1, true, false, 3},
        {"never fewer than none", 25, 0, 2, 1, true, false, 0},
        {"a garrison under little threat", 26, 3, 1, 1, true, false, -1},
        {"a building not yet occupied", 26, 3, 2, 1, false, false, -1},
        {"the player's own", 26, 3, 2, PLAYER, true, false, -1},
        {"an ally's", 26, 3, 2, 1, true, true, -1},
        {"more defenders than attackers", 26, 250, 2, 1, true, false, -1},
    };
    for (const CASE& c : cases) {
        const uint16_t index = PutGarrison(target_flag, c.type, 1, c.soldiers);
        GARRISON& garrison = *world->garrisons->GetRecord(index);
        garrison.threat = c.threat;
        FlagRecord(target_flag).owner = c.flag_owner;
        BUILDING& building = Building(garrison.building);
        if (!c.occupied)
            building.ClearState(building_state::occupied);
        // Written in every row, since the table is global and an alliance from one row would carry
        // over to the next. Only the player's own row matters to the code under test.
        GAME_CONTROL.alliances[PLAYER][1] = c.allied ? 1 : 0;
        int available = 0;
        EXPECT_EQ(AttackNeed(index, available), c.need) << c.what;
        // An accepted candidate must also report its attackers; for passed-over rows the count is
        // left open, as it depends on which check failed.
        if (c.need >= 0) {
            EXPECT_GE(available, 2) << c.what;
        }
        // The garrison and its building are both removed so that the next row can build at the
        // same flag.
        uint16_t freed = index;
        world->garrisons->Free(freed);
        building.Clear();
    }
    // With the border mark gone nobody is available, so even this single defender is too many. The
    // expected 0 shows that the count itself fell to nothing.
    SetBorderMarks(20, ROW, 0);
    const uint16_t far_inside = PutGarrison(target_flag, 26, 1, 1);
    FlagRecord(target_flag).owner = 1;
    int available = 0;
    EXPECT_EQ(AttackNeed(far_inside, available), -1) << "no border near: no attacker may go";
    EXPECT_EQ(available, 0);
}

// Player 1's garrison of three at (20, 6) against player 0's two hundred
// at c: the attack sends the need plus the drawn share of the rest up to
// the maximum, from c.
class DECIDE_ATTACK_TEST : public ATTACK_TEST {
protected:
    void SetUp() override
    {
        ATTACK_TEST::SetUp();
        attacker = static_cast<AI_ATTACK_MODULE*>(ai->GetModule(13));
        // The base fixture does not keep the index of the garrison at c, so the pool is searched
        // for it. At this point it is the only garrison of player 0, and the highest index is
        // included in the scan.
        for (uint32_t i = 0; i <= world->garrisons->GetHighest(); ++i) {
            GARRISON* garrison = world->garrisons->GetRecord(static_cast<uint16_t>(i));
            if (garrison->IsUsed() && garrison->owner == PLAYER)
                own = garrison;
        }
        ASSERT_NE(own, nullptr);
    }

    // What the last think sent from c.
    int Sent() const { return own->away; }

    AI_ATTACK_MODULE* attacker = nullptr;
    GARRISON* own = nullptr;
};

// Sets the counter two short of the period, so that the first call must do nothing and the second
// must attack.
TEST_F(DECIDE_ATTACK_TEST, EveryAttackPeriodThinksTheTargetGetsItsNeedPlusADrawnShare)
{
    PutGarrison(target_flag, 26, 1, 3);
    FlagRecord(target_flag).owner = 1;
    const AI_PERSONALITY& p = CurrentPersonality();
    // The counter is set to the period minus 2, which would wrap around in 16 bits for a period of
    // 1.
    ASSERT_GT(p.AttackPeriod, 1);
    ASSERT_EQ(p.AttackersMaximum, 12);
    attacker->attack_counter = static_cast<uint16_t>(p.AttackPeriod - 2);
    // The pins follow the order of use: the candidate's chance, the share of the rest, then the
    // choice of the strongest. The first call returns before drawing, so all three serve the
    // second.
    ASSERT_TRUE(PinDraws({{100, 0, 100}, {100, 50, 50}, {100, 0, 100}}));
    attacker->DecideAttack();
    EXPECT_EQ(Sent(), 0) << "one think before the period";
    EXPECT_EQ(attacker->attack_counter, p.AttackPeriod - 1);

    attacker->DecideAttack();
    EXPECT_EQ(attacker->attack_counter, 0);
    // The need is 3 and the cap 12, so half of the remaining 9, rounded down to 4, joins them: 7
    // soldiers.
    EXPECT_EQ(Sent(), 3 + (12 - 3) * 50 / 100);
}

// The soldier count identifies the target: a would get 1 and b gets 3. On equal scores the first
// garrison met would win, so b can only be chosen for the storehouse's value.
TEST_F(DECIDE_ATTACK_TEST, TheTargetIsTheGarrisonWithMoreForeignBuildingsWithinSixRings)
{
    // Garrison a of one soldier comes first in turn; garrison b of three
    // has a foreign storehouse six rings from it, seven or more from a.
    const uint16_t a_garrison = PutGarrison(target_flag, 26, 1, 1);
    FlagRecord(target_flag).owner = 1;
    const uint16_t b_flag = Flag(20, ROW + 2);
    SetBorderMarks(20, ROW + 2, 0x10);
    const uint16_t b_garrison = PutGarrison(b_flag, 26, 1, 3);
    FlagRecord(b_flag).owner = 1;
    const uint16_t store_flag = Flag(26, ROW + 2);
    const uint16_t foreign_store = PutBuilding(store_flag, building_type::storehouse);
    FlagRecord(store_flag).owner = 1;
    ASSERT_TRUE(SetCursorToBuilding(foreign_store));
    // Copied because the next SetCursorToBuilding call moves the shared cursor.
    const MAPPOS store_node = MAP_CURSOR;
    // The node gets the same foreign owner as the flag, so that the storehouse stands on player
    // 1's land.
    SetNodeOwner(store_node.x, store_node.y, 1);
    ASSERT_TRUE(SetCursorToBuilding(world->garrisons->GetRecord(b_garrison)->building));
    // Six is the last ring that the target valuation covers, so this also guards the edge of that
    // range; a lies beyond it.
    ASSERT_EQ(MAP_CURSOR.Distance(store_node.x, store_node.y), 6);
    ASSERT_TRUE(SetCursorToBuilding(world->garrisons->GetRecord(a_garrison)->building));
    ASSERT_GT(MAP_CURSOR.Distance(store_node.x, store_node.y), 6);

    attacker->attack_counter = static_cast<uint16_t>(CurrentPersonality().AttackPeriod - 1);
    // Two candidates take a chance draw each. The third draw, pinned at 0, adds no share, so
    // exactly the need is sent, and the fourth picks the order of the soldiers.
    ASSERT_TRUE(PinDraws({{100, 0, 100}, {100, 0, 100}, {100, 0, 0}, {100, 0, 100}}));
    attacker->DecideAttack();
    EXPECT_EQ(Sent(), 3) << "b's need of three, no share of the rest";
}

// The garrison and the counter are set up as for a real attack, so the alliance is what holds it
// back. The alliance is recorded both ways.
TEST_F(DECIDE_ATTACK_TEST, NoAttackGoesToAnAlliedGarrisonOrAnAlliedHeadquarters)
{
    PutGarrison(target_flag, 26, 1, 3);
    FlagRecord(target_flag).owner = 1;
    GAME_CONTROL.slots[1].active = 1;
    GAME_CONTROL.alliances[PLAYER][1] = GAME_CONTROL.alliances[1][PLAYER] = 1;
    const AI_PERSONALITY& p = CurrentPersonality();
    attacker->attack_counter = static_cast<uint16_t>(p.AttackPeriod - 1);
    attacker->DecideAttack();
    EXPECT_EQ(Sent(), 0);
    EXPECT_EQ(GAME_CONTROL.alliances[PLAYER][1], 1) << "an attack would have ended the alliance";
}

// Player 1's headquarters stands at (20, 6) within reach of c.
class HEADQUARTERS_ATTACK_TEST : public DECIDE_ATTACK_TEST {
protected:
    void SetUp() override
    {
        DECIDE_ATTACK_TEST::SetUp();
        PutGarrison(target_flag, HEADQUARTERS_TYPE, 1, 3);
        FlagRecord(target_flag).owner = 1;
        // Registers the headquarters with player 1's buildings, besides the one placed on the map,
        // so that the planner can look it up by player.
        AddPlayerBuilding(1, HEADQUARTERS_TYPE, 1);
        GAME_CONTROL.slots[1].active = 1;
        period = CurrentPersonality().HqAttackPeriod;
        ASSERT_GT(period, 1);
    }
    uint16_t period = 0;
};

TEST_F(HEADQUARTERS_ATTACK_TEST, TheNextPlayerInTurnIsAttackedWithAllThatMayGoUpToTheMaximum)
{
    struct CASE {
        const char* what;
        // Subtracted from the period: 1 makes the next think reach it, 2 leaves it one short, and
        // then the turn does not move either.
        uint16_t counter;  // thinks before this one, against the period
        // The planner advances the turn before using it, so 0 here leads to player 1 and 7 to
        // player 0, the attacker itself.
        uint16_t target_before;
        bool active;
        bool allied;
        uint16_t target_after;
        // 12 is the attack maximum: the three defenders play no part, and 200 soldiers are at
        // hand.
        int sent;
    };
    const CASE cases[] = {
        {"the period's think attacks player 1", 1, 0, true, false, 1, 12},
        {"one think short", 2, 0, true, false, 0, 0},
        {"player 2 in turn does not play", 1, 1, true, false, 2, 0},
        {"player 1 plays no more", 1, 0, false, false, 1, 0},
        {"player 1 is an ally", 1, 0, true, true, 1, 0},
        {"the turn wraps from 7 to the player itself", 1, 7, true, false, 0, 0},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.what);
        // The rows share one world, so the soldiers sent by an earlier row must be forgotten
        // before this one counts.
        own->away = 0;
        GAME_CONTROL.slots[1].active = c.active ? 1 : 0;
        GAME_CONTROL.alliances[PLAYER][1] = GAME_CONTROL.alliances[1][PLAYER] = c.allied ? 1 : 0;
        attacker->hq_attack_counter = static_cast<uint16_t>(period - c.counter);
        attacker->target_player = c.target_before;
        attacker->AttackHeadquarters();
        EXPECT_EQ(attacker->target_player, c.target_after);
        EXPECT_EQ(Sent(), c.sent);
        EXPECT_EQ(GAME_CONTROL.alliances[PLAYER][1], c.allied ? 1 : 0) << "an attack ends an alliance";
    }
}

// Sector (1, 1) of player 0 centres on (12, 12); its buildings within six
// rings stand at flags of rows 10, 12 and 14. The personality's weights are
// set so that one building more or less crosses each threshold.
class DEFENCE_TEST : public AI_WORLD_TEST {
protected:
    // The weights are a local copy of the player's personality, changed and then made current.
    // Types 13 and 14 give a need of 60 + 40 = 100, while 13 and 18 give 99; types 15 and 27 give
    // a cover of 100, while 15 and 28 give 99. Type 15 adds no need here, so the cover rows never
    // reach the second order.
    void SetUp() override
    {
        AI_WORLD_TEST::SetUp();
        sectors = std::make_unique<AI_SECTOR_MAP>();
        MakePlayer({15});
        defence = static_cast<AI_DEFENCE_MODULE*>(ai->GetModule(15));
        weights = CurrentPersonality();
        weights.DefenceRadius = 6;
        weights.NeedType13 = 60;
        weights.NeedType14 = 40;
        weights.NeedType15 = 0;
        weights.NeedType18 = 39;
        weights.CoverType15 = 60;
        weights.CoverType27 = 40;
        weights.CoverType28 = 39;
        weights.DefenceSkipChance = 30;
        weights.Type28Chance = 60;
        weights.Type31Chance = 25;
        CURRENT_PERSONALITY = &weights;
    }
    void TearDown() override
    {
        // The sector map goes before the base fixture takes the world down.
        sectors.reset();
        AI_WORLD_TEST::TearDown();
    }

    std::unique_ptr<AI_SECTOR_MAP> sectors;
    AI_DEFENCE_MODULE* defence = nullptr;
    AI_PERSONALITY weights{};
};

// Runs a single sector check per row on the same five buildings, changing only their types, and
// compares the orders with the expected text. An order reads as the building type followed by its
// weight, 12.
TEST_F(DEFENCE_TEST, NeedAndCoverOfTheSectorsBuildingsOrderDefenceAndWatchtowers)
{
    struct CASE {
        const char* what;
        std::vector<uint8_t> buildings;  // types, at the flags in turn
        std::vector<PINNED_DRAW> draws;
        std::string ordered;
    };
    // A skip draw of 30 or more, which does not fall under the skip chance of 30, so the check
    // goes on to choose a type.
    const PINNED_DRAW kept{100, 30, 100};
    const CASE cases[] = {
        {"need of 100, a type draw under 60", {13, 14}, {kept, {100, 59, 59}}, "build 28 12"},
        {"need of 100, a type draw of 60", {13, 14}, {kept, {100, 60, 60}}, "build 27 12"},
        {"need of 99", {13, 18}, {kept, {100, 0, 59}}, ""},
        {"the skip draw under 30", {13, 14}, {{100, 29, 29}, {100, 0, 59}}, ""},
        {"the skip draw of 30", {13, 14}, {{100, 30, 30}, {100, 0, 59}}, "build 28 12"},
        {"two of the type stand: a third", {13, 14, 28, 28}, {kept, {100, 0, 59}}, "build 28 12"},
        {"three of the type stand, and no watchtower on a draw of 25", {13, 14, 28, 28, 28},
         {{100, 25, 100}, kept, {100, 0, 59}}, ""},
        {"cover of 100 and a draw under 25", {15, 27}, {{100, 24, 24}}, "build 31 12"},
        {"cover of 100 and a draw of 25", {15, 27}, {{100, 25, 25}}, ""},
        {"cover of 99", {15, 28}, {{100, 0, 24}}, ""},
    };
    // A building at each flag; those a case does not name are of type 1,
    // which weighs nothing.
    std::vector<uint16_t> buildings;
    // Five flags are enough for the longest row, which names five buildings; all lie within the
    // six rings that are summed.
    for (const auto& at : {std::array<uint16_t, 2>{10, 12}, {14, 12}, {10, 14}, {14, 10}, {12, 10}})
        buildings.push_back(PutBuilding(Flag(at[0], at[1]), 1));
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.what);
        // A new player starts without orders, so the list read below holds only this row's. The
        // chosen weights are made current again after MakePlayer, and the module pointer is
        // fetched anew because the old module went with its player.
        delete ai;
        MakePlayer({15});
        CURRENT_PERSONALITY = &weights;
        defence = static_cast<AI_DEFENCE_MODULE*>(ai->GetModule(15));
        // Type 1 overwrites whatever an earlier row left at the flags that this row does not name.
        for (size_t i = 0; i < buildings.size(); ++i)
            Building(buildings[i]).type = i < c.buildings.size() ? c.buildings[i] : 1;
        // The cursor is put one sector before (1, 1), as CheckSector moves on before it looks.
        defence->column = 0;
        defence->row = 1;
        ASSERT_TRUE(PinDraws(c.draws));
        defence->CheckSector();
        EXPECT_EQ(defence->column, 1);
        EXPECT_EQ(PlannedOrders(), c.ordered);
    }
}

class PARAMETER_TEST : public ::testing::Test {
protected:
    // Player 3 is used, so a write to a fixed player number would show up as a missing change.
    void SetUp() override
    {
        InitPlayerStats();
        CURRENT_AI_NUMBER = 3;
        CURRENT_PERSONALITY = &PersonalityBlock(1);
    }
    void TearDown() override
    {
        // Statistics, personality and player number are globals, so they are put back for the
        // tests that follow.
        InitPlayerStats();
        CURRENT_PERSONALITY = nullptr;
        CURRENT_AI_NUMBER = 0;
    }
    static std::array<uint8_t, 7> Parameters()
    {
        std::array<uint8_t, 7> out{};
        for (int i = 0; i < 7; ++i)
            out[i] = PLAYER_STATISTICS[3].parameters[i];
        return out;
    }
    // Cuts the personality's 16-bit values to bytes in the same way as the module, so the two can
    // be compared directly.
    static std::array<uint8_t, 7> LowBytes(const int16_t* values)
    {
        std::array<uint8_t, 7> out{};
        for (int i = 0; i < 7; ++i)
            out[i] = static_cast<uint8_t>(values[i]);
        return out;
    }
};

// The interval is random and not pinned here, so twenty new modules are started and each must lie
// within the bounds, both ends included.
TEST_F(PARAMETER_TEST, ANewCyclerWaitsBetweenTheIntervalBoundsForItsFirstBurst)
{
    const AI_PERSONALITY& p = PersonalityBlock(1);
    for (int i = 0; i < 20; ++i) {
        AI_PARAMETER_MODULE cycler;
        cycler.Start();
        EXPECT_GE(cycler.countdown, p.BurstIntervalMin);
        EXPECT_LE(cycler.countdown, p.BurstIntervalMax);
        EXPECT_EQ(cycler.phase, 0);
    }
}

// Follows one module through a pattern change, a burst and the return. Start is not called; the
// two counters are set by hand so that the change comes on the second think and the burst on the
// fifth.
TEST_F(PARAMETER_TEST, PatternEvery120ThinksThenA30ThinkBurstThenThePatternAgain)
{
    const AI_PERSONALITY& p = PersonalityBlock(1);
    AI_PARAMETER_MODULE cycler;
    cycler.pattern_counter = 118;
    cycler.countdown = 5;
    const std::array<uint8_t, 7> before = Parameters();
    cycler.Think();
    EXPECT_EQ(Parameters(), before) << "pattern counter 119";
    cycler.Think();
    EXPECT_EQ(cycler.pattern_counter, 0);
    // Compared without the remainder that the module applies, so this also requires the drawn
    // table entry to be below 3.
    EXPECT_EQ(cycler.pattern, p.PatternChoice[cycler.drawn_index]);
    const std::array<uint8_t, 7> pattern = LowBytes(p.ParameterPattern[cycler.pattern]);
    EXPECT_EQ(Parameters(), pattern);
    cycler.Think();
    cycler.Think();
    EXPECT_EQ(cycler.phase, 0);
    cycler.Think();
    EXPECT_EQ(cycler.phase, 1);
    EXPECT_EQ(cycler.countdown, 30);
    EXPECT_EQ(Parameters(), (std::array<uint8_t, 7>{100, 0, 0, 0, 0, 0, 0})) << "this personality's burst";
    // The counter was reset on the second think, and thinks three to five raised it to 3, the one
    // that began the burst included.
    EXPECT_EQ(cycler.pattern_counter, 3);
    // The burst lasts 30 thinks, so after 29 the countdown stands at 1 and the burst values still
    // hold; the next think ends it.
    for (int i = 0; i < 29; ++i)
        cycler.Think();
    EXPECT_EQ(cycler.phase, 1);
    EXPECT_EQ(cycler.pattern_counter, 3) << "the pattern counter rests during a burst";
    EXPECT_EQ(Parameters()[1], 0);
    cycler.Think();
    EXPECT_EQ(cycler.phase, 0);
    EXPECT_EQ(Parameters(), pattern);
    EXPECT_GE(cycler.countdown, p.BurstIntervalMin);
    EXPECT_LE(cycler.countdown, p.BurstIntervalMax);
    EXPECT_EQ(cycler.pattern_counter, 3);
    // The first normal think after the burst moves the pattern counter again, from where it
    // stopped.
    cycler.Think();
    EXPECT_EQ(cycler.pattern_counter, 4);
}

}  // namespace
