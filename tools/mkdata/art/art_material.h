// The materials the models are built of. Each is drawn in one palette ramp
// that is alike in every climate (or in the player run 128-131), with a
// brightness bias that sets it apart from its neighbours on that ramp.
#pragma once

#include <cstdint>

#include "tools/mkdata/palette_layout.h"

enum class ART_MATERIAL : uint8_t {
    plaster,
    timber,
    wood,
    stone,
    roof_tile,
    slate,
    thatch,
    straw,
    foliage,
    foliage_dark,
    bark,
    skin,
    hair,
    cloth_blue,
    cloth_green,
    cloth_violet,
    cloth_red,
    gold,
    iron,
    water,
    snow,
    ember,
    foliage_dry,  ///< leaves in the steppe's look
    fire,         ///< the fire cycle 248-251 (only fire uses cycled colours)
    player,  ///< the player run 128-131; only where a colour parameter is passed
};
constexpr int ART_MATERIAL_COUNT = 25;

struct MATERIAL_LOOK {
    ART_RAMP ramp;
    int8_t bias;  ///< added to the light level before it picks a step
};

/// The look of every material, in the order of ART_MATERIAL (fire and
/// player: outline only).
extern const MATERIAL_LOOK MATERIAL_LOOKS[ART_MATERIAL_COUNT];

/// The palette index of a material at a light level 0-255. The player run
/// gives 128 (light) to 131 (dark), fire one of the four fire-cycle colours.
uint8_t MaterialColour(ART_MATERIAL material, int level);
/// The darkest colour of a material's ramp (its outline).
uint8_t MaterialOutline(ART_MATERIAL material);
