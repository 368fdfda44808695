// Painting terrain types onto the triangles that touch a node.
#pragma once

#include <cstdint>

#include "world/map/terrain_triangles.h"

/// An entry of this value leaves its triangle as it is.
inline constexpr uint8_t TRIANGLE_UNCHANGED = 255;

/** Sets the six triangles around the node, in the terrain rules' triangle
 *  order (triangle i between directions i - 1 and i); each keeps its mark
 *  bits, and entries of TRIANGLE_UNCHANGED are skipped. */
void SetTrianglesAroundNode(int x, int y, const TRIANGLE_TYPES& types);
/** The two triangles between the node and its upper neighbours. */
void PaintTerrainSmall(int x, int y, uint8_t type);
/** All six triangles around the node. */
void PaintTerrainAround(int x, int y, uint8_t type);
