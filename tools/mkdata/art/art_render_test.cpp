/*
 * The tests build one solid at a time, run it through RenderMesh and judge the finished palette
 * pixels and hot spot. Colours are checked by membership or position in a material's ramp, so the
 * tests do not depend on exact light levels. Sample positions follow from the solid's size and the
 * projection; changing either can move a sample onto another face or onto the outline.
 */
#include "tools/mkdata/art/art_render.h"

#include <gtest/gtest.h>

#include <set>

#include "tools/mkdata/palette_layout.h"

namespace {

std::set<uint8_t> RampSet(ART_RAMP ramp)
{
    const ART_RAMP_INDICES place = ArtRampIndices(ramp);
    return std::set<uint8_t>(place.indices, place.indices + place.steps);
}

MESH Part(const ART_PART& part)
{
    MESH mesh;
    AddPart(mesh, part);
    return mesh;
}

TEST(ArtRender, QuantisesIntoTheMaterialRampWithADarkOutline)
{
    const ART_RENDER render = RenderMesh(Part({SHAPE::cylinder, ART_MATERIAL::stone, 0, 0, 0, 30, 30, 40, 0, 0, 0}));
    const std::set<uint8_t> stone = RampSet(ART_RAMP::stone);
    std::set<uint8_t> used;
    for (uint8_t pixel : render.picture.pixels)
        if (pixel != 0) {
            EXPECT_EQ(stone.count(pixel), 1u) << int(pixel);
            used.insert(pixel);
        }
    // The outline's shade is in the set too, so at least three more must come from the lit faces.
    EXPECT_GE(used.size(), 4u) << "a round solid shows several shades";
    // Every row's first and last pixel is the outline: the ramp's darkest step.
    const uint8_t darkest = ArtRampColour(ART_RAMP::stone, 0);
    for (int32_t y = 0; y < render.picture.height; ++y) {
        int32_t first = -1, last = -1;
        for (int32_t x = 0; x < render.picture.width; ++x)
            if (render.picture.At(x, y) != 0) {
                if (first < 0)
                    first = x;
                last = x;
            }
        // Stops the test on a row without pixels, since At(-1, y) would read outside that row.
        ASSERT_GE(first, 0) << y;
        EXPECT_EQ(render.picture.At(first, y), darkest) << y;
        EXPECT_EQ(render.picture.At(last, y), darkest) << y;
    }
}

TEST(ArtRender, LightComesFromTheUpperLeft)
{
    const ART_RENDER render =
        RenderMesh(Part({SHAPE::cylinder, ART_MATERIAL::plaster, 0, 0, 0, 40, 40, 40, 0, 0, 0}), {false, false});
    const ART_RAMP_INDICES plaster = ArtRampIndices(ART_RAMP::plaster);
    auto step = [&](uint8_t pixel) {
        for (int s = 0; s < plaster.steps; ++s)
            if (plaster.indices[s] == pixel)
                return s;
        return -1;
    };
    // Half-way down the wall: the west side brighter than the east side.
    const int32_t y = render.picture.hot_y - 8;
    // Step 0 is the darkest, so a larger step means brighter. Columns 15 px either side of the
    // origin lie well inside the radius of 20, on wall that turns west and east.
    EXPECT_GT(step(render.picture.At(render.picture.hot_x - 15, y)), step(render.picture.At(render.picture.hot_x + 15, y)));
}

TEST(ArtRender, WinterPutsSnowOnFacesThatLookUp)
{
    const ART_PART block = {SHAPE::box, ART_MATERIAL::roof_tile, 0, 0, 0, 30, 30, 20, 0, 0, 0};
    const ART_RENDER summer = RenderMesh(Part(block));
    const ART_RENDER winter = RenderMesh(Part(block), {true, true});
    const std::set<uint8_t> grey = RampSet(ART_RAMP::grey), roof = RampSet(ART_RAMP::roof);
    // The same column and row are read in both pictures, so their sizes have to match first.
    ASSERT_EQ(summer.picture.width, winter.picture.width);
    ASSERT_EQ(summer.picture.height, winter.picture.height);
    // The top (upper rows) turns white-grey, the front wall keeps its red.
    const int32_t top_y = 3, wall_y = winter.picture.height - 4, x = winter.picture.width / 2;
    // Row 0 is the outline. The top is 30 * 28 / 48.5, about 17 px deep on the screen, so row 3
    // lies within it.
    EXPECT_EQ(roof.count(summer.picture.At(x, top_y)), 1u);
    EXPECT_EQ(grey.count(winter.picture.At(x, top_y)), 1u);
    EXPECT_EQ(roof.count(winter.picture.At(x, wall_y)), 1u);
}

TEST(ArtRender, HotSpotIsTheModelOrigin)
{
    // A box standing east of the origin: the hot spot lies left of the picture.
    const ART_RENDER render =
        RenderMesh(Part({SHAPE::box, ART_MATERIAL::stone, 20, 0, 0, 10, 10, 10, 0, 0, 0}), {false, false});
    // The box is centred on x = 20 and spans 15 to 25. Its first column is 15, and cropping moves
    // the hot spot to 0 - 15.
    EXPECT_EQ(render.picture.hot_x, -15);
    EXPECT_EQ(render.picture.width, 10);
    // The box's front foot is 5 px south of the origin: 5 * 28 / 48.5 = 2.9 px lower.
    EXPECT_EQ(render.picture.height - render.picture.hot_y, 3);
}

TEST(ArtRender, PlayerMaterialUsesTheFirstPlayerRun)
{
    const ART_RENDER render = RenderMesh(Part({SHAPE::box, ART_MATERIAL::player, 0, 0, 0, 12, 4, 20, 0, 0, 0}));
    int player = 0;
    for (uint8_t pixel : render.picture.pixels) {
        if (pixel >= palette_layout::player_first && pixel < palette_layout::player_first + 4)
            ++player;
        else
            EXPECT_EQ(pixel == 0 || pixel == ArtRampColour(ART_RAMP::grey, 0), true) << int(pixel);
    }
    // The front alone covers about 12 by 16 px (20 * 0.82), so 100 leaves ample room for rounding.
    EXPECT_GT(player, 100);
}

}  // namespace
