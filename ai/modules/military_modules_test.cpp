#include "ai/modules/military_modules.h"

#include <gtest/gtest.h>

#include <array>

#include "ai/framework/ai_context.h"
#include "ai/modules/ai_world_test_fixture.h"
#include "ai/personality/ai_personality.h"
#include "world/players/player_stats.h"
#include "world/pools/garrison_pool.h"
#include "world/territory/node_territory.h"

namespace {

TEST(AttackerCountTest, SendsTheNeedPlusADrawnShareOfTheRestUpToTheCap)
{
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
        PLAYER_STATISTICS[PLAYER].parameters[3] = 100;
        MakePlayer({13});
        PutGarrison(c, 28, PLAYER, 200);
        target_flag = Flag(20, ROW);
        SetBorderMarks(20, ROW, 0x10);
    }

    uint16_t PutGarrison(uint16_t flag, uint8_t type, uint8_t owner, uint8_t soldiers)
    {
        const uint16_t building = PutBuilding(flag, type);
        const uint16_t index = world->garrisons->Create(building);
        GARRISON& garrison = *world->garrisons->GetRecord(index);
        garrison.owner = owner;
        garrison.ranks[0] = soldiers;
        garrison.present = soldiers;
        garrison.threat = 2;
        Building(building).output_slots[0] = static_cast<uint8_t>(index);
        Building(building).output_slots[1] = static_cast<uint8_t>(index >> 8);
        return index;
    }

    uint16_t target_flag = 0;
};

TEST_F(ATTACK_TEST, ACandidateIsPassedOverOrNeedsItsSoldiersAdjustedByType)
{
    struct CASE {
        const char* what;
        uint8_t type;
        uint8_t soldiers;
        uint16_t threat;
        uint8_t flag_owner;
        bool occupied;
        bool allied;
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
        GAME_CONTROL.alliances[PLAYER][1] = c.allied ? 1 : 0;
        int available = 0;
        EXPECT_EQ(AttackNeed(index, available), c.need) << c.what;
        if (c.need >= 0) {
            EXPECT_GE(available, 2) << c.what;
        }
        uint16_t freed = index;
        world->garrisons->Free(freed);
        building.Clear();
    }
    SetBorderMarks(20, ROW, 0);
    const uint16_t far_inside = PutGarrison(target_flag, 26, 1, 1);
    FlagRecord(target_flag).owner = 1;
    int available = 0;
    EXPECT_EQ(AttackNeed(far_inside, available), -1) << "no border near: no attacker may go";
    EXPECT_EQ(available, 0);
}

class PARAMETER_TEST : public ::testing::Test {
protected:
    void SetUp() override
    {
        InitPlayerStats();
        CURRENT_AI_NUMBER = 3;
        CURRENT_PERSONALITY = &PersonalityBlock(1);
    }
    void TearDown() override
    {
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
    static std::array<uint8_t, 7> LowBytes(const int16_t* values)
    {
        std::array<uint8_t, 7> out{};
        for (int i = 0; i < 7; ++i)
            out[i] = static_cast<uint8_t>(values[i]);
        return out;
    }
};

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
    EXPECT_EQ(cycler.pattern_counter, 3);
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
    cycler.Think();
    EXPECT_EQ(cycler.pattern_counter, 4);
}

}  // namespace
