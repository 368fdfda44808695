// Splitting a road where a new flag is set on one of its inner nodes.
#pragma once

#include <cstdint>

class WORLD;

/** Replaces road r (with two end flags) by two roads that meet at flag f on
 *  its inner node (x, y): wares between the old ends head for f, carriers
 *  and road walkers move to the half they stand on, and the carrier
 *  requests are handed over so that each half ends with one carrier or one
 *  request. The caller makes sure the road table has room for the second
 *  half. */
void SplitRoadAtFlag(WORLD& world, uint16_t road, uint16_t flag, uint16_t x, uint16_t y);
