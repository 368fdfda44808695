// MAPPOS on the wrapping grid: steps on even and odd rows, wrapping,
// distances, neighbour directions and ring walks.
#include "world/map/map_pos.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Checks positions on the wrapping grid, from single steps and coordinate folding up to distances,
// directions and whole ring walks. Most tests place nodes on column 0 or at an edge, where row
// parity and the seam both affect the result. The step and Set tests share one table row type; Set
// has no direction, so its rows carry an unread 0 there.
struct STEP_CASE {
    int x, y, d;
    int want_x, want_y;
};

TEST(MapPosTest, StepsFollowTheRowOffsetAndWrap)
{
    // Two seam cases show both effects at once: (0, 0) north-west wraps both axes to (63, 63), and
    // (63, 1) north-east leaves an odd row, so column 64 wraps to 0.
    const STEP_CASE cases[] = {
        {10, 10, 0, 11, 10}, {10, 10, 1, 10, 11}, {10, 10, 2, 9, 11},   // even row
        {10, 10, 3, 9, 10},  {10, 10, 4, 9, 9},   {10, 10, 5, 10, 9},
        {10, 11, 0, 11, 11}, {10, 11, 1, 11, 12}, {10, 11, 2, 10, 12},  // odd row
        {10, 11, 3, 9, 11},  {10, 11, 4, 10, 10}, {10, 11, 5, 11, 10},
        {63, 10, 0, 0, 10},  {0, 0, 4, 63, 63},   {63, 1, 5, 0, 0},      // across the seams
        {0, 63, 2, 0, 0},    {63, 63, 1, 0, 0},   {5, 5, 6, 5, 5},       // bad direction stays
        {5, 5, -1, 5, 5},
    };
    for (const STEP_CASE& c : cases) {
        MAPPOS p(c.x, c.y, 64, 64);
        p.Step(c.d);
        EXPECT_EQ(p.x, c.want_x) << c.x << "," << c.y << " d" << c.d;
        EXPECT_EQ(p.y, c.want_y) << c.x << "," << c.y << " d" << c.d;
    }
}

TEST(MapPosTest, SetWrapsAnyCoordinate)
{
    const STEP_CASE cases[] = {{-1, -65, 0, 63, 63}, {64, 128, 0, 0, 0}, {-64, -128, 0, 0, 0}, {200, 3, 0, 8, 3},
                               {63, 0, 0, 63, 0},    {0, 63, 0, 0, 63},  {64, 63, 0, 0, 63},   {63, 64, 0, 63, 0},
                               {-1, 5, 0, 63, 5},    {5, -1, 0, 5, 63}};
    for (const STEP_CASE& c : cases) {
        MAPPOS p(64, 64);
        // Both parities start at 1 so that the zeros checked below show Set clearing them, on its
        // short path for (63, 0) as well as on the wrapping one.
        p.x_wrap_parity = 1;
        p.y_wrap_parity = 1;
        p.Set(c.x, c.y);
        EXPECT_EQ(p.x, c.want_x) << c.x << "," << c.y;
        EXPECT_EQ(p.y, c.want_y) << c.x << "," << c.y;
        EXPECT_EQ(p.x_wrap_parity, 0) << c.x << "," << c.y;
        EXPECT_EQ(p.y_wrap_parity, 0) << c.x << "," << c.y;
    }
    // With size 0 no coordinate passes the range test in Set, so the call goes on to WrapValue,
    // which returns 0 before it could divide by zero.
    MAPPOS empty(0, 0);
    empty.Set(3, 4);
    EXPECT_EQ(empty.x, 0) << "no map: every coordinate is 0";
    EXPECT_EQ(empty.y, 0);
    // The constructor already folds 70 to 6, and 6 fits on the smaller map too, so the resize
    // moves nothing.
    MAPPOS p(70, 5, 64, 64);
    p.SetSize(32, 32);
    EXPECT_EQ(p.x, 6);
    EXPECT_EQ(p.y, 5);
}

TEST(MapPosTest, DistancesFoldOnlyBeyondHalfTheMap)
{
    const MAPPOS origin(0, 0, 64, 64);
    EXPECT_EQ(origin.Distance(63, 0), 1);
    EXPECT_EQ(origin.Distance(32, 0), 32);
    EXPECT_EQ(origin.Distance(33, 0), 31);
    EXPECT_EQ(origin.Distance(63, 63), 2);
    EXPECT_EQ(origin.StepDistance(63, 63), 126);
    EXPECT_EQ(origin.EuclidDistance(1, 1), 1);
    EXPECT_EQ(origin.EuclidDistance(3, 4), 5);
    EXPECT_EQ(MAPPOS(10, 10, 64, 64).EuclidDistance(7, 6), 5);
}

