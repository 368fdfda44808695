// The shading tables: the neutral level, the repeated top level, the
// colours that shading may never produce, and brightness that follows the
// level.
#include "tools/mkdata/shading_tables.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "engine/core/test_heap.h"
#include "tools/mkdata/art_error.h"
#include "tools/mkdata/climate_palette.h"
#include "tools/mkdata/palette_layout.h"

namespace {

using namespace palette_layout;

int Luma(const RGB_COLOUR& c) { return (c.red * 77 + c.green * 150 + c.blue * 29) / 256; }

class ShadingTablesTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        UseTestHeap();
        for (int climate = 0; climate < CLIMATE_COUNT; ++climate) {
            const OWNED<PALETTE> palette = NewClimatePalette(climate);
            tables_[climate] = MakeShadingTables(*palette);
        }
    }
    static uint8_t Entry(int climate, int level, int colour) { return tables_[climate][size_t(level * 256 + colour)]; }

    static std::vector<uint8_t> tables_[CLIMATE_COUNT];
};

std::vector<uint8_t> ShadingTablesTest::tables_[CLIMATE_COUNT];

TEST(ShadingFactor, FollowsTheLevel)
{
    const int cases[][2] = {{0, 0}, {1, 4}, {32, 128}, {63, 252}, {64, 256}, {65, 260}, {129, 516}};
    for (const auto& c : cases) EXPECT_EQ(ShadingFactor(c[0]), c[1]) << c[0];
}

TEST_F(ShadingTablesTest, NeutralLevelIsTheIdentity)
{
    for (int climate = 0; climate < CLIMATE_COUNT; ++climate) {
        ASSERT_EQ(tables_[climate].size(), SHADING_TABLES_BYTES);
        for (int c = 0; c < 256; ++c) ASSERT_EQ(Entry(climate, SHADING_NEUTRAL_LEVEL, c), c) << climate;
    }
}

TEST_F(ShadingTablesTest, LevelsAboveTheTopRepeatIt)
{
    for (int climate = 0; climate < CLIMATE_COUNT; ++climate)
        for (int level = SHADING_TOP_LEVEL + 1; level < 256; ++level)
            ASSERT_EQ(0, std::memcmp(&tables_[climate][size_t(level * 256)],
                                     &tables_[climate][size_t(SHADING_TOP_LEVEL * 256)], 256))
                << climate << " level " << level;
    // The top level itself is a real brightening, not a copy of the identity.
    int brighter = 0;
    for (int c = 1; c < 256; ++c) brighter += Entry(0, SHADING_TOP_LEVEL, c) != c;
    EXPECT_GT(brighter, 150);
}

TEST_F(ShadingTablesTest, ShadingNeverGivesPlayerOrCycledColours)
{
    for (int climate = 0; climate < CLIMATE_COUNT; ++climate)
        for (int level = 0; level < 256; ++level) {
            if (level == SHADING_NEUTRAL_LEVEL) continue;
            for (int c = 0; c < 256; ++c) {
                const uint8_t shaded = Entry(climate, level, c);
                ASSERT_FALSE(IsPlayerColour(shaded)) << climate << " level " << level << " colour " << c;
                ASSERT_FALSE(IsCycled(shaded)) << climate << " level " << level << " colour " << c;
                ASSERT_NE(shaded, unseen_black) << climate << " level " << level << " colour " << c;
            }
        }
}

TEST_F(ShadingTablesTest, BrightnessFollowsTheLevel)
{
    const ART_RAMP ramps[] = {ART_RAMP::grass, ART_RAMP::rock, ART_RAMP::sand, ART_RAMP::snow, ART_RAMP::swamp};
    for (int climate = 0; climate < CLIMATE_COUNT; ++climate) {
        const CLIMATE_COLOURS colours = MakeClimatePalette(climate);
        for (ART_RAMP ramp : ramps)
            for (int shade : {90, 160}) {
                const uint8_t colour = ArtRampShade(ramp, shade);
                SCOPED_TRACE(testing::Message() << "climate " << climate << " colour " << int(colour));
                // The nearest colour may swap hue a little on the way up, but
                // never falls back by more than a step of a ramp.
                int brightest = -1;
                for (int level = 0; level <= SHADING_TOP_LEVEL; ++level) {
                    const int luma = Luma(colours[Entry(climate, level, colour)]);
                    EXPECT_GE(luma + 8, brightest) << "level " << level;
                    brightest = std::max(brightest, luma);
                }
                EXPECT_GT(brightest, Luma(colours[colour]) + 30);
                // Half the level, about half the brightness.
                const int half = Luma(colours[Entry(climate, 32, colour)]);
                EXPECT_NEAR(half, Luma(colours[colour]) / 2, 24);
                EXPECT_EQ(Luma(colours[Entry(climate, 0, colour)]), 0);
            }
    }
}

TEST_F(ShadingTablesTest, RefusesAShortPalette)
{
    const PALETTE small(int16_t(16));
    EXPECT_THROW(MakeShadingTables(small), ART_ERROR);
}

}  // namespace
