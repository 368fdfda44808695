// The climate palettes: one index layout for all, fixed colours where the
// interface draws them, player and cycled ramps of the right hues, art
// ramps that run from about a fifth of full brightness upward, and the
// palette read back through the game's own PALETTE stream.
#include "tools/mkdata/climate_palette.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "engine/core/drive_fixture_test.h"
#include "engine/core/file.h"
#include "tools/mkdata/art_error.h"
#include "tools/mkdata/palette_layout.h"

namespace {

using namespace palette_layout;

// Brightness in 0-255 with the weights of the eye.
int Luma(const RGB_COLOUR& c) { return (c.red * 77 + c.green * 150 + c.blue * 29) / 256; }

bool SameColour(const RGB_COLOUR& a, const RGB_COLOUR& b)
{
    return a.red == b.red && a.green == b.green && a.blue == b.blue;
}

// Counts how many roles claim each index. A count of 0 would mean a colour that MakeClimatePalette
// leaves at its initial black; a count of 2 would mean that a later step there overwrites an
// earlier one, such as a fixed colour replacing a ramp step.
TEST(ClimatePalette, EveryIndexHasExactlyOneRole)
{
    std::vector<int> roles(256, 0);
    for (int i = 0; i < FIXED_COLOURS_COUNT; ++i) ++roles[FIXED_COLOURS[i].index];
    for (int i = player_first; i <= player_last; ++i) ++roles[size_t(i)];
    // Runs from the first water index straight through to the last fire index, so the two ranges
    // have to stay adjacent; an index between them would be counted as used.
    for (int i = water_cycle_first; i <= fire_cycle_last; ++i) ++roles[size_t(i)];
    for (int r = 0; r < ART_RAMP_COUNT; ++r) {
        const ART_RAMP_INDICES place = ArtRampIndices(ART_RAMP(r));
        // RampStep divides by steps - 1, so a ramp needs at least two steps in any case; the test
        // asks for 8 to 16.
        EXPECT_GE(place.steps, 8) << "ramp " << r;
        EXPECT_LE(place.steps, 16) << "ramp " << r;
        for (int s = 0; s < place.steps; ++s) ++roles[place.indices[s]];
    }
    for (int i = 0; i < 256; ++i) EXPECT_EQ(roles[size_t(i)], 1) << "index " << i;
}

TEST(ClimatePalette, FixedIndicesHoldTheInterfaceColours)
{
    struct FIXED_CASE {
        uint8_t index;
        const char* what;
        bool (*holds)(const RGB_COLOUR&);
    };
    // The lambdas capture nothing, which lets them convert to the plain function pointer in
    // FIXED_CASE. White is 252 and not 255 because 252 is the highest multiple of 4 that fits a
    // byte.
    const FIXED_CASE cases[] = {
        {black_key, "black", [](const RGB_COLOUR& c) { return Luma(c) == 0; }},
        {unseen_black, "black", [](const RGB_COLOUR& c) { return Luma(c) == 0; }},
        {white, "white", [](const RGB_COLOUR& c) { return c.red == 252 && c.green == 252 && c.blue == 252; }},
        {light_text, "light", [](const RGB_COLOUR& c) { return Luma(c) > 190; }},
        {dark_bevel, "dark", [](const RGB_COLOUR& c) { return Luma(c) < 80; }},
        {bar_amber, "amber", [](const RGB_COLOUR& c) { return c.red > c.green && c.green > c.blue; }},
        {bar_green, "green", [](const RGB_COLOUR& c) { return c.green > c.red + 60 && c.green > c.blue + 60; }},
        {bar_red, "red", [](const RGB_COLOUR& c) { return c.red > 150 && c.green < 60 && c.blue < 60; }},
        {message_panel_text, "light text", [](const RGB_COLOUR& c) { return Luma(c) > 190; }},
        {minimap_water, "blue", [](const RGB_COLOUR& c) { return c.blue > c.red + 80 && c.blue > c.green; }},
        {minimap_lava, "glowing", [](const RGB_COLOUR& c) { return c.red > 200 && c.blue < 60; }},
        {132, "bright label yellow", [](const RGB_COLOUR& c) { return Luma(c) > 200 && c.blue < 100; }},
    };
    for (int climate = 0; climate < CLIMATE_COUNT; ++climate) {
        const CLIMATE_COLOURS colours = MakeClimatePalette(climate);
        for (const FIXED_CASE& c : cases)
            EXPECT_TRUE(c.holds(colours[c.index])) << "climate " << climate << " index " << int(c.index) << " "
                                                   << c.what;
    }
}

TEST(ClimatePalette, PlayerRampsHaveTheirHuesFromLightToDark)
{
    // Which component leads: p0 blue, p1 yellow, p2 red, p3 green, p4 white,
    // p5 orange, p6 violet, p7 cyan.
    using HUE_TEST = bool (*)(const RGB_COLOUR&);
    const HUE_TEST hues[player_count] = {
        [](const RGB_COLOUR& c) { return c.blue > c.red && c.blue > c.green; },
        [](const RGB_COLOUR& c) { return c.red > c.blue * 2 && c.green > c.blue * 2 && c.red >= c.green; },
        [](const RGB_COLOUR& c) { return c.red > c.green * 3 && c.red > c.blue * 3; },
        [](const RGB_COLOUR& c) { return c.green > c.red && c.green > c.blue; },
        [](const RGB_COLOUR& c) { return c.blue - c.red < 12 && c.red == c.green; },
        [](const RGB_COLOUR& c) { return c.red > c.green && c.green > c.blue; },
        [](const RGB_COLOUR& c) { return c.red > c.green && c.blue > c.green && c.blue > c.red; },
        [](const RGB_COLOUR& c) { return c.green > c.red * 2 && c.blue > c.red * 2; },
    };
    // Climate 0 is enough here and for the cycled ranges: ClimatesDifferOnlyInTheGroundRamps shows
    // that indices outside the ground ramps are equal in the other climates.
    const CLIMATE_COLOURS colours = MakeClimatePalette(0);
    for (int p = 0; p < player_count; ++p)
        for (int s = 0; s < player_shades; ++s) {
            // Players lie one after another, so player 2, shade 1 is player_first + 9. The literal
            // 4 has to match player_shades.
            const RGB_COLOUR& c = colours[size_t(player_first + 4 * p + s)];
            EXPECT_TRUE(hues[p](c)) << "player " << p << " shade " << s;
            if (s > 0) {
                // Shade 0 is the lightest and each following one must be strictly darker, so two
                // shades of equal brightness fail.
                EXPECT_LT(Luma(c), Luma(colours[size_t(player_first + 4 * p + s - 1)])) << p << "/" << s;
            }
        }
}

TEST(ClimatePalette, CycledRangesAreBluesAndFire)
{
    const CLIMATE_COLOURS colours = MakeClimatePalette(0);
    // A set keeps equal brightnesses once, so its size is the number of distinct levels in the
    // cycle.
    std::set<int> lumas;
    for (int i = water_cycle_first; i <= water_cycle_last; ++i) {
        const RGB_COLOUR& c = colours[size_t(i)];
        EXPECT_GT(c.blue, c.green) << i;
        EXPECT_GT(c.green, c.red) << i;
        lumas.insert(Luma(c));
    }
    EXPECT_GE(lumas.size(), 5u) << "the water cycle needs light and dark steps to show movement";
    for (int i = fire_cycle_first; i <= fire_cycle_last; ++i) {
        const RGB_COLOUR& c = colours[size_t(i)];
        EXPECT_GT(c.red, 200) << i;
        EXPECT_LT(c.blue, c.green) << i;
    }
}

// The first step must have a Luma of at most 80, the last at least 140, and each step between must
// be brighter than the one before. Grey runs from 40 to 236 and passes easily, while the light end
// of the timber ramp reaches exactly 140. As Luma rounds down, anchors set too close together can
// give two steps the same value and fail.
TEST(ClimatePalette, ArtRampsRiseFromAFifthOfFullBrightness)
{
    for (int climate = 0; climate < CLIMATE_COUNT; ++climate) {
        const CLIMATE_COLOURS colours = MakeClimatePalette(climate);
        for (int r = 0; r < ART_RAMP_COUNT; ++r) {
            SCOPED_TRACE(testing::Message() << "climate " << climate << " ramp " << r);
            const ART_RAMP_INDICES place = ArtRampIndices(ART_RAMP(r));
            EXPECT_LE(Luma(colours[place.indices[0]]), 80);
            EXPECT_GE(Luma(colours[place.indices[place.steps - 1]]), 140);
            for (int s = 1; s < place.steps; ++s)
                EXPECT_GT(Luma(colours[place.indices[s]]), Luma(colours[place.indices[s - 1]])) << "step " << s;
        }
    }
}

TEST(ClimatePalette, ClimatesDifferOnlyInTheGroundRamps)
{
    const CLIMATE_COLOURS temperate = MakeClimatePalette(0);
    std::set<int> ground;
    // Collects the indices of the ground ramps, taking grass and every ramp after it in ART_RAMP.
    // A new ramp shared by all climates therefore belongs before grass.
    for (int r = int(ART_RAMP::grass); r < ART_RAMP_COUNT; ++r) {
        const ART_RAMP_INDICES place = ArtRampIndices(ART_RAMP(r));
        for (int s = 0; s < place.steps; ++s) ground.insert(place.indices[s]);
    }
    for (int climate = 1; climate < CLIMATE_COUNT; ++climate) {
        const CLIMATE_COLOURS other = MakeClimatePalette(climate);
        int changed = 0;
        for (int i = 0; i < 256; ++i) {
            if (ground.count(i) == 0) {
                EXPECT_TRUE(SameColour(other[size_t(i)], temperate[size_t(i)])) << climate << " index " << i;
            } else {
                changed += !SameColour(other[size_t(i)], temperate[size_t(i)]);
            }
        }
        // More than three quarters of the ground indices must change, but not all of them: the
        // light end of snow, for example, is {252, 252, 252} in both temperate and winter.
        EXPECT_GT(changed, int(ground.size()) * 3 / 4) << climate;
    }
}

// Ramp colours are rounded to the grid by OnDacGrid, but the fixed, player and cycled colours are
// copied from their tables as they are, so this test is what holds those tables to multiples of 4.
// The 6-bit maximum of 63 corresponds to 252.
TEST(ClimatePalette, ComponentsSitOnTheDacGrid)
{
    for (int climate = 0; climate < CLIMATE_COUNT; ++climate) {
        const CLIMATE_COLOURS colours = MakeClimatePalette(climate);
        for (size_t i = 0; i < colours.size(); ++i) {
            EXPECT_EQ(colours[i].red % 4, 0) << climate << "/" << i;
            EXPECT_EQ(colours[i].green % 4, 0) << climate << "/" << i;
            EXPECT_EQ(colours[i].blue % 4, 0) << climate << "/" << i;
        }
    }
}

// Tries the values just outside the range on either side, -1 and 4.
TEST(ClimatePalette, UnknownClimateIsRefused)
{
    EXPECT_THROW(MakeClimatePalette(-1), ART_ERROR);
    EXPECT_THROW(MakeClimatePalette(CLIMATE_COUNT), ART_ERROR);
}

class ClimatePaletteFileTest : public DriveTest {};

TEST_F(ClimatePaletteFileTest, ReadsBackThroughThePaletteStream)
{
    for (int climate = 0; climate < CLIMATE_COUNT; ++climate) {
        const OWNED<PALETTE> palette = NewClimatePalette(climate);
        {
            // The inner scope ends the writing FILE before a second one opens the same name for
            // reading.
            engine::FILE file("PAL.BIN");
            file.Rewrite();
            palette->Save(file);
            file.Close();
        }
        engine::FILE file("PAL.BIN");
        file.Reset(engine::file_read);
        const PALETTE read(file);
        ASSERT_EQ(read.Count(), 256);
        const CLIMATE_COLOURS expected = MakeClimatePalette(climate);
        for (size_t i = 0; i < 256; ++i) EXPECT_TRUE(SameColour(read.Colours()[i], expected[i])) << i;
    }
}

}  // namespace
