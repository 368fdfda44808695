// Each nation's way of building: wall, roof and trim materials and the roof
// shape. Types keep their outline in every nation; these set them apart.
#pragma once

#include <cstdint>

#include "tools/mkdata/art/art_model.h"

enum class ROOF : uint8_t { hip, steep_gable, curved, pyramid };

/// What a nation builds onto every house besides its roof: corner pillars
/// and a cornice; crossed beams over the gables and log ends at the
/// corners; a stone plinth and horned ridge ends; round walls with a
/// painted band under a cone of reed.
enum class HOUSE_DETAIL : uint8_t { pillars, crossed_gables, plinth_and_horns, round_walls };

struct NATION_STYLE {
    ART_MATERIAL walls;
    ART_MATERIAL roof;
    ART_MATERIAL trim;
    ROOF roof_shape;
    HOUSE_DETAIL detail;
};

extern const NATION_STYLE NATION_STYLES[4];
