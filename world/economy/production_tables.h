// The constant tables of production: which animation program a working
// building shows, which trees may be felled, and which figure carries each
// product out.
#pragma once

#include <cstdint>

#include "world/economy/building_types.h"

/** The work animation of a building type for the nation (0-3), -1 none or
 *  for another nation (the shared data header holds the programs' numbers). */
int16_t WorkAnimationOf(uint8_t nation, uint8_t type);

/** A grown tree of the species may be felled (the shared tree species). */
bool MayFellTreeSpecies(uint16_t species);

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
