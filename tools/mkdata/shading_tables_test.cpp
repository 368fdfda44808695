// The shading tables: the neutral level, the repeated top level, the
// colours that shading may never produce, brightness that follows the
// level, and ground that stays visibly ground at the darkest level.
#include "tools/mkdata/shading_tables.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "engine/core/test_heap.h"
#include "tools/mkdata/art_error.h"
#include "tools/mkdata/climate_palette.h"
#include "tools/mkdata/palette_layout.h"
#include "tools/mkdata/texture_layout.h"
#include "tools/mkdata/texture_page.h"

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
    const int cases[][2] = {{0, 112}, {1, 115}, {16, 148}, {32, 184}, {63, 254}, {64, 256}, {65, 258}, {129, 402}};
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
                    EXPECT_GE(luma + 12, brightest) << "level " << level;
                    brightest = std::max(brightest, luma);
                }
                EXPECT_GT(brightest, Luma(colours[colour]) + 30);
                // Half the level, about 184/256 of the brightness; level 0
                // about 112/256 of it, dark but never black.
                const int half = Luma(colours[Entry(climate, 32, colour)]);
                EXPECT_NEAR(half, Luma(colours[colour]) * 184 / 256, 24);
                const int darkest = Luma(colours[Entry(climate, 0, colour)]);
                EXPECT_NEAR(darkest, Luma(colours[colour]) * 112 / 256, 24);
                EXPECT_GT(darkest, 0);
            }
    }
}

// The darkest level is where steep slopes away from the light and slopes in
// the fog end up: every shaded ground square keeps, on average, more than a
// third of its brightness there, and none of its texels turns black.
TEST_F(ShadingTablesTest, GroundAtTheDarkestLevelStaysVisiblyGround)
{
    for (int climate = 0; climate < CLIMATE_COUNT; ++climate) {
        const CLIMATE_COLOURS colours = MakeClimatePalette(climate);
        const std::vector<uint8_t> page = MakeTexturePage(climate);
        for (int k = 0; k < TEXTURE_SQUARES_COUNT; ++k) {
            const TEXTURE_PLACE& square = TEXTURE_SQUARES[k];
            SCOPED_TRACE(testing::Message() << "climate " << climate << " record " << int(square.record));
            int lit = 0;
            int darkest = 0;
            int black = 0;
            for (int y = 0; y < texture_layout::square_side; ++y)
                for (int x = 0; x < texture_layout::square_side; ++x) {
                    const uint8_t texel = page[size_t((square.y + y) * texture_layout::page_side + square.x + x)];
                    const uint8_t shaded = Entry(climate, 0, texel);
                    lit += Luma(colours[texel]);
                    darkest += Luma(colours[shaded]);
                    black += shaded == black_key || shaded == unseen_black;
                }
            EXPECT_EQ(black, 0);
            EXPECT_GT(darkest * 3, lit);
        }
    }
}

TEST_F(ShadingTablesTest, RefusesAShortPalette)
{
    const PALETTE small(int16_t(16));
    EXPECT_THROW(MakeShadingTables(small), ART_ERROR);
}

}  // namespace