// The straight-line distance is the whole part of the root: a square, one
// below and one above it, and every offset of the largest map's reach in
// any direction (up and left as well as down and right).
TEST(MapPosTest, EuclidDistanceIsTheWholePartOfTheRoot)
{
    const MAPPOS centre(300, 300, 1024, 1024);
    // 24 * 24 = 576 is an exact square, 576 + 49 = 625 is 25 * 25, and 576 + 36 = 612 still lies
    // below 625, so it gives 24.
    EXPECT_EQ(centre.EuclidDistance(300 + 24, 300), 24);
    EXPECT_EQ(centre.EuclidDistance(300 + 24, 300 + 7), 25);
    EXPECT_EQ(centre.EuclidDistance(300 + 24, 300 + 6), 24);
    EXPECT_EQ(centre.EuclidDistance(300 - 1, 300 - 1), 1);
    EXPECT_EQ(centre.EuclidDistance(300, 300), 0);
    for (int dy = -260; dy <= 260; ++dy) {
        for (int dx = -260; dx <= 260; ++dx) {
            const int squared = dx * dx + dy * dy;
            const int root = centre.EuclidDistance(300 + dx, 300 + dy);
            // An assertion rather than an expectation, so the first wrong offset ends the test
            // instead of up to 521 * 521 of them being reported.
            ASSERT_TRUE(root * root <= squared && (root + 1) * (root + 1) > squared)
                << "offset " << dx << ", " << dy << " gave " << root;
        }
    }
}

TEST(MapPosTest, DirectionToFindsNeighboursOnly)
{
    // These rows cover both parities and both edge rows, and column 0 sends the west steps over
    // the seam.
    for (int y : {10, 11, 0, 63}) {
        for (int d = 0; d < 6; ++d) {
            MAPPOS p(0, y, 64, 64);
            MAPPOS n = p;
            n.Step(d);
            EXPECT_EQ(p.DirectionTo(n.x, n.y), d) << "row " << y;
        }
    }
    const MAPPOS p(10, 10, 64, 64);
    EXPECT_EQ(p.DirectionTo(12, 10), NO_DIRECTION);
    EXPECT_EQ(p.DirectionTo(10, 10), NO_DIRECTION);
}

TEST(MapPosTest, DirectionBetweenSplitsTheCircleWithTiesToEastAndWest)
{
    EXPECT_EQ(DirectionBetween(5, 4, 5, 5), DIR_SOUTH_EAST);
    EXPECT_EQ(DirectionBetween(5, 5, 5, 4), DIR_NORTH_WEST);
    EXPECT_EQ(DirectionBetween(5, 4, 9, 4), DIR_EAST);
    EXPECT_EQ(DirectionBetween(5, 4, 1, 4), DIR_WEST);
    EXPECT_EQ(DirectionBetween(5, 4, 5, 2), DIR_NORTH_EAST);  // gx 0, gy -4
    EXPECT_EQ(DirectionBetween(5, 4, 4, 6), DIR_SOUTH_WEST);  // gx -2, gy 4
    EXPECT_EQ(DirectionBetween(5, 4, 6, 5), DIR_EAST);        // tie gx 3 > gy 2
    EXPECT_EQ(DirectionBetween(4, 4, 3, 5), DIR_SOUTH_WEST);  // gx -1, gy 2
    EXPECT_EQ(DirectionBetween(4, 4, 2, 5), DIR_WEST);        // gx -3, gy 2
}

TEST(MapPosTest, PushRingGivesTheSixNeighboursClockwiseFromNorthEast)
{
    for (int y : {0, 7, 8}) {
        MAPPOS centre(0, y, 16, 16);
        uint16_t buffer[12];
        uint16_t* end = buffer;
        centre.PushRing(end);
        ASSERT_EQ(end - buffer, 12);
        // The wanted nodes are each one step from the centre, which checks PushRing independently
        // of its own path around the ring.
        const int order[6] = {5, 0, 1, 2, 3, 4};
        for (int i = 0; i < 6; ++i) {
            MAPPOS want(0, y, 16, 16);
            want.Step(order[i]);
            EXPECT_EQ(buffer[2 * i], want.x) << "row " << y << " neighbour " << i;
            EXPECT_EQ(buffer[2 * i + 1], want.y) << "row " << y << " neighbour " << i;
        }
        EXPECT_EQ(centre.x, 0);
        EXPECT_EQ(centre.y, y);
        // Pop reads y before x from the end, so it must give back the sixth node, words 10 and 11.
        MAPPOS popped(16, 16);
        popped.Pop(end);
        EXPECT_EQ(popped.x, buffer[10]);
        EXPECT_EQ(popped.y, buffer[11]);
    }
}

