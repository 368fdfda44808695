// The rules that the world reads of the decorative objects; their drawing
// data belongs to the landscape painter.
#pragma once

#include <cstdint>

#include "world/map/map_object_type.h"

struct DECOR_OBJECT_RULES {
    uint16_t blocks_building;     // the node keeps quality 0 and every prohibition
    uint16_t removed_under_road;  // a road built across the node deletes it
};

extern const DECOR_OBJECT_RULES DECOR_OBJECT_TABLE[DECOR_OBJECT_COUNT];

/** Rules of a decorative object by number; numbers beyond the table block. */
const DECOR_OBJECT_RULES& DecorObjectRules(uint16_t number);
