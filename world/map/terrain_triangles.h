// Editing the terrain of the six triangles around a node, as the map
// editor's terrain tools and the world generator do it.
#pragma once

#include <array>
#include <cstdint>

/** Terrain types (or classes) of the six triangles around a node, in the
 *  triangle order of the terrain rules. */
using TRIANGLE_TYPES = std::array<uint8_t, 6>;

/** The six triangle types around (x, y), without their mark bits. */
TRIANGLE_TYPES ReadTriangleTypes(int x, int y);
/** Writes the six types back; each triangle keeps its mark bits 6 and 7. */
void WriteTriangleTypes(int x, int y, const TRIANGLE_TYPES& types);
/** The terrain class of each type. */
TRIANGLE_TYPES TriangleClasses(const TRIANGLE_TYPES& types);

/** All six triangles around (x, y) get the type; the build quality of the
 *  5 x 5 nodes around is recomputed and the map views refresh the node. */
void SetTrianglesAround(int x, int y, uint8_t type);
/** Like SetTrianglesAround, but triangles of the classes that a brush must
 *  not paint over (4, 11 and 12) keep their type, and no view is asked to
 *  refresh. */
void PaintTrianglesAround(int x, int y, uint8_t type);
