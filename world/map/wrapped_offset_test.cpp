/*
 * Runs WrappedOffset over a table of differences on an even and an odd side, each failure naming
 * its case.
 */
#include "world/map/wrapped_offset.h"

#include <gtest/gtest.h>

namespace {

struct OFFSET_CASE {
    int d;
    int side;
    int offset;
};

TEST(WrappedOffsetTest, TakesTheShorterWayRoundTheSide)
{
    // Half of 256 folds to -128, never 128; on 5 the results run from -2 to 2.
    const OFFSET_CASE cases[] = {
        {0, 256, 0},       {127, 256, 127},  {128, 256, -128}, {-128, 256, -128}, {-129, 256, 127},
        {255, 256, -1},    {-255, 256, 1},   {256, 256, 0},    {300, 256, 44},    {-700, 256, 68},
        {2, 5, 2},         {3, 5, -2},       {-2, 5, -2},      {-3, 5, 2},        {4, 5, -1},
    };
    for (const OFFSET_CASE& c : cases)
        EXPECT_EQ(WrappedOffset(c.d, c.side), c.offset) << c.d << " on " << c.side;
}

}  // namespace
