// Faces are calm textures in a darker shade of their style's colour, so the
// light button text reads on them; the highlighted face is a shade lighter.
// Style 0 is grey stone, 1 wood, 2 blue slate, 3 green slate.
#include "tools/mkdata/button_face_art.h"

#include "engine/core/random.h"
#include "tools/mkdata/art_colours.h"
#include "tools/mkdata/art_error.h"

namespace {

using namespace art_colour;

constexpr int32_t kFaceSeed = 0xFACE;
constexpr int32_t kBevelSeed = 0xBE7E;

// Brightness levels of the face and the highlighted face per style; the
// grey ramp reads lighter than the coloured ones at the same level.
struct FACE_LEVELS {
    int face;
    int highlighted;
};
const FACE_LEVELS kFaceLevels[kPictureStyleCount] = {{75, 110}, {95, 130}, {95, 130}, {95, 130}};
constexpr int kBevelLevel = 225;
// Speckles and grain differ this much from their surface.
constexpr int kTextureDrop = 25;

// A style's colour at a brightness (0 darkest to 255 lightest).
uint8_t StyleColour(int style, int level)
{
    switch (style) {
    case 0: return Slate(level);
    case 1: return Wood(level);
    case 2: return Cloth(level);
    default: return Leaf(level);
    }
}

// Wood: grain lines that wander a little across the face and meet
// themselves at the tile's edges.
void WoodGrain(PIXEL_ART& art, uint8_t grain)
{
    static const int kWander[kButtonFaceSide / 4] = {0, 1, 1, 2, 1, 1, 0, 0};
    for (int x = 0; x < kButtonFaceSide; ++x) {
        for (int y = 2; y < kButtonFaceSide; y += 6) art.Put(x, y + kWander[x / 4], grain);
    }
}

}  // namespace

PIXEL_ART DrawButtonFace(int index)
{
    if (index < 0 || index >= 2 * kPictureStyleCount) throw ART_ERROR("no such button face");
    const int style = index / 2;
    const bool highlighted = index % 2 == 0;
    const int level = highlighted ? kFaceLevels[style].highlighted : kFaceLevels[style].face;
    PIXEL_ART art(kButtonFaceSide, kButtonFaceSide, StyleColour(style, level));
    RANDOM random(kFaceSeed + index);
    for (int y = 0; y < kButtonFaceSide; ++y) {
        for (int x = 0; x < kButtonFaceSide; ++x) {
            // Dark and light grains, so a ramp that ends just below the face still shows texture.
            const uint16_t roll = random.Get(9);
            if (roll == 0) art.Put(x, y, StyleColour(style, level - kTextureDrop));
            else if (roll == 1) art.Put(x, y, StyleColour(style, level + kTextureDrop));
        }
    }
    if (style == 1) WoodGrain(art, StyleColour(style, level - kTextureDrop));
    return art;
}

PIXEL_ART DrawBevelSource(int style)
{
    if (style < 0 || style >= kPictureStyleCount) throw ART_ERROR("no such bevel source");
    PIXEL_ART art(kBevelSourceSide, kBevelSourceSide, StyleColour(style, kBevelLevel));
    RANDOM random(kBevelSeed + style);
    for (int y = 0; y < kBevelSourceSide; ++y) {
        for (int x = 0; x < kBevelSourceSide; ++x) {
            if (random.Get(5) == 0) art.Put(x, y, StyleColour(style, kBevelLevel - kTextureDrop));
        }
    }
    return art;
}
