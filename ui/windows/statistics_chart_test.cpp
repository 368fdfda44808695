/*
 * Checks the chart arithmetic on plain numbers and the drawn charts against kept pictures. The
 * picture tests fill the histories, draw one chart into a surface of its own size and turn the
 * colour indexes into a picture with a fixed palette. The series' colours in that palette must
 * match those the charts use.
 */
#include "ui/windows/statistics_chart.h"

#include <filesystem>
#include <string>

#include "engine/gfx/clip.h"
#include "engine/gfx/shot_test_support.h"
#include "ui/windows/window_test_support.h"
#include "world/control/game_control_block.h"

namespace {

TEST(ChartGeometryTest, FortyPointsSpanTheAxisAndTheMaximumReachesTheTopLine)
{
    EXPECT_EQ(chart_geometry::PointX(0), 25);
    EXPECT_EQ(chart_geometry::PointX(1), 29);
    EXPECT_EQ(chart_geometry::PointX(39), 202);
    EXPECT_EQ(chart_geometry::ScaleFactor(0), 0);
    EXPECT_EQ(chart_geometry::ScaleFactor(-5), 0);
    const int32_t f = chart_geometry::ScaleFactor(30000);
    // 1600000 / 30000 is 53.3, cut to 53.
    EXPECT_EQ(f, 53);
    EXPECT_EQ(chart_geometry::ValueY(30000, f), 39);
    EXPECT_EQ(chart_geometry::ValueY(0, f), 118);
    // The factor is rounded down, so a maximum may end a pixel below the top.
    EXPECT_EQ(chart_geometry::ValueY(1, chart_geometry::ScaleFactor(1)), 38);
    // The factor 533333 gives 1599999 / 20000 = 79, one pixel short of the full 80.
    EXPECT_EQ(chart_geometry::ValueY(3, chart_geometry::ScaleFactor(3)), 39);
}

TEST(ChartGeometryTest, StoredScalesAndStatisticsOutsideTheirRangeTakeTheNearestEnd)
{
    EXPECT_EQ(ClampedScale(-1), 0);
    EXPECT_EQ(ClampedScale(2), 2);
    EXPECT_EQ(ClampedScale(7), 3);
    // The clamp has to come before the narrowing to 16 bits, which would turn this value into -1
    // and so into 0.
    EXPECT_EQ(ClampedScale(0x7FFFFFFF), 3);
    EXPECT_EQ(ClampedStatistic(-3), 0);
    EXPECT_EQ(ClampedStatistic(5), 5);
    EXPECT_EQ(ClampedStatistic(8), 7);
}

/// The panel's face in light greys, the axes black and each series' colour
/// plain, so that a person sees the chart in the kept picture.
HostPicture PictureOf(const CLIP& clip)
{
    HostPicture picture;
    picture.width = clip.Width();
    picture.height = clip.Height();
    // Rows lie Pitch() apart, which need not equal the width.
    for (int y = 0; y < clip.Height(); ++y)
        for (int x = 0; x < clip.Width(); ++x) picture.pixels.push_back(clip.Pixels()[y * clip.Pitch() + x]);
    for (int i = 0; i < 256; ++i) {
        const auto grey = static_cast<uint8_t>(200 + 12 * (i % 4));
        picture.palette[i] = {grey, grey, grey};
    }
    // Set after the greys, which would overwrite them: 26 is the axes, 128 group 0 or player 0,
    // 136 player 2, 141 group 5 and 148 player 5.
    picture.palette[26] = {0, 0, 0};
    picture.palette[128] = {220, 0, 0};
    picture.palette[136] = {0, 160, 0};
    picture.palette[141] = {0, 0, 230};
    picture.palette[148] = {200, 0, 200};
    return picture;
}

class StatisticsChartTest : public WINDOW_TEST {
protected:
    /// Draws the chart alone into a surface of its size and compares it with
    /// the picture kept beside this test.
    void ExpectLooksAsKept(STATISTICS_CHART& chart, const std::string& name)
    {
        const RECT whole{0, 0, chart.Rect().w, chart.Rect().h};
        // Moves the chart to the origin, as the surface is no larger than the chart.
        chart.SetRect(whole);
        CLIP surface(whole.w, whole.h);
        surface.Clear(0);
        chart.Draw(surface, whole);
        const std::filesystem::path kept = std::filesystem::path(FLAGSTONE_SOURCE_DIR) / "ui/windows" / (name + "_expected.png");
        const std::string difference =
            DifferenceFromKept(PictureOf(surface), kept, std::filesystem::path(FLAGSTONE_BINARY_DIR) / (name + "_actual.png"));
        EXPECT_EQ(difference, "");
    }

