// Ramps and biases of the materials.
#include "tools/mkdata/art/art_material.h"

const MATERIAL_LOOK MATERIAL_LOOKS[ART_MATERIAL_COUNT] = {
    {ART_RAMP::plaster, 20},       // plaster
    {ART_RAMP::timber, 0},         // timber
    {ART_RAMP::wood, 0},           // wood
    {ART_RAMP::stone, 0},          // stone
    {ART_RAMP::roof, 0},           // roof_tile
    {ART_RAMP::slate, 0},          // slate
    {ART_RAMP::straw, -10},        // thatch
    {ART_RAMP::straw, 30},         // straw
    {ART_RAMP::foliage, 0},        // foliage
    {ART_RAMP::foliage, -50},      // foliage_dark
    {ART_RAMP::timber, -20},       // bark
    {ART_RAMP::skin, 10},          // skin
    {ART_RAMP::timber, -40},       // hair
    {ART_RAMP::blue, 0},           // cloth_blue
    {ART_RAMP::cloth_green, 0},    // cloth_green
    {ART_RAMP::cloth_violet, 0},   // cloth_violet
    {ART_RAMP::roof, 10},          // cloth_red
    {ART_RAMP::gold, 20},          // gold
    {ART_RAMP::slate, -30},        // iron
    {ART_RAMP::blue, 20},          // water
    {ART_RAMP::grey, 90},          // snow
    {ART_RAMP::gold, 60},          // ember
    {ART_RAMP::gold, -40},         // foliage_dry
    {ART_RAMP::timber, 0},         // fire
    {ART_RAMP::grey, 0},           // player (drawn in the player run)
};
