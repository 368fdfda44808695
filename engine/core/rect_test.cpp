/*
 * Checks the rectangle arithmetic with small hand-computed cases, chosen mostly at the edges where
 * an error of one would show. Rectangles are built from plain ints by one helper and compared
 * field by field by another. Several tests change the same rectangle in steps, so a later
 * expectation there depends on the result before it. The last test covers the 32-bit form with
 * coordinates that 16 bits cannot hold.
 */
#include "engine/core/rect.h"

#include <gtest/gtest.h>

namespace {

RECT R(int x, int y, int w, int h)
{
    RECT r;
    r.Set(x, y, w, h);
    return r;
}

void ExpectRect(const RECT& r, int x, int y, int w, int h)
{
    EXPECT_EQ(r.x, x);
    EXPECT_EQ(r.y, y);
    EXPECT_EQ(r.w, w);
    EXPECT_EQ(r.h, h);
}

TEST(Rect, CenterInTruncatesHalvesTowardZero)
{
    RECT r = R(100, 100, 10, 10);
    // 25 / 2 - 10 / 2 is 12 - 5 = 7, where exact halves would give 7.5.
    r.CenterIn(R(0, 0, 25, 25));
    ExpectRect(r, 7, 7, 10, 10);
    r = R(0, 0, 3, 3);
    // -5 + 11 / 2 - 3 / 2 is -5 + 5 - 1 = -1.
    r.CenterIn(R(-5, -5, 11, 11));
    ExpectRect(r, -1, -1, 3, 3);
}

TEST(Rect, OverlapsNeedsSharedCells)
{
    // The base covers 0 to 9 on both axes, so a neighbour at 10 only touches it while one at 9
    // shares a row or column.
    struct CASE {
        RECT other;
        bool overlaps;
    } cases[] = {
        {R(10, 0, 5, 5), false}, {R(9, 0, 5, 5), true},  {R(0, 10, 5, 5), false},
        {R(0, 9, 5, 5), true},   {R(-5, 0, 5, 5), false}, {R(-4, -4, 5, 5), true},
        {R(2, 2, 2, 2), true},   {R(-1, -1, 20, 20), true},
    };
    const RECT base = R(0, 0, 10, 10);
    for (const CASE& c : cases) {
        EXPECT_EQ(base.Overlaps(c.other), c.overlaps) << c.other.x << "," << c.other.y;
        // Overlap must not depend on which rectangle is asked.
        EXPECT_EQ(c.other.Overlaps(base), c.overlaps) << c.other.x << "," << c.other.y;
    }
}

TEST(Rect, ClipCutsToBoundsAndEmptiesDisjoint)
{
    // The left cut takes w from 20 to 15 and the right cut to 10. In y, 8 + 10 passes 12, which
    // leaves a height of 4.
    RECT r = R(-5, 8, 20, 10);
    r.Clip(R(0, 0, 10, 12));
    ExpectRect(r, 0, 8, 10, 4);
    r = R(20, 0, 5, 5);
    r.Clip(R(0, 0, 10, 10));
    // The width becomes 10 - 20 = -10; callers may rely on its sign but not on an exact 0.
    EXPECT_LE(r.w, 0);
}

TEST(Rect, ClipOnOneSideKeepsTheOtherEdge)
{
    // Each rectangle pokes out of the bounds on one side only, so the far
    // edge cannot hide a cut of the wrong size.
    RECT r = R(-5, 2, 8, 4);
    r.Clip(R(0, 0, 10, 10));
    ExpectRect(r, 0, 2, 3, 4);
    r = R(2, -3, 4, 5);
    r.Clip(R(0, 0, 10, 10));
    ExpectRect(r, 2, 0, 4, 2);
    r = R(7, 1, 6, 2);
    r.Clip(R(0, 0, 10, 10));
    ExpectRect(r, 7, 1, 3, 2);
}

TEST(Rect, IntersectLeavesFirstWhenDisjoint)
{
    RECT r;
    // The result starts out empty, so finding 20,20,5,5 in it proves that the first rectangle was
    // copied despite the false.
    EXPECT_FALSE(r.Intersect(R(20, 20, 5, 5), R(0, 0, 10, 10)));
    ExpectRect(r, 20, 20, 5, 5);
    EXPECT_TRUE(r.Intersect(R(5, -5, 10, 10), R(0, 0, 10, 10)));
    ExpectRect(r, 5, 0, 5, 5);
}

TEST(Rect, KeepInsideShrinksThenShifts)
{
    const RECT screen = R(0, 0, 640, 480);
    // 600 + 100 passes 640, so x falls back to 540; 470 + 50 passes 480, so y falls back to 430.
    RECT r = R(600, 470, 100, 50);
    r.KeepInside(screen);
    ExpectRect(r, 540, 430, 100, 50);
    r = R(-30, -10, 100, 50);
    r.KeepInside(screen);
    ExpectRect(r, 0, 0, 100, 50);
    // Larger than the screen both ways: the size drops to 640 by 480 first, and then only position
    // 0,0 fits.
    r = R(10, 10, 800, 600);
    r.KeepInside(screen);
    ExpectRect(r, 0, 0, 640, 480);
}

TEST(Rect, IncludeInflateAndIsInside)
{
    RECT r = R(10, 10, 5, 5);
    // The far edges are max(15, 2) = 15 and max(15, 22) = 22, so the height is 22 - 10 = 12.
    r.Include(R(0, 12, 2, 10));
    ExpectRect(r, 0, 10, 15, 12);
    r.Inflate(2, 3);
    ExpectRect(r, -2, 7, 19, 18);
    EXPECT_TRUE(R(1, 1, 8, 8).IsInside(R(0, 0, 10, 10)));
    EXPECT_TRUE(R(0, 0, 10, 10).IsInside(R(0, 0, 10, 10)));
    // Starts inside, but its far edge 1 + 10 = 11 passes 10.
    EXPECT_FALSE(R(1, 1, 10, 8).IsInside(R(0, 0, 10, 10)));
    EXPECT_FALSE(R(-1, 1, 5, 5).IsInside(R(0, 0, 10, 10)));
}

TEST(Rect, ApartWantsTwoUnitsOnTheFarSideOnly)
{
    const RECT other = R(10, 10, 10, 10);  // covers 10..19
    struct CASE {
        RECT r;
        bool apart;
    } cases[] = {
        {R(0, 10, 10, 5), true},   // ends at 9, left of 10
        {R(0, 10, 11, 5), false},  // ends at 10
        {R(21, 10, 5, 5), false},  // starts one past the far edge + 1
        {R(22, 10, 5, 5), true},
        {R(10, 0, 5, 10), true},   // above
        {R(10, 22, 5, 5), true},   // below
        {R(10, 21, 5, 5), false},
    };
    for (const CASE& c : cases)
        EXPECT_EQ(c.r.Apart(other), c.apart) << c.r.x << "," << c.r.y << "," << c.r.w;
}

TEST(Rect, EqualityQueries)
{
    EXPECT_TRUE(R(1, 2, 3, 4).Equals(R(1, 2, 3, 4)));
    EXPECT_FALSE(R(1, 2, 3, 4).Equals(R(1, 2, 3, 5)));
    EXPECT_TRUE(R(1, 2, 3, 4).SameSize(R(9, 9, 3, 4)));
    EXPECT_TRUE(R(1, 2, 3, 4).SamePos(R(1, 2, 9, 9)));
    EXPECT_FALSE(R(1, 2, 3, 4).SamePos(R(2, 1, 3, 4)));
}

TEST(LongRect, EdgesClipAndOverlap)
{
    LONGRECT r(100000, -5, 10, 20);
    EXPECT_EQ(r.Right(), 100009);
    EXPECT_EQ(r.Bottom(), 14);
    // Cuts 5 off the left and 5 off the top, leaving w 5 and h 15; the far edges already lie
    // inside.
    r.Clip(LONGRECT(100005, 0, 100, 100));
    EXPECT_TRUE(r.Equals(LONGRECT(100005, 0, 5, 15)));
    EXPECT_FALSE(LONGRECT(0, 0, 10, 10).Overlaps(LONGRECT(10, 0, 5, 5)));
    EXPECT_TRUE(LONGRECT(0, 0, 10, 10).Overlaps(LONGRECT(9, 9, 5, 5)));
    r.Move(-5, 5);
    r.SetSize(1, 2);
    EXPECT_TRUE(r.Equals(LONGRECT(100000, 5, 1, 2)));
}

}  // namespace
