// The looks the texture page is painted in: one per kind of ground. Each
// look has a main ramp and a colour that stands for it on the minimap.
#pragma once

#include <cstdint>

#include "engine/core/random.h"
#include "tools/mkdata/palette_layout.h"
#include "tools/mkdata/texture_canvas.h"

enum class TERRAIN_LOOK : uint8_t {
    mountain_boulders,
    mountain_scree,
    mountain_slabs,
    mountain_veined,
    steppe,
    meadow,
    meadow_patchy,
    meadow_lush,
    flower_meadow,
    dry_meadow,
    mountain_meadow,
    swamp,
    snow,
    desert,
    earth,
    still_water,   ///< shaded blue, for borders where water must shade
    water_cycle,   ///< unshaded, in the water cycle's colours
    lava_cycle,    ///< unshaded, in the fire cycle's colours
    lava_flow,     ///< unshaded lava with crust
    lava_crusted,
    lava_cooled,
};

/// The ramp most of a look is painted in.
ART_RAMP LookRamp(TERRAIN_LOOK look);

/// The colour the minimap shows for ground of this look: a middle shade of
/// its main ramp.
uint8_t LookMinimapColour(TERRAIN_LOOK look);

/// Paints the whole canvas in the look, drawing its randomness from
/// `random`. Canvas sides must be multiples of 16 for the noise lattice.
void PaintLook(TERRAIN_LOOK look, RANDOM& random, TEXTURE_CANVAS& canvas);
