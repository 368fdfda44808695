// The constant tables behind the tool windows' choices: terrain types,
// tree species per climate, resource kinds and decoration variants.
#pragma once

#include <cstdint>

#include "mapedit/tools/tool_settings.h"

inline constexpr int TOOL_CLIMATE_COUNT = 3;
inline constexpr int DECOR_VARIANTS_PER_GROUP = 10;

/// Terrain type by terrainChoice 0 .. 15; also the new-map window's start terrain.
extern const uint8_t TOOL_TERRAIN_TYPES[TERRAIN_CHOICE_COUNT];
/// The random mix (terrainChoice 16) draws one of this many entries from here on.
inline constexpr int TERRAIN_MIX_FIRST_ENTRY = 9;
inline constexpr int TERRAIN_MIX_ENTRIES = 3;

// Tree species codes that stand for a random pick.
inline constexpr uint8_t TREE_SPECIES_MIX_LOW = 254;   // 0, 1 or 2
inline constexpr uint8_t TREE_SPECIES_MIX_HIGH = 255;  // 3 or 4
/// Species by climate and treeChoice; unused choices of a climate hold 0.
extern const uint8_t TOOL_TREE_SPECIES[TOOL_CLIMATE_COUNT][TREE_CHOICE_COUNT];

/// Resource kind (bits 3-4 of the resources byte) by resourceChoice.
extern const uint8_t TOOL_RESOURCE_KINDS[RESOURCE_CHOICE_COUNT];

/// Decoration variants by climate and group 1 .. 8 (index group - 1); the
/// tool picks one of the first nine.
extern const uint8_t TOOL_DECOR_VARIANTS[TOOL_CLIMATE_COUNT][DECOR_GROUP_COUNT][DECOR_VARIANTS_PER_GROUP];
inline constexpr int DECOR_PICKED_VARIANTS = 9;
