// The terrain of one node: its two triangles, the soft strips where they
// meet other terrain, the road strips and knots, and the border markers.
#pragma once

#include <cstdint>

class CLIP;

inline constexpr int GATHERED_TRIANGLES = 16;

/// Triangles around a node, by their place in the gathered array.
namespace gathered {
inline constexpr int lower = 0;               ///< the node's own lower triangle
inline constexpr int right = 1;               ///< the node's own right triangle
inline constexpr int lower_of_upper_right = 4;
inline constexpr int lower_of_right = 8;
inline constexpr int right_of_lower_left = 11;
inline constexpr int right_of_left = 15;
}  // namespace gathered

/// What every node of one paint shares.
struct NODE_PAINT_SETUP {
    const uint8_t* texture_page;
    const uint8_t* shading_tables;
    int border_climate;   ///< column of the border tables
    bool roads;           ///< the layer word and the geometry show roads
    bool show_everything;
    bool borders;         ///< the territory border markers
    uint8_t viewer;
    int node_width;
    int half_width;
    int row_height;
    int height_unit;
};

/// The 16 triangles around a node: terrain types (fallback for unknown
/// ones) and their classes.
struct GATHERED_TERRAIN {
    uint8_t types[GATHERED_TRIANGLES];
    uint8_t classes[GATHERED_TRIANGLES];
};

/** Reads the terrain of the triangles around (x, y), wrapping at the seams:
 *  0 lower and 1 right of the node, 2-3 of the upper left neighbour, 4-5 of
 *  the upper right, 6 lower of the node right of that, 7-8 of the right
 *  neighbour, 9-10 of the lower right, 11-12 of the lower left, 13 right of
 *  the node left of that, 14-15 of the left neighbour. */
void GatherTriangleTerrain(int x, int y, GATHERED_TERRAIN& out);

/** The neighbour triangle's type when a strip is drawn between the two,
 *  else 255: none between equal types or classes whose rule says so. */
uint8_t EdgeTerrain(const GATHERED_TERRAIN& terrain, int own, int neighbour, int border_climate);

/** Paints node (x, y) with its cell at (cell x, cell y) of the target. */
void PaintNodeTriangles(const NODE_PAINT_SETUP& setup, int x, int y, CLIP& target, int32_t cell_x, int32_t cell_y);
