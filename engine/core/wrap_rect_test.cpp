/*
 * Checks the folding of coordinates and the geometry of rectangles on a wrapping world.
 * Hand-worked cases pin exact results at one seam, at both and just beside them, including the
 * order of the pieces. For intersecting and subtracting, a slow reference backs these up: a
 * rectangle becomes the set of cells it covers, the pieces a method returns become cells too, and
 * the sets are compared for each pair of rectangles on a small world. The reference folds with
 * WrapCoordinate, which has its own test against fixed numbers.
 */
#include "engine/core/wrap_rect.h"

#include "engine/core/wrap_coordinate.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>

namespace {

using CELLS = std::set<std::pair<int, int>>;

// The cells a wrap rectangle covers, counted the slow way.
CELLS Cells(const WRAPRECT& r)
{
    CELLS cells;
    // A size may exceed the world, such as 6 on a world 5 wide; it is cut to one full turn so that
    // no column is visited twice.
    const int w = r.w >= r.xmax ? r.xmax : r.w;
    const int h = r.h >= r.ymax ? r.ymax : r.h;
    for (int i = 0; i < w; ++i)
        for (int j = 0; j < h; ++j)
            cells.insert({WrapCoordinate(r.x + i, r.xmax), WrapCoordinate(r.y + j, r.ymax)});
    return cells;
}

// Joins the cells of the first count pieces; entries after them are not read. A failed insert
// means that an earlier piece already covers the cell, so overlapping pieces fail here even when
// their union is right. N is deduced, so arrays of 4 and of 6 pieces both fit.
template <size_t N>
CELLS CellsOfPieces(const WRAPRECT (&pieces)[N], int count)
{
    CELLS cells;
    for (int i = 0; i < count; ++i)
        for (const auto& cell : Cells(pieces[i]))
            EXPECT_TRUE(cells.insert(cell).second) << "pieces overlap";
    return cells;
}

TEST(WrapCoordinate, FoldsIntoTheWorld)
{
    EXPECT_EQ(WrapCoordinate(0, 10), 0);
    EXPECT_EQ(WrapCoordinate(23, 10), 3);
    EXPECT_EQ(WrapCoordinate(-1, 10), 9);
    EXPECT_EQ(WrapCoordinate(-10, 10), 0);
    EXPECT_EQ(WrapCoordinate(-11, 10), 9);
    // The lowest int32_t has no positive counterpart, so folding must not negate it: -2147483648
    // leaves remainder -8, and adding 10 gives 2.
    EXPECT_EQ(WrapCoordinate(INT32_MIN, 10), 2);
    EXPECT_EQ(WrapDelta(9, 1, 10), 2);
    EXPECT_EQ(WrapDelta(1, 9, 10), -2);
    // Exactly half the world is equally far both ways and comes out positive; one step more, 6, is
    // shorter backwards as -4.
    EXPECT_EQ(WrapDelta(0, 5, 10), 5);
    EXPECT_EQ(WrapDelta(0, 6, 10), -4);
    EXPECT_EQ(WrapDelta(6, 0, 10), 4);
}

TEST(WrapRect, PositionIsFoldedAndRightEdgeWraps)
{
    WRAPRECT r(-1, 70, 3, 2, 64, 64);
    EXPECT_EQ(r.x, 63);
    EXPECT_EQ(r.y, 6);
    // The right edge is the last covered column, not the one after it: 63 + 3 - 1 = 65, which
    // folds to 1.
    EXPECT_EQ(r.WrappedRight(), 1);
    EXPECT_EQ(r.WrappedBottom(), 7);
    EXPECT_TRUE(r.CrossesSeam());
    EXPECT_TRUE(r.Overlaps(WRAPRECT(0, 6, 1, 1, 64, 64)));
    // The move in x is -191, so 63 becomes -128, exactly two worlds below 0, and folds to 0.
    r.Move(-64 * 3 + 1, -7);
    EXPECT_EQ(r.x, 0);
    EXPECT_EQ(r.y, 63);
    r.SetWorldSize(10, 10);
    EXPECT_EQ(r.y, 3);
    r.Clear();
    r.SetPos(5, 5);  // a cleared rectangle has no world to fold into
    EXPECT_EQ(r.x, 5);
}

TEST(WrapRect, SplitAtTheSeams)
{
    struct CASE {
        WRAPRECT r;
        int count;
        LONGRECT pieces[4];
    } cases[] = {
        {WRAPRECT(10, 10, 8, 4, 64, 64), 1, {{10, 10, 8, 4}}},
        {WRAPRECT(60, 10, 8, 4, 64, 64), 2, {{60, 10, 4, 4}, {0, 10, 4, 4}}},
        {WRAPRECT(10, 62, 8, 4, 64, 64), 2, {{10, 62, 8, 2}, {10, 0, 8, 2}}},
        {WRAPRECT(60, 62, 8, 4, 64, 64), 4, {{60, 62, 4, 2}, {0, 62, 4, 2}, {60, 0, 4, 2}, {0, 0, 4, 2}}},
        {WRAPRECT(56, 60, 8, 4, 64, 64), 1, {{56, 60, 8, 4}}},  // ends exactly at both seams
    };
    for (const CASE& c : cases) {
        LONGRECT pieces[4];
        // A wrong count ends the test here, before the loop reads pieces that Split may not have
        // filled.
        ASSERT_EQ(c.r.Split(pieces), c.count) << c.r.x << "," << c.r.y;
        for (int i = 0; i < c.count; ++i)
            EXPECT_TRUE(pieces[i].Equals(c.pieces[i])) << "piece " << i << " of " << c.r.x << "," << c.r.y;
    }
}

TEST(WrapRect, OverlapAcrossOneAndBothSeams)
{
    struct CASE {
        WRAPRECT a, b;
        bool overlaps;
    } cases[] = {
        {WRAPRECT(60, 10, 8, 4, 64, 64), WRAPRECT(2, 11, 2, 2, 64, 64), true},   // across x seam
        {WRAPRECT(60, 10, 8, 4, 64, 64), WRAPRECT(4, 11, 2, 2, 64, 64), false},  // just past its right edge
        {WRAPRECT(10, 62, 4, 8, 64, 64), WRAPRECT(11, 5, 1, 1, 64, 64), true},   // across y seam
        {WRAPRECT(10, 62, 4, 8, 64, 64), WRAPRECT(11, 6, 1, 1, 64, 64), false},
        {WRAPRECT(60, 62, 8, 4, 64, 64), WRAPRECT(0, 0, 1, 1, 64, 64), true},    // both seams
        {WRAPRECT(60, 62, 8, 4, 64, 64), WRAPRECT(58, 0, 2, 2, 64, 64), false},
        {WRAPRECT(60, 0, 8, 1, 64, 64), WRAPRECT(50, 0, 20, 1, 64, 64), true},   // both wrap: always
        {WRAPRECT(0, 0, 64, 64, 64, 64), WRAPRECT(30, 30, 1, 1, 64, 64), true},
        {WRAPRECT(0, 0, 70, 1, 64, 64), WRAPRECT(30, 0, 1, 1, 64, 64), true},    // wider than the world
        {WRAPRECT(5, 5, 0, 4, 64, 64), WRAPRECT(0, 0, 64, 64, 64, 64), false},   // empty
    };
    for (const CASE& c : cases) {
        // Overlap must not depend on which rectangle is asked, so each case runs both ways round.
        EXPECT_EQ(c.a.Overlaps(c.b), c.overlaps) << c.a.x << "," << c.a.y << " / " << c.b.x << "," << c.b.y;
        EXPECT_EQ(c.b.Overlaps(c.a), c.overlaps) << c.b.x << "," << c.b.y << " / " << c.a.x << "," << c.a.y;
    }
}

TEST(WrapRect, OverlapsLongFoldsTheOtherRectangle)
{
    const WRAPRECT r(0, 0, 4, 4, 64, 64);
    EXPECT_TRUE(r.OverlapsLong(LONGRECT(62, 0, 4, 4)));   // runs past the seam onto r
    // Columns and rows -2 to 0 fold to 62, 63 and 0, so only the cell at the origin is shared.
    EXPECT_TRUE(r.OverlapsLong(LONGRECT(-2, -2, 3, 3)));  // negative world position
    EXPECT_FALSE(r.OverlapsLong(LONGRECT(4, 0, 4, 4)));
}

TEST(WrapRect, IntersectPiecesAcrossBothSeams)
{
    // A window over both seams meets a rectangle that covers the corner.
    const WRAPRECT view(60, 62, 8, 4, 64, 64);
    WRAPRECT pieces[WRAPRECT::MAX_INTERSECT_PIECES];
    // The other rectangle covers columns 62 to 1 and rows 63 to 1, all within the view. The common
    // part stays one wrapping piece: Intersect does not cut at the seams as Split does.
    ASSERT_EQ(view.Intersect(WRAPRECT(62, 63, 4, 3, 64, 64), pieces), 1);
    EXPECT_TRUE(pieces[0].Equals(LONGRECT(62, 63, 4, 3)));
    EXPECT_EQ(pieces[0].xmax, 64);

    // Two wrapping extents that each start inside the other give two x pieces.
    const WRAPRECT a(60, 0, 10, 1, 64, 64);   // 60 .. 5
    const WRAPRECT b(3, 0, 59, 1, 64, 64);    // 3 .. 61
    ASSERT_EQ(a.Intersect(b, pieces), 2);
    EXPECT_TRUE(pieces[0].Equals(LONGRECT(60, 0, 2, 1)));
    EXPECT_TRUE(pieces[1].Equals(LONGRECT(3, 0, 3, 1)));
}

// Every pair of rectangles on a small world, against plain cell sets.
TEST(WrapRect, IntersectSubtractAndIsInsideMatchCellSets)
{
    // Widths run to 6, which takes in the full turn and one column beyond it; heights are 1 and 3.
    // That gives 240 rectangles and 57,600 ordered pairs, each with at most 20 cells to compare.
    constexpr int kW = 5, kH = 4;
    std::vector<WRAPRECT> rects;
    for (int x = 0; x < kW; ++x)
        for (int y = 0; y < kH; ++y)
            for (int w = 1; w <= kW + 1; ++w)
                for (int h = 1; h <= kH; h += 2)
                    rects.emplace_back(x, y, w, h, kW, kH);
    for (const WRAPRECT& a : rects) {
        const CELLS ca = Cells(a);
        for (const WRAPRECT& b : rects) {
            SCOPED_TRACE(testing::Message() << a.x << "," << a.y << "," << a.w << "," << a.h << " / " << b.x << ","
                                            << b.y << "," << b.w << "," << b.h);
            const CELLS cb = Cells(b);
            CELLS common, rest;
            for (const auto& cell : ca)
                (cb.count(cell) ? common : rest).insert(cell);
            WRAPRECT cut[WRAPRECT::MAX_INTERSECT_PIECES];
            ASSERT_EQ(CellsOfPieces(cut, a.Intersect(b, cut)), common);
            WRAPRECT left[WRAPRECT::MAX_SUBTRACT_PIECES];
            ASSERT_EQ(CellsOfPieces(left, a.Subtract(b, left)), rest);
            // Nothing left over after taking b away is the same as a lying inside b, so the
            // reference set settles this too.
            ASSERT_EQ(a.IsInside(b), rest.empty());
            ASSERT_EQ(a.Overlaps(b), !common.empty());
        }
    }
}

TEST(WrapRect, SubtractPutsFullWidthStripsFirst)
{
    const WRAPRECT a(0, 0, 10, 10, 64, 64);
    WRAPRECT pieces[WRAPRECT::MAX_SUBTRACT_PIECES];
    // The hole takes rows 4 and 5, leaving strips of 4 rows above and below; only the side pieces
    // are limited to the hole's rows. The areas add up: 40 + 40 + 8 + 8 = 100 - 4.
    ASSERT_EQ(a.Subtract(WRAPRECT(4, 4, 2, 2, 64, 64), pieces), 4);
    EXPECT_TRUE(pieces[0].Equals(LONGRECT(0, 0, 10, 4)));
    EXPECT_TRUE(pieces[1].Equals(LONGRECT(0, 6, 10, 4)));
    EXPECT_TRUE(pieces[2].Equals(LONGRECT(0, 4, 4, 2)));
    EXPECT_TRUE(pieces[3].Equals(LONGRECT(6, 4, 4, 2)));
    ASSERT_EQ(a.Subtract(WRAPRECT(40, 40, 2, 2, 64, 64), pieces), 1);
    EXPECT_TRUE(pieces[0].Equals(a));
}

}  // namespace
