#include "ai/modules/military_modules.h"

#include <gtest/gtest.h>

#include <array>

#include "ai/framework/ai_context.h"
#include "ai/personality/ai_personality.h"
#include "world/player_stats.h"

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
        const AI_PARAMETER_MODULE cycler;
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
