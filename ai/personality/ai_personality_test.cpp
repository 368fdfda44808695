/*
 * Checks the AI_PERSONALITIES table against literal values, so an edit that shifts or changes one
 * of the checked entries fails here. Read copies chosen fields of a block into an
 * IRREGULAR_FIELDS, which is compared with one expected row per block; another test samples array
 * entries that must agree in every block. The remaining tests look at one block's burst parameters
 * and at how PersonalityBlock maps a byte to a block. They only read the table, so their order
 * does not matter.
 */
#include "ai/personality/ai_personality.h"

#include <gtest/gtest.h>

namespace {

// Fields where the blocks differ, or that sit deep in an array, read back
// per block: a shifted or mistyped row shows in at least one of them.
struct IRREGULAR_FIELDS {
    int16_t stock_for_type_15;
    int16_t hq_expansion_period;
    int16_t mode_share_0;
    int16_t pattern_1_entry_3;
    uint8_t pattern_choice_7;
    uint8_t pattern_choice_12;
    int16_t burst_parameter_6;
    int16_t foreign_weight_8;
    int16_t defender_adjustment_3;
    int16_t hq_attack_period;
    int16_t hq_attackers_minimum;
    int16_t gate_threshold;
    int16_t defence_radius;
    int32_t burst_interval_max;
};

IRREGULAR_FIELDS Read(const AI_PERSONALITY& p)
{
    // The values fill IRREGULAR_FIELDS by position, so this list must keep the order of its
    // members. Brace initialisation also refuses narrowing: a table field wider than its member
    // here stops the build.
    return {p.StockForType15,        p.HqExpansionPeriod,     p.ModeShare[0],       p.ParameterPattern[1][3],
            p.PatternChoice[7],      p.PatternChoice[12],     p.BurstParameters[6], p.ForeignWeight[8],
            p.DefenderAdjustment[3], p.HqAttackPeriod,        p.HqAttackersMinimum, p.GateThreshold,
            p.DefenceRadius,         p.BurstIntervalMax};
}

TEST(AiPersonalityTest, IrregularFieldsOfEachBlockReadBack)
{
    // Rows are in block order, columns in member order. If AI_PERSONALITY_COUNT grew without a new
    // row here, the extra row would be all zeros and be compared as such.
    const IRREGULAR_FIELDS expected[AI_PERSONALITY_COUNT] = {
        {10, 77, 40, 75, 0, 1, 20, 80, -1, 80, 2, 55, 8, 1200},
        {10, 77, 60, 100, 1, 2, 0, 120, -2, 80, 2, 45, 8, 1000},
        {10, 87, 50, 75, 0, 1, 20, 80, 0, 80, 2, 75, 12, 1500},
        {20, 87, 30, 75, 1, 2, 50, 70, -3, 96, 3, 55, 8, 1800},
    };
    for (int block = 0; block < AI_PERSONALITY_COUNT; ++block) {
        // Adds the block index to failure messages, which would otherwise not tell which row
        // differs.
        SCOPED_TRACE(block);
        const IRREGULAR_FIELDS got = Read(AI_PERSONALITIES[block]);
        EXPECT_EQ(got.stock_for_type_15, expected[block].stock_for_type_15);
        EXPECT_EQ(got.hq_expansion_period, expected[block].hq_expansion_period);
        EXPECT_EQ(got.mode_share_0, expected[block].mode_share_0);
        EXPECT_EQ(got.pattern_1_entry_3, expected[block].pattern_1_entry_3);
        EXPECT_EQ(got.pattern_choice_7, expected[block].pattern_choice_7);
        EXPECT_EQ(got.pattern_choice_12, expected[block].pattern_choice_12);
        EXPECT_EQ(got.burst_parameter_6, expected[block].burst_parameter_6);
        EXPECT_EQ(got.foreign_weight_8, expected[block].foreign_weight_8);
        EXPECT_EQ(got.defender_adjustment_3, expected[block].defender_adjustment_3);
        EXPECT_EQ(got.hq_attack_period, expected[block].hq_attack_period);
        EXPECT_EQ(got.hq_attackers_minimum, expected[block].hq_attackers_minimum);
        EXPECT_EQ(got.gate_threshold, expected[block].gate_threshold);
        EXPECT_EQ(got.defence_radius, expected[block].defence_radius);
        EXPECT_EQ(got.burst_interval_max, expected[block].burst_interval_max);
    }
}

TEST(AiPersonalityTest, SharedArraysAreTheSameInEveryBlock)
{
    for (const AI_PERSONALITY& p : AI_PERSONALITIES) {
        EXPECT_EQ(p.Distribution[0][3], 100);
        EXPECT_EQ(p.Distribution[4][2], 20);
        EXPECT_EQ(p.Distribution[5][4], 0);
        EXPECT_EQ(p.ToolShare[0], 10);
        EXPECT_EQ(p.ToolShare[8], 50);
        EXPECT_EQ(p.ToolShare[11], 10);
        EXPECT_EQ(p.RequestCooldown[5], 12);
        EXPECT_EQ(p.RequestCooldown[8], 180);
        EXPECT_EQ(p.ParameterPattern[2][4], 10);
    }
}

TEST(AiPersonalityTest, TheSecondPersonalitysBurstZeroesEveryParameterButTheFirst)
{
    const AI_PERSONALITY& p = AI_PERSONALITIES[1];
    EXPECT_EQ(p.BurstParameters[0], 100);
    for (int i = 1; i < 7; ++i)
        EXPECT_EQ(p.BurstParameters[i], 0) << i;
}

TEST(AiPersonalityTest, APersonalityByteAboveThreeIsClampedToTheLastBlock)
{
    // Addresses are compared, so an equal copy elsewhere would not pass. 3 is the last index, 4
    // the first value clamped and 255 the largest a byte holds.
    EXPECT_EQ(&PersonalityBlock(0), &AI_PERSONALITIES[0]);
    EXPECT_EQ(&PersonalityBlock(3), &AI_PERSONALITIES[3]);
    EXPECT_EQ(&PersonalityBlock(4), &AI_PERSONALITIES[3]);
    EXPECT_EQ(&PersonalityBlock(255), &AI_PERSONALITIES[3]);
}

}  // namespace
