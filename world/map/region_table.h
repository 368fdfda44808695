// The regions of the map: connected areas of passable land and of open
// water, with the id of each node in landscape layer 14 and a table of 250
// records that describe them.
#pragma once

#include <cstdint>

#include "world/map/region_type.h"

extern REGION_RECORD REGION_TABLE[REGION_COUNT];

/** Sets every record to zero. */
void ClearRegionTable();

/** Assigns every node its region and fills the table, scanning row by row.
 *  A map with more regions than the table holds gets REGION_NONE on the
 *  nodes of every region beyond the 250th; the result is then false. */
bool BuildRegionTable();

/** Fills the region that contains (x, y) with the id, breadth-first, and
 *  records it; returns the next free id. A node that is neither water nor
 *  land gets REGION_NONE and the id comes back unchanged. An id beyond the
 *  table marks the whole area REGION_NONE and records nothing. */
uint8_t FloodFillRegion(int x, int y, uint8_t id);

/** A stored table that readers may trust: kinds 0 .. 2 and the seed of every
 *  used record inside a map of the given size. */
bool IsRegionTableValid(const REGION_RECORD* table, uint16_t width, uint16_t height);
