// Each nation's way of building: wall, roof and trim materials and the roof
// shape. Types keep their outline in every nation; these set them apart.
#pragma once

#include <cstdint>

#include "tools/mkdata/art/art_model.h"

enum class ROOF : uint8_t { hip, steep_gable, curved, pyramid };

struct NATION_STYLE {
    ART_MATERIAL walls;
    ART_MATERIAL roof;
    ART_MATERIAL trim;
    ROOF roof_shape;
};

extern const NATION_STYLE NATION_STYLES[4];
