// Production's look-ups in the shared tables: each nation's work programs
// and the trees that may be felled, with the edges a bad record can reach.
#include "world/economy/production_tables.h"

#include <gtest/gtest.h>

#include "world/data_layout.h"

namespace {

TEST(ProductionTablesTest, EachNationWorksWithItsOwnProgramsAndAnUnknownNationWithNone)
{
    EXPECT_EQ(WorkAnimationOf(0, 17), 0) << "the sawmill's program is program 0";
    EXPECT_EQ(WorkAnimationOf(0, 20), 304);
    EXPECT_EQ(WorkAnimationOf(0, 0), -1);
    for (uint8_t nation = 1; nation < 4; ++nation) {
        EXPECT_EQ(WorkAnimationOf(nation, 20), WorkAnimationOf(nation, 18)) << "the mines share one";
        EXPECT_GE(WorkAnimationOf(nation, 17), data_layout::ANIM_FREE_GAPS[0].first_program);
        EXPECT_NE(WorkAnimationOf(nation, 17), WorkAnimationOf(nation - 1, 17));
        EXPECT_EQ(WorkAnimationOf(nation, 6), -1);
    }
    EXPECT_EQ(WorkAnimationOf(4, 17), -1);
    EXPECT_EQ(WorkAnimationOf(0, 32), -1);
}

TEST(ProductionTablesTest, AllSpeciesButFiveAndThirteenMayBeFelled)
{
    for (uint16_t species = 0; species < 16; ++species)
        EXPECT_EQ(MayFellTreeSpecies(species), species != 5 && species != 13) << species;
    EXPECT_FALSE(MayFellTreeSpecies(16));
    EXPECT_FALSE(MayFellTreeSpecies(0xFFFF));
}

}  // namespace
