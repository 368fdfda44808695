/*
 * Exercises the rectangle array on small worlds where the results can be worked out by hand. Each
 * test adds items, merges or removes, then checks both the count and the remaining fields, since
 * merging changes items in place and shifts later ones. Several cases lie across the edge of the
 * world, where plain coordinate comparison would fail.
 */
#include "engine/core/wr_array.h"

#include "engine/core/test_heap.h"
#include "platform/console.h"

#include <gtest/gtest.h>

namespace {

class WrArray : public ::testing::Test {
protected:
    void SetUp() override { UseTestHeap(); }
};

void ExpectItem(const WR_ARRAY& list, uint16_t index, int x, int y, int w, int h)
{
    // Stops this helper before an index past the count is read, but the calling test goes on.
    ASSERT_LT(index, list.Count());
    EXPECT_TRUE(list[index].Equals(LONGRECT(x, y, w, h)))
        << "item " << index << " is " << list[index].x << "," << list[index].y << "," << list[index].w << ","
        << list[index].h;
}

TEST_F(WrArray, MergeJoinsStackedAndSideBySideNeighbours)
{
    WR_ARRAY list(8);
    list.AddNew(0, 0, 4, 4, 64, 64);
    list.AddNew(0, 4, 4, 4, 64, 64);
    EXPECT_EQ(list.Merge(), 1);
    ExpectItem(list, 0, 0, 0, 4, 8);

    list.Clear();
    list.AddNew(60, 10, 4, 4, 64, 64);  // meets the next one across the seam
    list.AddNew(0, 10, 4, 4, 64, 64);
    list.AddNew(30, 30, 2, 2, 64, 64);  // unrelated
    EXPECT_EQ(list.Merge(), 2);
    // The first strip ends at 60 + 4 = 64, which is column 0 again, so the union starts at 60 and
    // is 8 wide.
    ExpectItem(list, 0, 60, 10, 8, 4);
    ExpectItem(list, 1, 30, 30, 2, 2);
}

TEST_F(WrArray, MergeRestartsUntilNothingChanges)
{
    WR_ARRAY list(8);
    // Three strips that only join pairwise in a later pass, and a square that
    // the joined strip then swallows.
    list.AddNew(0, 8, 4, 4, 64, 64);
    list.AddNew(1, 1, 2, 2, 64, 64);
    list.AddNew(0, 0, 4, 4, 64, 64);
    list.AddNew(0, 4, 4, 4, 64, 64);
    // The strip at y 8 first joins the one at y 4 (y 4, h 8), then the one at y 0 (y 0, h 12).
    // Only then does it cover the square.
    EXPECT_EQ(list.Merge(), 1);
    ExpectItem(list, 0, 0, 0, 4, 12);
}

TEST_F(WrArray, MergeDropsTheInnerOfTwo)
{
    WR_ARRAY list(4);
    list.AddNew(2, 2, 3, 3, 64, 64);
    list.AddNew(0, 0, 10, 10, 64, 64);
    // The inner rectangle comes first here, so the first item is removed and the outer one moves
    // to index 0.
    EXPECT_EQ(list.Merge(), 1);
    ExpectItem(list, 0, 0, 0, 10, 10);

    list.Clear();
    // It covers 62, 63 and 0 to 3 on both axes, and so contains the square at the origin.
    list.AddNew(62, 62, 6, 6, 64, 64);  // over both seams
    list.AddNew(0, 0, 1, 1, 64, 64);
    EXPECT_EQ(list.Merge(), 1);
    ExpectItem(list, 0, 62, 62, 6, 6);
}

TEST_F(WrArray, CapacityIsFixedAndRemoveShiftsDown)
{
    WR_ARRAY list(2);
    EXPECT_TRUE(list.AddNew(1, 1, 1, 1, 64, 64));
    EXPECT_TRUE(list.Add(WRAPRECT(2, 2, 1, 1, 64, 64)));
    EXPECT_FALSE(list.AddNew(3, 3, 1, 1, 64, 64));
    EXPECT_EQ(list.Count(), 2);
    list.Remove(5);
    EXPECT_EQ(list.Count(), 2);
    list.Remove(0);
    EXPECT_EQ(list.Count(), 1);
    ExpectItem(list, 0, 2, 2, 1, 1);
}

TEST_F(WrArray, DumpListsEveryItem)
{
    WR_ARRAY list(3);
    list.AddNew(-1, 2, 3, 4, 64, 32);
    // Drops earlier console output, so that the comparison sees only this dump.
    ConsoleClearRawOutput();
    list.Dump();
    EXPECT_EQ(ConsoleRawOutput(),
              "WR_ARRAY: 1 of 3 elements in use:\n"
              "WR_ARRAY 0: WRAPRECT: x 63, y 2, w 3, h 4, xmax 64, ymax 32.\n");
}

}  // namespace
