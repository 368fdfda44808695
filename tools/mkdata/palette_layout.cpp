// Lookups into the art ramps for the makers that draw in them.
#include "tools/mkdata/palette_layout.h"

#include <algorithm>

ART_RAMP_INDICES ArtRampIndices(ART_RAMP ramp)
{
    return ART_RAMP_PLACES[int(ramp)];
}

uint8_t ArtRampColour(ART_RAMP ramp, int step)
{
    const ART_RAMP_INDICES place = ArtRampIndices(ramp);
    return place.indices[std::clamp(step, 0, place.steps - 1)];
}

uint8_t ArtRampShade(ART_RAMP ramp, int level)
{
    const ART_RAMP_INDICES place = ArtRampIndices(ramp);
    return ArtRampColour(ramp, (std::clamp(level, 0, 255) * place.steps) / 256);
}
