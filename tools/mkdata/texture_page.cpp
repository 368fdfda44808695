// The page is painted piece by piece in one fixed order from one RANDOM
// per climate; whatever no texture record reaches stays colour 0.
#include "tools/mkdata/texture_page.h"

#include "engine/core/random.h"
#include "tools/mkdata/art_error.h"
#include "tools/mkdata/climate_palette.h"
#include "tools/mkdata/texture_canvas.h"
#include "tools/mkdata/texture_layout.h"
#include "tools/mkdata/texture_strips.h"

namespace {

using namespace texture_layout;

// One seed per texture file.
constexpr int32_t kTextureSeeds[CLIMATE_COUNT] = {0x7E550005, 0x7E550006, 0x7E550007, 0x7E550008};

void PaintBox(TEXTURE_CANVAS& page, RANDOM& random, TERRAIN_LOOK look, int left, int top, int right, int bottom)
{
    // Looks need sides that are multiples of 16; the box takes what it needs.
    const int width = (right - left + 16) / 16 * 16;
    const int height = (bottom - top + 16) / 16 * 16;
    TEXTURE_CANVAS box(width, height);
    PaintLook(look, random, box);
    for (int y = top; y <= bottom; ++y)
        for (int x = left; x <= right; ++x) page.Set(x, y, box.At(x - left, y - top));
}

}  // namespace

std::vector<uint8_t> MakeTexturePage(int climate)
{
    if (climate < 0 || climate >= CLIMATE_COUNT)
        throw ART_ERROR("no such climate");
    RANDOM random(kTextureSeeds[climate]);
    TEXTURE_CANVAS page(page_side, page_side);

    for (int i = 0; i < TEXTURE_SQUARES_COUNT; ++i) {
        const TEXTURE_PLACE& square = TEXTURE_SQUARES[i];
        PaintBox(page, random, square.look, square.x, square.y, square.x + square_side - 1,
                 square.y + square_side - 1);
        // The minimap shows the texel at the apex of the lower triangle.
        page.Set(square.x + square_side / 2, square.y, LookMinimapColour(square.look));
    }
    PaintBox(page, random, TERRAIN_LOOK::water_cycle, water_left, water_top, water_right, water_bottom);
    PaintBox(page, random, TERRAIN_LOOK::lava_cycle, lava_left, lava_top, lava_right, lava_bottom);
    for (int i = 0; i < LAVA_VARIANTS_COUNT; ++i) {
        const TEXTURE_PLACE& variant = LAVA_VARIANTS[i];
        PaintBox(page, random, variant.look, variant.x, variant.y, variant.x + square_side - 1,
                 variant.y + square_side - 1);
    }
    const uint8_t void_colour = ArtRampColour(ART_RAMP::grey, 1);
    for (int y = void_top; y < void_top + void_side; ++y)
        for (int x = void_left; x < void_left + void_side; ++x) page.Set(x, y, void_colour);

    PaintRoadStrips(page, random);
    PaintBorderStrips(page, climate, random);
    return page.Pixels();
}