    static void Players()
    {
        // Clears every slot first, so that exactly players 0, 2 and 5 take part whatever the game
        // set up.
        for (PLAYER_SLOT& slot : GAME_CONTROL.slots) slot.active = 0;
        for (uint8_t p : {0, 2, 5}) GAME_CONTROL.slots[p].active = 1;
    }
};

TEST_F(StatisticsChartTest, TheWareChartScalesItsGroupsToTheirMaximumAboveTwentyThousand)
{
    Game();
    // Scale 1: group 0 falls from 30,000 (newest) by 500 a sample; group 5
    // saws between 0 and 4,000; group 2 is high but not chosen.
    for (int i = 0; i < CHART_SAMPLES; ++i) {
        STATISTICS_SAMPLE& sample = PLAYER_STATISTICS[0].history[1][i];
        // The oldest sample is 30000 - 19500 = 10500, so the 16-bit count never wraps.
        sample.produced_per_group[0] = static_cast<uint16_t>(30000 - 500 * i);
        sample.produced_per_group[5] = static_cast<uint16_t>(1000 * (i % 5));
        sample.produced_per_group[2] = 60000;
    }
    const uint32_t mask = (1u << 0) | (1u << 5);
    EXPECT_EQ(WARE_CHART::Maximum(0, mask, 1), 30000);
    // Choosing group 2 as well lets its 60000 set the maximum, so the mask alone kept it out
    // above.
    EXPECT_EQ(WARE_CHART::Maximum(0, mask | (1u << 2), 1), 60000);
    EXPECT_EQ(WARE_CHART::Maximum(0, 0, 1), 0);
    WARE_CHART chart(RECT{11, 24, 230, 262}, mask, 1);
    ExpectLooksAsKept(chart, "ware_chart");
}

TEST_F(StatisticsChartTest, ThePercentageIsDrawnAgainstAHundredAndOnlyTakingPlayersCount)
{
    Game();
    Players();
    for (int i = 0; i < CHART_SAMPLES; ++i) {
        PLAYER_STATISTICS[0].history[0][i].average_productivity = 50;
        PLAYER_STATISTICS[2].history[0][i].average_productivity = static_cast<uint32_t>(2 * i);
        // Falls from 80 at the newest sample to 2 at the oldest, so the unsigned value never goes
        // below 0.
        PLAYER_STATISTICS[5].history[0][i].average_productivity = static_cast<uint32_t>(80 - 2 * i);
        PLAYER_STATISTICS[2].history[0][i].land_area = static_cast<uint32_t>(100 * i);
        PLAYER_STATISTICS[1].history[0][i].land_area = 99999;  // not taking part
    }
    // No player exceeds 80 here, so 100 shows that the percentage ignores the values.
    EXPECT_EQ(PLAYER_CHART::Maximum(CHART_PERCENT_STATISTIC, 0), 100);
    // This is 100 * 39 from player 2; the 99999 of player 1 does not count.
    EXPECT_EQ(PLAYER_CHART::Maximum(0, 0), 3900);
    EXPECT_EQ(PlayerStatistic(2, 0, 39, 0), 3900);
    // Also confirms that average_productivity is the field statistic 6 reads.
    EXPECT_EQ(PlayerStatistic(5, 0, 0, CHART_PERCENT_STATISTIC), 80);
    PLAYER_CHART chart(RECT{11, 84, 230, 262}, CHART_PERCENT_STATISTIC, 0);
    ExpectLooksAsKept(chart, "player_chart");
}

}  // namespace
