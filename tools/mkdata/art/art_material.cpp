// Light level to palette index along a material's ramp.
#include "tools/mkdata/art/art_material.h"

#include <algorithm>

// Picks palette indices for lit surfaces and outlines: player and fire colours are computed from
// their own runs, the other materials from their row in MATERIAL_LOOKS.
uint8_t MaterialColour(ART_MATERIAL material, int level)
{
    if (material == ART_MATERIAL::player) {
        // Level 255 gives 255 * 4 / 256 = 3, so shade 0 and index 128; level 0 gives index 131.
        const int shade = 3 - std::clamp(level, 0, 255) * palette_layout::player_shades / 256;
        return uint8_t(palette_layout::player_first + shade);
    }
    if (material == ART_MATERIAL::fire) {
        const int span = palette_layout::fire_cycle_last - palette_layout::fire_cycle_first + 1;
        return uint8_t(palette_layout::fire_cycle_first + (255 - std::clamp(level, 0, 255)) * span / 256);
    }
    const MATERIAL_LOOK look = MATERIAL_LOOKS[int(material)];
    return ArtRampShade(look.ramp, level + look.bias);
}

uint8_t MaterialOutline(ART_MATERIAL material)
{
    if (material == ART_MATERIAL::player)
        return ArtRampColour(ART_RAMP::grey, 0);
    return ArtRampColour(MATERIAL_LOOKS[int(material)].ramp, 0);
}
