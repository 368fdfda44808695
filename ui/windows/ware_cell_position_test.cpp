/*
 * Checks the grid at both ends of each line in the first row, in the second row, and at the last
 * job and ware, cells 29 and 30.
 */
#include "ui/windows/ware_cell_position.h"

#include <gtest/gtest.h>

TEST(WareCellPositionTest, NineCellsARowInAnUpperLineOfFourAndALowerLineOfFive)
{
    struct CASE {
        int n;
        int x;
        int y;
    };
    const CASE cases[] = {
        {0, 14, 0},   {3, 98, 0},    {4, 0, 40},    {8, 112, 40},
        {9, 14, 80},  {13, 0, 120},  {30, 98, 240}, {29, 70, 240},
    };
    for (const CASE& c : cases) {
        const WARE_CELL cell = WareCellPosition(c.n);
        EXPECT_EQ(cell.x, c.x) << "cell " << c.n;
        EXPECT_EQ(cell.y, c.y) << "cell " << c.n;
    }
}
