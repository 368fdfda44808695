// COLOUR_TRANSFORM: how the remap tables change a colour before they look
// for the nearest one: grey, then scale each component by a factor in 1/256,
// then invert.
#pragma once

#include <cstdint>

#include "engine/gfx/palette.h"

enum COLOUR_TRANSFORM_FLAGS : uint16_t {
    colour_scale = 1,
    colour_grey = 2,
    colour_invert = 4,
};

struct COLOUR_TRANSFORM {
    uint16_t flags = 0;
    int16_t red = 256;
    int16_t green = 256;
    int16_t blue = 256;
};

/// The transformed colour (integer arithmetic, components held in 0-255).
RGB_COLOUR TransformColour(const RGB_COLOUR& colour, const COLOUR_TRANSFORM& transform);
