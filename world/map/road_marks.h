// Road marks in the landscape: the road type of every edge, kept in step
// with the road records, with build quality and the views refreshed around
// every changed edge.
#pragma once

#include <cstddef>
#include <cstdint>

#include "world/map/map_node.h"
#include "world/map/map_pos.h"

/** Marks the edge from the position in direction d with road type t and
 *  leaves the position on the neighbour. Any d outside 0 .. 5 changes
 *  nothing. */
void MarkRoadStep(MAPPOS& position, int d, uint8_t type);
/** Marks the edges between consecutive nodes of a path; a pair of nodes
 *  that are no neighbours is skipped, the walk going on from the second. */
void MarkRoadPath(const MAP_NODE* nodes, size_t count, uint8_t type);
/** Marks every edge of a road in use with type t (0 clears). */
void MarkRoad(uint16_t road, uint8_t type);
/** Marks a road with its own type. */
void MarkRoadInLandscape(uint16_t road);
/** Clears a road's marks. */
void ClearRoadMarks(uint16_t road);
/** The step from a building's node to its flag, marked as a road of type 1. */
void MarkBuildingDoorStep(int x, int y);
void ClearBuildingDoorStep(int x, int y);
/** Asks every map view to redraw everything, unless redraws are suspended. */
void RequestFullRedraw();
