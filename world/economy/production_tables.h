// The constant tables of production: which animation program a working
// building shows, and which figure carries each product out.
#pragma once

#include <cstdint>

#include "world/economy/building_types.h"

/** The work animation of each building type for the first nation, -1 none
 *  (the other nations' programs come with their figures). */
extern const int16_t WORK_ANIMATIONS[building_type::count];

/** The job row of the bearer that carries a product out, by building type;
 *  0 for the types that carry out by what they made (13 and 14) and for
 *  those that make nothing to carry. */
extern const uint8_t CARRY_OUT_CODES[building_type::count];
/** The bearers of the tool maker (type 13), by tool ware 16-27. */
extern const uint8_t TOOL_BEARER_CODES[12];
/** The bearers of the armourer (type 14), by ware 28-29. */
extern const uint8_t ARMS_BEARER_CODES[2];

/** The bearer's job row for a product of the building type. */
uint8_t CarryOutCode(uint8_t type, uint8_t ware);
