// Player statistics: counters that never go below zero, the history's scale
// shifts and caps, and losing the last building.
#include "world/players/player_stats.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>

#include "world/control/game_control_block.h"

namespace {

// The checks compare fields of packed records by value (+field): gtest takes
// its arguments by reference, and a reference to a misaligned field is
// undefined.

class PlayerStatsTest : public ::testing::Test {
protected:
    // The counters and the control block are globals, so each test starts with both in their
    // initial state; some tests change a nation or a control type.
    void SetUp() override
    {
        GAME_CONTROL = InitialGameControlBlock();
        InitPlayerStats();
    }
    // Resets both globals again so that no later test in the same program sees this one's values.
    void TearDown() override
    {
        GAME_CONTROL = InitialGameControlBlock();
        InitPlayerStats();
    }
};

// Pins the positions that the raw world stream depends on. The seven parameter bytes put the
// fields after them at odd offsets (9974 + 7 = 9981), which holds only while the record is packed.
TEST_F(PlayerStatsTest, BlockLayoutOffsets)
{
    EXPECT_EQ(128u, offsetof(PLAYER_STATS, buildings_total));
    EXPECT_EQ(196u, offsetof(PLAYER_STATS, wares));
    EXPECT_EQ(322u, offsetof(PLAYER_STATS, land_area));
    EXPECT_EQ(336u, offsetof(PLAYER_STATS, reserve_flag));
    EXPECT_EQ(342u, offsetof(PLAYER_STATS, history));
    EXPECT_EQ(9942u, offsetof(PLAYER_STATS, productivity));
    EXPECT_EQ(9974u, offsetof(PLAYER_STATS, parameters));
    EXPECT_EQ(9981u, offsetof(PLAYER_STATS, produced_since_sample));
    EXPECT_EQ(10047u, offsetof(PLAYER_STATS, duels_won));
    // Eight blocks of 10053 bytes without gaps.
    EXPECT_EQ(80424u, sizeof PLAYER_STATISTICS);
}

TEST_F(PlayerStatsTest, InitPutsTheDefaultParametersIntoEveryBlock)
{
    // Written out here and not taken from the table, so that a changed default shows up as a
    // failure.
    const uint8_t expected[7] = {100, 50, 100, 50, 10, 30, 100};
    for (const PLAYER_STATS& stats : PLAYER_STATISTICS) {
        for (int i = 0; i < 7; ++i)
            EXPECT_EQ(expected[i], +(stats.parameters[i]));
    }
}

TEST_F(PlayerStatsTest, SubtractionsStopAtZero)
{
    AddPlayerWares(1, 4, 3);
    // The second ware makes the total telling: of 13 only the 3 present are taken, leaving 10,
    // where taking the 5 asked for would leave 8.
    AddPlayerWares(1, 5, 10);
    SubPlayerWares(1, 4, 5);
    EXPECT_EQ(0, GetPlayerWareCount(1, 4));
    EXPECT_EQ(10, GetPlayerWareTotal(1)) << "the total falls by what was there";

    AddPlayerFigures(2, 7, 2);
    AddPlayerFigures(2, 8, 1);
    // Job 7 holds 2 of the 3 figures, so asking for 9 leaves the one of job 8. This relies on the
    // initial nation counting job 7 as itself.
    SubPlayerFigures(2, 7, 9);
    EXPECT_EQ(0, GetPlayerFigureCount(2, 7));
    EXPECT_EQ(1, GetPlayerFigureTotal(2));

    AddPlayerSite(3, 5, 1);
    SubPlayerSite(3, 5, 4);
    EXPECT_EQ(0, GetPlayerSiteCount(3, 5));
    EXPECT_EQ(0, GetPlayerSiteTotal(3));

    AddPlayerLand(0, 40);
    SubPlayerLand(0, 100);
    EXPECT_EQ(0u, GetPlayerLandArea(0));
}

TEST_F(PlayerStatsTest, NoWareAndOutOfRangeNumbersChangeNothing)
{
    // The record is packed and has no padding, so comparing the raw bytes compares exactly the
    // fields.
    const PLAYER_STATS before = PLAYER_STATISTICS[0];
    AddPlayerWares(0, STATS_NO_WARE, 5);
    // The numbers 31, 30, 32 and, for the player, 8 are each the first one past their range.
    AddPlayerWares(0, 31, 5);
    AddPlayerFigures(0, 30, 5);
    AddPlayerBuilding(0, 32, 1);
    AddPlayerWares(8, 1, 1);
    EXPECT_EQ(0, std::memcmp(&before, &PLAYER_STATISTICS[0], sizeof before));
    EXPECT_EQ(0, GetPlayerWareCount(8, 1));
}

TEST_F(PlayerStatsTest, ProducedWaresFeedTheHistory)
{
    AddPlayerWares(0, 15, 4);
    // A second kind shows that the running total of ware 15 takes in its own kind only.
    AddPlayerWares(0, 3, 2);
    EXPECT_EQ(4u, +(PLAYER_STATISTICS[0].ware_15_produced_total));
    EXPECT_EQ(4, +(PLAYER_STATISTICS[0].produced_since_sample[15]));
}

TEST_F(PlayerStatsTest, SubtractedFiguresAreCountedAsTheirNationCountsThem)
{
    // Subtraction looks the job up by the nation in the player's slot, so this has to be set
    // before the calls below.
    GAME_CONTROL.slots[4].nation = 2;
    AddPlayerFigures(4, 4, 3);
    SubPlayerFigures(4, 39, 1);  // the bearer of type 5's product counts as job 4
    EXPECT_EQ(2, GetPlayerFigureCount(4, 4));
    // Neither 40 nor 72 maps to a counted job, so the total stays at the 3 - 1 = 2 left by the
    // call above.
    SubPlayerFigures(4, 40, 1);
    SubPlayerFigures(4, 72, 1);
    EXPECT_EQ(2, GetPlayerFigureTotal(4)) << "a job without a counted row changes nothing";
}

TEST_F(PlayerStatsTest, LosingTheLastBuildingPutsThePlayerOut)
{
    AddPlayerBuilding(1, 24, 1);
    AddPlayerBuilding(1, 3, 1);
    // One building is left after this, so the player stays in the game although a whole type has
    // gone.
    SubPlayerBuilding(1, 3, 1);
    EXPECT_EQ(control_computer, +(GAME_CONTROL.slots[1].control_type));
    // Now the total reaches 0, which is what changes the control type.
    SubPlayerBuilding(1, 24, 1);
    EXPECT_EQ(control_out_of_game, +(GAME_CONTROL.slots[1].control_type));
    EXPECT_EQ(0, GetPlayerBuildingTotal(1));
}

TEST_F(PlayerStatsTest, StorehousesAndBuildingsWithSites)
{
    AddPlayerBuilding(0, 22, 2);
    AddPlayerBuilding(0, 23, 1);
    AddPlayerBuilding(0, 24, 1);
    AddPlayerBuilding(0, 5, 4);
    AddPlayerSite(0, 5, 3);
    // Types 22, 23 and 24 give 2 + 1 + 1; the four buildings of type 5 stay out.
    EXPECT_EQ(4, GetPlayerStorehouseCount(0));
    // Four finished and three under construction.
    EXPECT_EQ(7, GetPlayerBuildingAndSiteCount(0, 5));
    EXPECT_EQ(1, GetPlayerHeadquartersCount(0));
}

TEST_F(PlayerStatsTest, ScaleZeroSampleTakesTheCounters)
{
    // Wares 4 and 8 share group 3; wares 16 and 27 group 11; ware 30 group 13.
    AddPlayerWares(0, 4, 100);
    AddPlayerWares(0, 8, 50);
    AddPlayerWares(0, 16, 7);
    AddPlayerWares(0, 27, 8);
    AddPlayerWares(0, 30, 1);
    AddPlayerWares(0, 15, 9);
    AddPlayerLand(0, 321);
    AddPlayerBuilding(0, 0, 1);
    AddPlayerBuilding(0, 2, 1);
    AddPlayerBuilding(0, 1, 1);     // not among the averaged types
    SetPlayerProductivity(0, 0, 50);
    SetPlayerProductivity(0, 2, 81);
    SetPlayerProductivity(0, 1, 100);
    SetPlayerProductivity(0, 4, 100);  // averaged type without a building
    AddPlayerFigures(0, 22, 3);     // rank 0
    AddPlayerFigures(0, 26, 2);     // rank 4
    AddPlayerDuelWon(0);
    AddPlayerDuelWon(0);
    // The counters must be filled before the shift, because the sample is taken inside it.
    ShiftStatistics(0, 0);
    const STATISTICS_SAMPLE& s = PLAYER_STATISTICS[0].history[0][0];
    EXPECT_EQ(150, +(s.produced_per_group[3]));
    EXPECT_EQ(15, +(s.produced_per_group[11]));
    EXPECT_EQ(1, +(s.produced_per_group[13]));
    EXPECT_EQ(9, +(s.produced_per_group[10]));
    EXPECT_EQ(321u, +(s.land_area));
    EXPECT_EQ(3u, +(s.buildings_total));
    EXPECT_EQ(5u, +(s.figures_total));
    // 100 + 50 + 7 + 8 + 1 + 9.
    EXPECT_EQ(175u, +(s.wares_total));
    EXPECT_EQ(3u * 1 + 2u * 5, +(s.soldier_strength));
    EXPECT_EQ(9u, +(s.ware_15_produced));
    // Only types 0 and 2 take part, so the result is 131 / 2 = 65; counting type 1 or type 4 would
    // raise it.
    EXPECT_EQ((50u + 81u) / 2, +(s.average_productivity));
    EXPECT_EQ(2u, +(s.duels_won));
    EXPECT_EQ(0, +(PLAYER_STATISTICS[0].produced_since_sample[4])) << "produced counters start again";
    // Nothing was produced between the shifts, so the new sample has 0 in group 3 and the 150
    // moves to place 1.
    ShiftStatistics(0, 0);
    EXPECT_EQ(0, +(PLAYER_STATISTICS[0].history[0][0].produced_per_group[3]));
    EXPECT_EQ(150, +(PLAYER_STATISTICS[0].history[0][1].produced_per_group[3]));
}

TEST_F(PlayerStatsTest, CoarserScalesSumFourFinerSamplesWithCap)
{
    // Per scale-0 sample of group 0 (ware 0): 10, 20, 30, 40, then 5 more
    // that are older than the four newest.
    const uint16_t produced[] = {5, 40, 30, 20, 10};
    // The amounts run from oldest to newest. After five shifts 10 stands at place 0 and 5 at place
    // 4, just beyond the four samples that scale 1 reads.
    for (uint16_t n : produced) {
        AddPlayerWares(0, 0, n);
        ShiftStatistics(0, 0);
    }
    ShiftStatistics(0, 1);
    EXPECT_EQ(10 + 20 + 30 + 40, +(PLAYER_STATISTICS[0].history[1][0].produced_per_group[0]));

    struct CASE {
        uint16_t finer[4];
        uint16_t expected;
    };
    // The sums lie around the cap: 65534 and 65535 must come through unchanged, 65536 and 262140
    // must be cut to 65535.
    const CASE cases[] = {
        {{1, 2, 3, 4}, 10},
        {{65535, 0, 0, 0}, 65535},
        {{40000, 25535, 0, 0}, 65535},
        {{40000, 25536, 0, 0}, 65535},
        {{65535, 65535, 65535, 65535}, 65535},
        {{16383, 16384, 16384, 16384}, 65535},
        {{16383, 16384, 16384, 16383}, 65534},
    };
    for (uint8_t scale = 1; scale < STATS_SCALES; ++scale) {
        for (const CASE& c : cases) {
            // The finer samples are written directly, which lets every scale run the same cases
            // without building up the finer histories first. Each case replaces all four values,
            // so earlier ones leave no trace in the sum.
            for (int i = 0; i < 4; ++i)
                PLAYER_STATISTICS[2].history[scale - 1][i].produced_per_group[5] = c.finer[i];
            ShiftStatistics(2, scale);
            EXPECT_EQ(+(c.expected), +(PLAYER_STATISTICS[2].history[scale][0].produced_per_group[5]))
                << int{scale} << " " << c.finer[0] << "+" << c.finer[1];
        }
    }
}

TEST_F(PlayerStatsTest, ShiftDropsTheOldestSampleOfItsScaleOnly)
{
    // Each sample gets a number that tells its scale and place, so a sample moved wrongly can be
    // recognised.
    for (uint32_t i = 0; i < STATS_SAMPLES; ++i) {
        PLAYER_STATISTICS[3].history[2][i].duels_won = 1000 + i;
        PLAYER_STATISTICS[3].history[1][i].duels_won = 2000 + i;
    }
    // The new sample takes this counter, which differs from all the numbers above.
    PLAYER_STATISTICS[3].duels_won = 7;
    ShiftStatistics(3, 2);
    EXPECT_EQ(7u, +(PLAYER_STATISTICS[3].history[2][0].duels_won));
    // Place i now holds what stood at i - 1, so the last place has 1038 and the former oldest,
    // 1039, is gone.
    for (uint32_t i = 1; i < STATS_SAMPLES; ++i)
        EXPECT_EQ(1000 + i - 1, +(PLAYER_STATISTICS[3].history[2][i].duels_won)) << i;
    for (uint32_t i = 0; i < STATS_SAMPLES; ++i)
        EXPECT_EQ(2000 + i, +(PLAYER_STATISTICS[3].history[1][i].duels_won)) << i;
    // Scale 4 and player 8 are just out of range; both calls return before moving anything, so the
    // newest sample is still 7.
    ShiftStatistics(3, 4);
    ShiftStatistics(8, 0);
    EXPECT_EQ(7u, +(PLAYER_STATISTICS[3].history[2][0].duels_won));
}

}  // namespace
