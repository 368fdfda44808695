// The colours of the art ramps per climate: each ramp runs from a dark end
// (about a fifth of full brightness) through a middle colour to a light end.
#pragma once

#include "engine/gfx/palette.h"
#include "tools/mkdata/climate_palette.h"
#include "tools/mkdata/palette_layout.h"

struct RAMP_ANCHORS {
    RGB_COLOUR dark;
    RGB_COLOUR middle;
    RGB_COLOUR light;
};

/// [climate][ramp], ramps in the order of ART_RAMP.
extern const RAMP_ANCHORS CLIMATE_RAMP_ANCHORS[CLIMATE_COUNT][ART_RAMP_COUNT];
