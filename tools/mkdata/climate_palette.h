// The climate palettes: the fixed layout of palette_layout.h with the art
// ramps coloured for one climate (0 temperate, 1 steppe, 2 winter, 3 desert).
// Climate 0 is also the engine archive's "roemerpal".
#pragma once

#include <array>

#include "engine/gfx/palette.h"
#include "tools/mkdata/owned_object.h"

constexpr int CLIMATE_COUNT = 4;

using CLIMATE_COLOURS = std::array<RGB_COLOUR, 256>;

/// The 256 colours of a climate (0-3; others throw ART_ERROR), every
/// component a multiple of 4.
CLIMATE_COLOURS MakeClimatePalette(int climate);

/// The same colours as a PALETTE of 256, for the writers and the remap
/// tables.
OWNED<PALETTE> NewClimatePalette(int climate);
