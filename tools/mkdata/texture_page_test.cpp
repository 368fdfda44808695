// The texture pages: every texture at the place the painter reads it, the
// colour rules of shaded, cycled and transparent texels, the minimap
// texels, and grounds that tell apart. (Pictures of the pages and of ground
// drawn with them for a person to look at: make sheets.)
#include "tools/mkdata/texture_page.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tools/mkdata/art_error.h"
#include "tools/mkdata/climate_palette.h"
#include "tools/mkdata/palette_layout.h"
#include "tools/mkdata/texture_layout.h"

namespace {

using namespace texture_layout;
using palette_layout::IsCycled;
using palette_layout::IsPlayerColour;

struct PAGE {
    std::vector<uint8_t> texels;
    // Unlike TEXTURE_CANVAS this does not wrap: x and y must lie within 0 to 255.
    uint8_t At(int x, int y) const { return texels[size_t(y * page_side + x)]; }
};

// The pages are painted once, on the first call, and shared by the tests, which must not depend on
// which of them runs first. The position in the vector is the climate number.
const std::vector<PAGE>& Pages()
{
    static const std::vector<PAGE> pages = [] {
        std::vector<PAGE> made;
        for (int climate = 0; climate < CLIMATE_COUNT; ++climate) made.push_back({MakeTexturePage(climate)});
        return made;
    }();
    return pages;
}

// Tells whether a colour may stand in shaded ground: neither of the two special blacks, nothing
// that colour cycling changes, and no player colour.
bool ShadedGroundColour(uint8_t colour)
{
    return colour != palette_layout::black_key && colour != palette_layout::unseen_black && !IsCycled(colour) &&
           !IsPlayerColour(colour);
}

bool InRamp(uint8_t colour, ART_RAMP ramp)
{
    const ART_RAMP_INDICES place = ArtRampIndices(ramp);
    // Just the first `steps` entries belong to the ramp, so the search stops there.
    for (int i = 0; i < place.steps; ++i)
        if (place.indices[i] == colour) return true;
    return false;
}

TEST(TexturePage, IsTheSameOnEveryRunAndDiffersByClimate)
{
    for (int climate = 0; climate < CLIMATE_COUNT; ++climate) {
        // Painted afresh and compared with the shared copy, so any state carried over from one
        // call to the next would show as a difference.
        const std::vector<uint8_t> again = MakeTexturePage(climate);
        ASSERT_EQ(again.size(), 65536u);
        EXPECT_EQ(again, Pages()[size_t(climate)].texels) << climate;
    }
    EXPECT_NE(Pages()[0].texels, Pages()[1].texels);
    // CLIMATE_COUNT and -1 are the nearest numbers outside the valid range on either side.
    EXPECT_THROW(MakeTexturePage(CLIMATE_COUNT), ART_ERROR);
    EXPECT_THROW(MakeTexturePage(-1), ART_ERROR);
}

TEST(TexturePage, ShadedSquaresKeepToShadableColours)
{
    for (int climate = 0; climate < CLIMATE_COUNT; ++climate)
        for (int i = 0; i < TEXTURE_SQUARES_COUNT; ++i) {
            // Walks all 32 x 32 texels, the minimap texel included. ASSERT stops at the first bad
            // one, which keeps a wrongly painted square from reporting up to 1,024 failures.
            const TEXTURE_PLACE& square = TEXTURE_SQUARES[i];
            for (int y = square.y; y < square.y + square_side; ++y)
                for (int x = square.x; x < square.x + square_side; ++x)
                    ASSERT_TRUE(ShadedGroundColour(Pages()[size_t(climate)].At(x, y)))
                        << "climate " << climate << " record " << int(square.record) << " texel " << x << "," << y
                        << " colour " << int(Pages()[size_t(climate)].At(x, y));
        }
}

TEST(TexturePage, MinimapTexelIsAMiddleShadeOfTheGround)
{
    for (int climate = 0; climate < CLIMATE_COUNT; ++climate)
        for (int i = 0; i < TEXTURE_SQUARES_COUNT; ++i) {
            const TEXTURE_PLACE& square = TEXTURE_SQUARES[i];
            // For record 1 at (48, 48) this is texel (64, 48), which MakeTexturePage sets after
            // painting the square, so the look's noise cannot cover it.
            const uint8_t texel = Pages()[size_t(climate)].At(square.x + square_side / 2, square.y);
            EXPECT_EQ(texel, LookMinimapColour(square.look)) << "record " << int(square.record);
            const ART_RAMP ramp = LookRamp(square.look);
            EXPECT_TRUE(InRamp(texel, ramp)) << "record " << int(square.record);
            const ART_RAMP_INDICES place = ArtRampIndices(ramp);
            // A middle shade is taken to mean any step but the two ends of the ramp.
            EXPECT_NE(texel, place.indices[0]);
            EXPECT_NE(texel, place.indices[place.steps - 1]);
        }
}

TEST(TexturePage, CycledAreasUseOnlyTheirRanges)
{
    struct AREA {
        const char* what;
        int left, top, right, bottom;
        int first, last;
    };
    // The bounds are inclusive, as in the layout: the water area is 64 x 56 texels, from column
    // 192 to 255 and row 48 to 103.
    const AREA areas[] = {
        {"water", water_left, water_top, water_right, water_bottom, palette_layout::water_cycle_first,
         palette_layout::water_cycle_last},
        {"lava", lava_left, lava_top, lava_right, lava_bottom, palette_layout::fire_cycle_first,
         palette_layout::fire_cycle_last},
    };
    for (const PAGE& page : Pages())
        for (const AREA& area : areas) {
            std::vector<int> seen(256, 0);
            for (int y = area.top; y <= area.bottom; ++y)
                for (int x = area.left; x <= area.right; ++x) {
                    const uint8_t colour = page.At(x, y);
                    ASSERT_GE(colour, area.first) << area.what << " " << x << "," << y;
                    ASSERT_LE(colour, area.last) << area.what << " " << x << "," << y;
                    ++seen[colour];
                }
            // Staying inside the range is not enough: each colour of the cycle must occur at least
            // once, so an area painted in a few of them fails.
            for (int c = area.first; c <= area.last; ++c) EXPECT_GT(seen[size_t(c)], 0) << area.what << " " << c;
        }
}

TEST(TexturePage, LavaVariantsMixGlowAndCrust)
{
    // One more than the 1,024 texels of a square, so the first variant passes the comparison
    // whatever its glow.
    int previous_glow = 32 * 32 + 1;
    for (int i = 0; i < LAVA_VARIANTS_COUNT; ++i) {
        const TEXTURE_PLACE& variant = LAVA_VARIANTS[i];
        int glow = 0;
        int crust = 0;
        for (int y = variant.y; y < variant.y + square_side; ++y)
            for (int x = variant.x; x < variant.x + square_side; ++x) {
                const uint8_t colour = Pages()[0].At(x, y);
                // The glow is tested first; what is left must be a colour allowed in shaded
                // ground, so cycled water, player colours and the special blacks are failures.
                if (colour >= palette_layout::fire_cycle_first && colour <= palette_layout::fire_cycle_last)
                    ++glow;
                else if (ShadedGroundColour(colour))
                    ++crust;
                else
                    ADD_FAILURE() << "record " << int(variant.record) << " colour " << int(colour);
            }
        EXPECT_GT(glow, 0) << int(variant.record);
        EXPECT_GT(crust, 0) << int(variant.record);
        // Strictly fewer glowing texels than the variant before, which ties this test to the order
        // of LAVA_VARIANTS: flow, crusted, cooled.
        EXPECT_LT(glow, previous_glow) << "variants cool down in order";
        previous_glow = glow;
    }
}

TEST(TexturePage, VoidIsOneFlatColour)
{
    for (const PAGE& page : Pages()) {
        // The top-left texel is the reference for the other three; the block fills rows 254 and
        // 255, the last of the page.
        const uint8_t colour = page.At(void_left, void_top);
        EXPECT_TRUE(ShadedGroundColour(colour));
        for (int y = void_top; y < void_top + void_side; ++y)
            for (int x = void_left; x < void_left + void_side; ++x) EXPECT_EQ(page.At(x, y), colour);
    }
}

TEST(TexturePage, RoadStripsAreSolidInTheMiddleAndClearAtTheSides)
{
    for (const PAGE& page : Pages())
        for (int kind : {1, 2, road_water_kind, road_mountain_kind}) {
            SCOPED_TRACE(kind);
            // Kinds 1, 2 and 3 start at rows 0, 16 and 32. Kind 11 starts at row 160 and ends at
            // 175, right above the border strips.
            const int top = RoadTop(kind);
            for (int x = road_left; x <= road_right; ++x) {
                EXPECT_EQ(page.At(x, top), 0);
                EXPECT_EQ(page.At(x, top + road_rows - 1), 0);
                // The strip over water may have gaps along its middle row, so it is exempt here;
                // its knot must still be solid at the centre.
                if (kind != road_water_kind) {
                    EXPECT_NE(page.At(x, top + road_rows / 2), 0) << x;
                }
            }
            // Columns 240 to 254 have their middle at 247, and with 15 rows the centre row is the
            // strip's top plus 7.
            const int centre_x = (knot_left + knot_right) / 2;
            EXPECT_NE(page.At(centre_x, top + knot_rows / 2), 0);
            // Two opposite corners of the knot's box must be transparent, as a round piece leaves
            // them.
            EXPECT_EQ(page.At(knot_left, top), 0);
            EXPECT_EQ(page.At(knot_right, top + knot_rows - 1), 0);
            // Covers strip and knot together, including the sixteenth row, which lies below the 15
            // rows of the knot.
            for (int y = top; y < top + road_rows; ++y)
                for (int x = road_left; x <= knot_right; ++x) {
                    const uint8_t colour = page.At(x, y);
                    ASSERT_TRUE(colour == 0 || ShadedGroundColour(colour)) << x << "," << y;
                }
        }
}

TEST(TexturePage, BorderStripsFrayFromTheEdgeInward)
{
    for (int climate = 0; climate < CLIMATE_COUNT; ++climate)
        for (int kind = 0; kind < border_kind_count; ++kind) {
            SCOPED_TRACE(testing::Message() << "climate " << climate << " kind " << kind);
            const PAGE& page = Pages()[size_t(climate)];
            const int top = BorderTop(kind);
            // Taken from the look and not from the kind number: kind 4 is cycled water in three
            // climates but snow in climate 2, and the shaded still_water of climate 1 does not
            // count as cycled.
            const bool cycled = BORDER_LOOKS[climate][kind] == TERRAIN_LOOK::water_cycle;
            // Opaque texels per row, row 0 being the edge between two grounds and row 15 the one
            // farthest into the triangle.
            std::vector<int> solid(border_rows, 0);
            for (int row = 0; row < border_rows; ++row)
                for (int x = border_left; x <= border_right; ++x) {
                    const uint8_t colour = page.At(x, top + row);
                    if (colour == 0) continue;
                    ++solid[size_t(row)];
                    ASSERT_FALSE(IsPlayerColour(colour));
                    // An equality, so it works both ways: a water strip may hold no fixed colour
                    // and other strips no cycled one.
                    ASSERT_EQ(IsCycled(colour), cycled) << x << "," << row << " colour " << int(colour);
                }
            // With 64 columns, row 0 must be full, row 4 must have more than 32 opaque texels and
            // row 15 fewer than 16.
            const int width = border_right - border_left + 1;
            EXPECT_EQ(solid[0], width);
            EXPECT_GT(solid[4], width / 2);
            EXPECT_LT(solid[border_rows - 1], width / 4);
            // Compares two rows far apart instead of each neighbouring pair, because a ragged edge
            // need not thin out evenly from row to row.
            EXPECT_GE(solid[1], solid[border_rows - 2]);
        }
}

// The weighted distance of the remap search between two colours.
int64_t ColourDistance(const RGB_COLOUR& a, const RGB_COLOUR& b)
{
    const int64_t dr = 29 * (int(a.red) - b.red);
    const int64_t dg = 65 * (int(a.green) - b.green);
    const int64_t db = 15 * (int(a.blue) - b.blue);
    // No root is taken, so a threshold for this value has to be squared as well.
    return dr * dr + dg * dg + db * db;
}

// Averages the colours the indices stand for, since a mean of palette indices would say nothing
// about how the ground looks. The largest sum, 1,024 times 255, fits easily in an int, and the
// division rounds down.
RGB_COLOUR MeanColour(const PAGE& page, const CLIMATE_COLOURS& colours, int left, int top, int side)
{
    int sum[3] = {};
    for (int y = top; y < top + side; ++y)
        for (int x = left; x < left + side; ++x) {
            const RGB_COLOUR& c = colours[page.At(x, y)];
            sum[0] += c.red;
            sum[1] += c.green;
            sum[2] += c.blue;
        }
    const int n = side * side;
    return {uint8_t(sum[0] / n), uint8_t(sum[1] / n), uint8_t(sum[2] / n)};
}

TEST(TexturePage, MainGroundsTellApartInEveryClimate)
{
    // Meadow, mountain, desert, swamp and snow squares, and the water area.
    const int squares[][2] = {{48, 96}, {0, 48}, {48, 0}, {96, 0}, {0, 0}, {water_left, water_top}};
    // Must keep the order of `squares`, as both are read with the same index.
    const char* names[] = {"meadow", "mountain", "desert", "swamp", "snow", "water"};
    for (int climate = 0; climate < CLIMATE_COUNT; ++climate) {
        // The page holds indices, so each climate is judged through its own palette.
        const CLIMATE_COLOURS colours = MakeClimatePalette(climate);
        RGB_COLOUR mean[6];
        for (int i = 0; i < 6; ++i)
            mean[i] = MeanColour(Pages()[size_t(climate)], colours, squares[i][0], squares[i][1], square_side);
        // Each of the 15 pairs is compared once. The limit is 1,440,000, the square of 1,200: a
        // difference in green alone has to be at least 19, as 65 x 18 is 1,170 and 65 x 19 is
        // 1,235, while red alone needs 42.
        for (int i = 0; i < 6; ++i)
            for (int j = i + 1; j < 6; ++j)
                EXPECT_GT(ColourDistance(mean[i], mean[j]), 30 * 30 * 40 * 40)
                    << "climate " << climate << ": " << names[i] << " and " << names[j];
    }
}

}  // namespace
