// Terrain editing of the triangles around a node.
#include "world/map/terrain_triangles.h"

#include "world/map/build_quality.h"
#include "world/map/map_node.h"
#include "world/map/terrain_rules.h"
#include "world/map/terrain_table.h"
#include "world/map/terrain_type.h"
#include "world/hooks/ui_hooks.h"

namespace {

// Edits the six triangles around a node by reading their types into an array, changing it and
// writing it back under the mark bits. The set and paint edits then recompute build quality, which
// must follow the write because it depends on the new terrain; only the set edit goes on to notify
// the view.
constexpr int EDIT_RADIUS = 2;  // build quality depends on two rings around a node

// Takes a class, not a type: class 11 alone covers types 16 and 20 to 22.
bool KeepsItsType(uint8_t terrain_class)
{
    return terrain_class == 4 || terrain_class == 11 || terrain_class == 12;
}

// For x = 0 the rectangle starts at -2 and is 5 wide, so it reaches across the map seam.
void UpdateQualityAroundEdit(int x, int y)
{
    UpdateBuildQualityRect(x - EDIT_RADIUS, y - EDIT_RADIUS, 2 * EDIT_RADIUS + 1, 2 * EDIT_RADIUS + 1);
}

}  // namespace

TRIANGLE_TYPES ReadTriangleTypes(int x, int y)
{
    const MAP_NODE node = FoldNode(x, y);
    TRIANGLE_TYPES types{};
    for (int i = 0; i < 6; ++i)
        types[i] = GetTriangleByte(node, i) & TERRAIN_TYPE_MASK;
    return types;
}

void WriteTriangleTypes(int x, int y, const TRIANGLE_TYPES& types)
{
    const MAP_NODE node = FoldNode(x, y);
    for (int i = 0; i < 6; ++i) {
        // Only the low six bits are replaced: 0x45 given type 2 becomes 0x42.
        const uint8_t marks = GetTriangleByte(node, i) & static_cast<uint8_t>(~TERRAIN_TYPE_MASK);
        SetTriangleByte(node, i, static_cast<uint8_t>(marks | (types[i] & TERRAIN_TYPE_MASK)));
    }
}

TRIANGLE_TYPES TriangleClasses(const TRIANGLE_TYPES& types)
{
    TRIANGLE_TYPES classes{};
    for (int i = 0; i < 6; ++i)
        classes[i] = TerrainClassOf(types[i]);
    return classes;
}

void SetTrianglesAround(int x, int y, uint8_t type)
{
    TRIANGLE_TYPES types{};
    types.fill(type);
    WriteTriangleTypes(x, y, types);
    UpdateQualityAroundEdit(x, y);
    // The view hook gets in-map coordinates, even when the caller passed a node beyond the edge.
    const MAP_NODE node = FoldNode(x, y);
    WORLD_UI.refresh_node(node.x, node.y);
}

void PaintTrianglesAround(int x, int y, uint8_t type)
{
    TRIANGLE_TYPES types = ReadTriangleTypes(x, y);
    const TRIANGLE_TYPES classes = TriangleClasses(types);
    for (int i = 0; i < 6; ++i) {
        if (!KeepsItsType(classes[i]))
            types[i] = type;
    }
    WriteTriangleTypes(x, y, types);
    UpdateQualityAroundEdit(x, y);
}