TEST(MapPosTest, StepToggleWrapCountsSeamCrossings)
{
    MAPPOS p(63, 10, 64, 64);
    p.StepToggleWrap(DIR_EAST);
    EXPECT_EQ(p.x_wrap_parity, 1);
    // Going back over the same seam flips the bit again, so a parity of 0 means an even number of
    // crossings, not that none happened.
    p.StepToggleWrap(DIR_WEST);
    EXPECT_EQ(p.x_wrap_parity, 0);
    EXPECT_EQ(p.x, 63);
    // Set clears the parities first. Row 0 is even, so north-east keeps column 5 and only the row
    // wraps, to 63.
    p.Set(5, 0);
    p.StepToggleWrap(DIR_NORTH_EAST);
    EXPECT_EQ(p.y_wrap_parity, 1);
    EXPECT_EQ(p.x_wrap_parity, 0);
    p.Set(p.x, p.y);
    EXPECT_EQ(p.y_wrap_parity, 0);
}

TEST(MapPosTest, RingWalkVisitsSixTimesRadiusDistinctNodesAtThatRadius)
{
    for (int radius = 1; radius <= 4; ++radius) {
        std::vector<std::pair<int, int>> seen;
        // Column 0 makes the rings cross the seam, while a side of 32 is wide enough that even
        // radius 4 does not overlap itself.
        const MAPPOS centre(0, 1, 32, 32);
        WalkRing(centre, radius, [&](const MAPPOS& p) {
            seen.emplace_back(p.x, p.y);
            return true;
        });
        ASSERT_EQ(seen.size(), static_cast<size_t>(6 * radius));
        MAPPOS start = centre;
        for (int i = 0; i < radius; ++i)
            start.Step(DIR_NORTH_WEST);
        EXPECT_EQ(seen.front(), std::make_pair(static_cast<int>(start.x), static_cast<int>(start.y)));
        for (size_t i = 0; i < seen.size(); ++i) {
            for (size_t j = i + 1; j < seen.size(); ++j)
                EXPECT_NE(seen[i], seen[j]);
        }
    }
    // The visitor returns true for visits 1 and 2 and false for 3, which must end the walk at
    // once.
    int visits = 0;
    EXPECT_FALSE(WalkRing(MAPPOS(32, 32), 2, [&](const MAPPOS&) { return ++visits < 3; }));
    EXPECT_EQ(visits, 3);
}

TEST(MapPosTest, SetMapSizeSizesTheCursor)
{
    SetMapSize(128, 64);
    EXPECT_EQ(MAP_SIZE.width, 128);
    EXPECT_EQ(MAP_SIZE.height, 64);
    // Column 130 folds to 130 - 128 = 2 and row -1 to 63, which shows that the cursor took both
    // sides.
    MAP_CURSOR.Set(130, -1);
    EXPECT_EQ(MAP_CURSOR.x, 2);
    EXPECT_EQ(MAP_CURSOR.y, 63);
}

}  // namespace

TEST(MapPosTest, CopyAfterASeamStepStartsWithoutParities)
{
    MAPPOS p(7, 3, 8, 8);
    // East from column 7 wraps to (0, 3) and sets the x parity. North-east from that odd row then
    // reaches (1, 2) without another crossing.
    p.StepToggleWrap(DIR_EAST);
    p.StepToggleWrap(DIR_NORTH_EAST);
    ASSERT_EQ(p.x_wrap_parity, 1);
    const MAPPOS copied(p);
    MAPPOS assigned;
    assigned = p;
    for (const MAPPOS& c : {copied, assigned}) {
        EXPECT_EQ(c.x, p.x);
        EXPECT_EQ(c.y, p.y);
        EXPECT_EQ(c.width, 8);
        EXPECT_EQ(c.x_wrap_parity, 0);
        EXPECT_EQ(c.y_wrap_parity, 0);
    }
}

TEST(MapPosTest, RingWalkThisSideSkipsNodesAcrossTheSeam)
{
    // Ring 1 around (0, 2) on an 8 x 8 map: the west, north-west and
    // south-west neighbours lie across the seam at column 7.
    const MAPPOS centre(0, 2, 8, 8);
    std::vector<std::pair<int, int>> visited;
    // The walk starts at (7, 1), across the seam, and skips it. The step east crosses back and
    // clears the parity, so (0, 1), (1, 2) and (0, 3) are visited; the step west to (7, 3) sets it
    // again.
    WalkRingThisSide(centre, 1, [&](const MAPPOS& n) {
        visited.emplace_back(n.x, n.y);
        return true;
    });
    const std::vector<std::pair<int, int>> expected = {{0, 1}, {1, 2}, {0, 3}};
    EXPECT_EQ(visited, expected);
}
