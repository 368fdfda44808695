// The nine tree kinds: a trunk and a crown of one of a few forms, each
// kind with its own outline and colour.
#pragma once

#include <cstdint>

#include "tools/mkdata/art/art_material.h"

enum class CROWN : uint8_t { round, cones, slim, palm, column, fruit, wide_cones, twin, autumn };

struct TREE_KIND {
    CROWN crown;
    int16_t trunk_height;
    int16_t trunk_width;
    int16_t crown_width;
    int16_t crown_height;
    ART_MATERIAL trunk;
    ART_MATERIAL leaves;
};

extern const TREE_KIND TREE_KINDS[9];
