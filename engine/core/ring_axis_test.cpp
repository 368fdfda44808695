/*
 * Compares the circular interval operations with a brute-force model that lists the covered
 * positions in a set. The fixture runs a check on every pair of intervals of a small axis, which
 * takes in wrapping, single-position and full intervals. Sets cannot show the order of pieces or
 * where a full interval starts, so separate tests on a larger axis fix those with exact values.
 */
#include "engine/core/ring_axis.h"

#include <gtest/gtest.h>

#include <set>

namespace {

// Small enough to try all 7^4 = 2401 pairs.
constexpr uint32_t kAxis = 7;

// The end is tested after the insert, so {5, 5} gives one cell and {5, 4} all seven. An end
// outside the axis would be reached only if the start equals it; otherwise the loop would not
// stop.
std::set<uint32_t> Cells(RING_INTERVAL a)
{
    std::set<uint32_t> cells;
    for (uint32_t p = a.start;; p = (p + 1) % kAxis) {
        cells.insert(p);
        if (p == a.end)
            break;
    }
    return cells;
}

std::set<uint32_t> Cells(const RING_INTERVALS& list)
{
    std::set<uint32_t> cells;
    for (int i = 0; i < list.count; ++i) {
        for (uint32_t p : Cells(list.items[i])) {
            // A set would silently merge a position reported twice, so the insert itself checks
            // that the pieces are disjoint.
            EXPECT_TRUE(cells.insert(p).second) << "pieces overlap at " << p;
        }
    }
    return cells;
}

// Every pair of intervals on a small axis, checked against plain cell sets.
class RingAxisPairs : public ::testing::Test {
protected:
    template <class CHECK>
    void ForEachPair(CHECK check)
    {
        for (uint32_t a0 = 0; a0 < kAxis; ++a0)
            for (uint32_t a1 = 0; a1 < kAxis; ++a1)
                for (uint32_t c0 = 0; c0 < kAxis; ++c0)
                    for (uint32_t c1 = 0; c1 < kAxis; ++c1) {
                        // Adds the current pair to a failure message raised inside the check.
                        SCOPED_TRACE(testing::Message() << "[" << a0 << "," << a1 << "] [" << c0 << "," << c1 << "]");
                        check(RING_INTERVAL{a0, a1}, RING_INTERVAL{c0, c1});
                    }
    }

    RING_AXIS axis_{kAxis};
};

std::set<uint32_t> Common(const std::set<uint32_t>& a, const std::set<uint32_t>& c)
{
    std::set<uint32_t> out;
    for (uint32_t p : a)
        if (c.count(p))
            out.insert(p);
    return out;
}

TEST_F(RingAxisPairs, OverlapAndIntersectionMatchCellSets)
{
    ForEachPair([&](RING_INTERVAL a, RING_INTERVAL c) {
        const auto expected = Common(Cells(a), Cells(c));
        EXPECT_EQ(axis_.Overlaps(a, c), !expected.empty());
        EXPECT_EQ(Cells(axis_.Intersect(a, c)), expected);
    });
}

TEST_F(RingAxisPairs, DifferenceMatchesCellSets)
{
    ForEachPair([&](RING_INTERVAL a, RING_INTERVAL c) {
        std::set<uint32_t> expected = Cells(a);
        for (uint32_t p : Cells(c))
            expected.erase(p);
        EXPECT_EQ(Cells(axis_.Subtract(a, c)), expected);
    });
}

TEST_F(RingAxisPairs, UnionIsOneIntervalExactlyWhenTheyMeetOrTouch)
{
    ForEachPair([&](RING_INTERVAL a, RING_INTERVAL c) {
        std::set<uint32_t> both = Cells(a);
        for (uint32_t p : Cells(c))
            both.insert(p);
        // The modulo lets an interval ending at 6 touch one starting at 0.
        const bool touch = c.start == (a.end + 1) % kAxis || a.start == (c.end + 1) % kAxis;
        // Lies off the axis, so a true result that leaves it unwritten yields the cell 99 and
        // fails the comparison.
        RING_INTERVAL joined{99, 99};
        const bool ok = axis_.Unite(a, c, joined);
        EXPECT_EQ(ok, axis_.Overlaps(a, c) || touch);
        // Leaves the lambda only; the loop goes on with the next pair.
        if (!ok)
            return;
        EXPECT_EQ(Cells(joined), both);
        if (both.size() == kAxis) {
            // The cells of {5, 4} and {0, 6} are the same, so the required form of a full union
            // needs an exact comparison.
            EXPECT_EQ(joined, (RING_INTERVAL{0, kAxis - 1}));
        }
    });
}

TEST(RingAxis, PieceOrderFollowsTheStarts)
{
    const RING_AXIS axis(64);
    // Two wrapping intervals that each start inside the other: [a, d] then [c, b].
    RING_INTERVALS both = axis.Intersect({60, 10}, {5, 62});
    ASSERT_EQ(both.count, 2);
    EXPECT_EQ(both.items[0], (RING_INTERVAL{60, 62}));
    EXPECT_EQ(both.items[1], (RING_INTERVAL{5, 10}));
    // The part before c comes before the part after d.
    RING_INTERVALS rest = axis.Subtract({10, 30}, {15, 20});
    ASSERT_EQ(rest.count, 2);
    EXPECT_EQ(rest.items[0], (RING_INTERVAL{10, 14}));
    EXPECT_EQ(rest.items[1], (RING_INTERVAL{21, 30}));
    // The full axis minus an interval is the single interval after it.
    rest = axis.Subtract({0, 63}, {15, 20});
    // The cut at 0 is only where the full interval happens to start, so {0, 14} and {21, 63} must
    // come back joined as {21, 14}.
    ASSERT_EQ(rest.count, 1);
    EXPECT_EQ(rest.items[0], (RING_INTERVAL{21, 14}));
}

TEST(RingAxis, LengthAndFullAxis)
{
    const RING_AXIS axis(64);
    EXPECT_EQ(axis.Length({5, 5}), 1u);
    // Covers 62, 63, 0 and 1.
    EXPECT_EQ(axis.Length({62, 1}), 4u);
    EXPECT_EQ(axis.Length({5, 4}), 64u);
    EXPECT_TRUE(axis.IsFull({5, 4}));
    EXPECT_TRUE(axis.IsFull({0, 63}));
    EXPECT_FALSE(axis.IsFull({0, 62}));
    // The start folds to 63, and 63 + 3 - 1 = 65 folds to 1.
    EXPECT_EQ(axis.FromLength(-1, 3), (RING_INTERVAL{63, 1}));
    // 200 exceeds the axis, so the result is the full axis from 10 round to 9.
    EXPECT_EQ(axis.FromLength(10, 200), (RING_INTERVAL{10, 9}));
}

}  // namespace
