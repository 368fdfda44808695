/*
 * Compares RANDOM with a second, independent implementation of the same recurrence, and one seed
 * with values worked out by hand. The range tests index the reference sequence by the number of
 * steps already taken, so they check both the result of a draw and how many steps it uses. Adding
 * or removing a draw in such a test shifts the indexes behind it.
 */
#include "engine/core/random.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Reference steps written out from the generator's definition: out = A,
// t = A ^ B, A = (t >> 1) | (carry << 15), carry = t & 1, B = out.
std::vector<uint16_t> ReferenceSequence(uint32_t seed, int count)
{
    uint16_t a = static_cast<uint16_t>(seed >> 16);
    uint16_t b = static_cast<uint16_t>(seed);
    // The generator begins with its carry set, as the top bit of carry_word_ is 1 in 0xFEDC.
    uint16_t carry = 1;
    std::vector<uint16_t> out;
    for (int i = 0; i < count; ++i) {
        // The output is taken before a changes, since it is also the next b.
        const uint16_t value = a;
        const uint16_t t = a ^ b;
        a = static_cast<uint16_t>((t >> 1) | (carry << 15));
        carry = t & 1;
        b = value;
        out.push_back(value);
    }
    return out;
}

TEST(Random, FirstStepsOfAKnownSeed)
{
    RANDOM random(0x1234FEDC);
    EXPECT_EQ(random.Next(), 0x1234);
    // (0x1234 ^ 0xFEDC) >> 1 is 0x7674, and the starting carry adds 0x8000.
    EXPECT_EQ(random.Next(), 0xF674);  // A after the first step
    EXPECT_EQ(random.Next(), 0x7220);  // t = 0xF674 ^ 0x1234 = 0xE440, carry 0 from 0xECE8
    EXPECT_EQ(random.LastOutput(), 0x7220);
}

TEST(Random, SequencesFollowTheDefinitionAndRepeatPerSeed)
{
    // The seeds include zero, all bits set and the sign bit alone, where a signed shift or a lost
    // carry would show.
    for (uint32_t seed : {0u, 1u, 0x1234FEDCu, 0xFFFFFFFFu, 0x80000000u}) {
        const auto expected = ReferenceSequence(seed, 200);
        RANDOM first(static_cast<int32_t>(seed));
        // Two generators advance in turn, which would expose state shared between them.
        RANDOM second(static_cast<int32_t>(seed));
        for (size_t i = 0; i < expected.size(); ++i) {
            ASSERT_EQ(first.Next(), expected[i]) << "seed " << seed << " step " << i;
            ASSERT_EQ(second.Next(), expected[i]);
        }
    }
}

TEST(Random, Next32CombinesTwoSteps)
{
    const auto steps = ReferenceSequence(0x00C0FFEEu, 4);
    RANDOM random(0x00C0FFEE);
    EXPECT_EQ(random.Next32(), (uint32_t{steps[0]} << 16) | steps[1]);
    EXPECT_EQ(random.Next32(), (uint32_t{steps[2]} << 16) | steps[3]);
}

TEST(Random, RangesFollowTheSequence)
{
    const auto steps = ReferenceSequence(0x5EED5EEDu, 12);
    RANDOM random(0x5EED5EED);
    // Get(0) can only give 0 but still takes steps[0], so the next line compares with steps[1].
    EXPECT_EQ(random.Get(0), 0);
    EXPECT_EQ(random.Get(65535), steps[1]);
    EXPECT_EQ(random.Get(9), steps[2] % 10);
    EXPECT_EQ(random.GetRange(100, 105), 100 + steps[3] % 6);
    EXPECT_EQ(random.GetBit(), steps[4] & 1);
    random.SetRange(-5, 5);
    // -5 to 5 holds 11 values, hence the remainder by 11.
    EXPECT_EQ(random.GetInRange(), -5 + steps[5] % 11);
    // A 32-bit draw uses two steps, the first as the high half, so Get32 takes 6 and 7 and
    // GetRange32 takes 8 and 9.
    const uint32_t wide = (uint32_t{steps[6]} << 16) | steps[7];
    // The largest n leaves the value unreduced, because the divisor is 2^32.
    EXPECT_EQ(random.Get32(0xFFFFFFFFu), wide);
    const uint32_t wide2 = (uint32_t{steps[8]} << 16) | steps[9];
    EXPECT_EQ(random.GetRange32(1000, 2000), 1000 + wide2 % 1001);
}

TEST(Random, EmptyRangesGiveTheirMinimumWithoutDividingByZero)
{
    const auto steps = ReferenceSequence(77u, 6);
    RANDOM random(77);
    EXPECT_EQ(random.GetRange(10, 9), 10);
    EXPECT_EQ(random.GetRange32(10, 3), 10u);
    random.SetRange(4, 3);
    // The span of 4 to 3 is 0, which must be caught before the remainder.
    EXPECT_EQ(random.GetInRange(), 4);
    // Each call still takes its steps (two for the 32-bit one), so later
    // draws stay in sequence.
    EXPECT_EQ(random.Next(), steps[4]);
}

TEST(Random, FullSignedRangeIsNotEmpty)
{
    RANDOM random(3);
    // The span here is 2^32, so the 32-bit draw is added to INT32_MIN unreduced and the sum wraps
    // into the signed range.
    random.SetRange(INT32_MIN, INT32_MAX);
    const auto steps = ReferenceSequence(3u, 2);
    EXPECT_EQ(random.GetInRange32(), static_cast<int32_t>(static_cast<uint32_t>(INT32_MIN) +
                                                          ((uint32_t{steps[0]} << 16) | steps[1])));
}

}  // namespace
