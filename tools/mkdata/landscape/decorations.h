// The decorative objects: each one of a few forms, in its own size and
// colours. Those that block building are the large ones.
#pragma once

#include <cstdint>
#include <vector>

#include "tools/mkdata/art/art_model.h"

enum class DECOR_FORM : uint8_t {
    flowers, tuft, pebbles, mushroom, reeds, bush, boulder, dead_tree, cactus, column, broken_column, cairn, log, crystal,
};

struct DECORATION {
    DECOR_FORM form;
    int16_t size;  ///< px across
    ART_MATERIAL main;
    ART_MATERIAL second;
};

/// Decorations 0-54: 0-50 in the landscape list, 51-54 the steppe's own.
extern const DECORATION DECORATIONS[55];

/// The parts of a decoration.
std::vector<ART_PART> DecorationParts(const DECORATION& decoration);
