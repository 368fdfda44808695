// The constant terrain tables: the class of each terrain type and the
// property masks and movement rules of each class.
#pragma once

#include <cstdint>

#include "world/map/terrain_type.h"

struct TERRAIN_CLASS {
    uint32_t any_mask;      // ORed into the node properties when one triangle has the class
    uint32_t all_mask;      // ANDed over the six triangles
    uint16_t walkable;
    uint16_t navigable;
    uint16_t connects_land;  // used by the region fill
};

// Class of every possible type value (the low 6 bits of a terrain byte);
// values beyond the 23 terrain types map to TERRAIN_CLASS_UNKNOWN.
extern const uint8_t TERRAIN_TYPE_CLASS[64];
extern const TERRAIN_CLASS TERRAIN_CLASSES[TERRAIN_CLASS_COUNT];

/** Class of a triangle's terrain byte. */
inline uint8_t TerrainClassOf(uint8_t terrain_byte) { return TERRAIN_TYPE_CLASS[terrain_byte & TERRAIN_TYPE_MASK]; }
