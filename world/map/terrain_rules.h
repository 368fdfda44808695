// Terrain rules read from the six triangles around a node: node property
// bits and the edge tests for walking, land connection and sailing.
#pragma once

#include <cstdint>

#include "world/map/map_node.h"

/** Terrain byte of triangle i (0 .. 5) around an in-map node; triangle i
 *  lies between directions (i + 5) mod 6 and i. */
uint8_t GetTriangleByte(MAP_NODE node, int i);
/** Writes triangle i's terrain byte around an in-map node. */
void SetTriangleByte(MAP_NODE node, int i, uint8_t value);

/** OR of the six triangles' any-masks with the AND of their all-masks. */
uint32_t GetNodeTerrainProps(int x, int y);
/** GetNodeTerrainProps of an in-map node (no folding). */
uint32_t NodeTerrainProps(MAP_NODE node);
/** Bit d (0 .. 5) set when IsEdgeWalkable holds for the in-map node's edge
 *  in direction d: all six edges from one read of the triangles. */
uint8_t WalkableEdges(MAP_NODE node);
/** Bit d set when IsEdgeNavigable holds for the edge in direction d. */
uint8_t NavigableEdges(MAP_NODE node);

/** Either triangle beside the edge from (x, y) in direction d is walkable. */
bool IsEdgeWalkable(int x, int y, int d);
/** Either triangle beside the edge connects land (the region fill's test). */
bool IsEdgeLand(int x, int y, int d);
/** Both triangles beside the edge are navigable. */
bool IsEdgeNavigable(int x, int y, int d);
/** Some edge of the node is navigable. */
bool IsNodeAtNavigableWater(int x, int y);
/** True, with the first walkable triangle's number, when any of the six
 *  triangles is walkable; false with 6 otherwise. */
bool FindWalkableTriangle(int x, int y, int* first_triangle);
