// Node properties and edge tests over the terrain table.
#include "world/map/terrain_rules.h"

#include "world/map/terrain_table.h"

namespace {

struct TRIANGLE_PLACE {
    int neighbour;  // direction of the node that owns the triangle, or -1 for the node itself
    MapLayer layer;
};

// Triangle i around a node: 0 B of the north-east neighbour, 1 A of the
// node, 2 B of the node, 3 A of the west neighbour, 4 B and 5 A of the
// north-west neighbour.
constexpr TRIANGLE_PLACE TRIANGLE_PLACES[6] = {
    {DIR_NORTH_EAST, MapLayer::TerrainB}, {-1, MapLayer::TerrainA},
    {-1, MapLayer::TerrainB},             {DIR_WEST, MapLayer::TerrainA},
    {DIR_NORTH_WEST, MapLayer::TerrainB}, {DIR_NORTH_WEST, MapLayer::TerrainA},
};

MAP_NODE TriangleOwner(MAP_NODE node, int i)
{
    const int d = TRIANGLE_PLACES[i].neighbour;
    return d < 0 ? node : NeighbourNode(node, d);
}

const TERRAIN_CLASS& TriangleClass(MAP_NODE node, int i)
{
    return TERRAIN_CLASSES[TerrainClassOf(GetTriangleByte(node, i))];
}

}  // namespace

uint8_t GetTriangleByte(MAP_NODE node, int i)
{
    const MAP_NODE owner = TriangleOwner(node, i);
    return GetMapByte(TRIANGLE_PLACES[i].layer, owner.x, owner.y);
}

void SetTriangleByte(MAP_NODE node, int i, uint8_t value)
{
    const MAP_NODE owner = TriangleOwner(node, i);
    SetMapByte(TRIANGLE_PLACES[i].layer, owner.x, owner.y, value);
}

uint32_t GetNodeTerrainProps(int x, int y)
{
    // The hottest query of the map rules: the three neighbours that own
    // triangles are found once, not per triangle.
    const MAP_NODE p = FoldNode(x, y);
    const MAP_NODE ne = NeighbourNode(p, DIR_NORTH_EAST);
    const MAP_NODE w = NeighbourNode(p, DIR_WEST);
    const MAP_NODE nw = NeighbourNode(p, DIR_NORTH_WEST);
    constexpr MapLayer A = MapLayer::TerrainA;
    constexpr MapLayer B = MapLayer::TerrainB;
    const uint8_t bytes[6] = {NodeByte(B, ne), NodeByte(A, p), NodeByte(B, p),
                              NodeByte(A, w),  NodeByte(B, nw), NodeByte(A, nw)};
    uint32_t any = 0;
    uint32_t all = 0xFFFFFFFFu;
    for (uint8_t b : bytes) {
        const TERRAIN_CLASS& c = TERRAIN_CLASSES[TerrainClassOf(b)];
        any |= c.any_mask;
        all &= c.all_mask;
    }
    return any | all;
}

bool IsEdgeWalkable(int x, int y, int d)
{
    if (d < 0 || d > 5)
        return false;
    const MAP_NODE node = FoldNode(x, y);
    return TriangleClass(node, d).walkable || TriangleClass(node, (d + 1) % 6).walkable;
}

bool IsEdgeLand(int x, int y, int d)
{
    if (d < 0 || d > 5)
        return false;
    const MAP_NODE node = FoldNode(x, y);
    return TriangleClass(node, d).connects_land || TriangleClass(node, (d + 1) % 6).connects_land;
}

bool IsEdgeNavigable(int x, int y, int d)
{
    if (d < 0 || d > 5)
        return false;
    const MAP_NODE node = FoldNode(x, y);
    return TriangleClass(node, d).navigable && TriangleClass(node, (d + 1) % 6).navigable;
}

bool IsNodeAtNavigableWater(int x, int y)
{
    for (int d = 0; d < DIRECTION_COUNT; ++d) {
        if (IsEdgeNavigable(x, y, d))
            return true;
    }
    return false;
}

bool FindWalkableTriangle(int x, int y, int* first_triangle)
{
    const MAP_NODE node = FoldNode(x, y);
    for (int i = 0; i < 6; ++i) {
        if (TriangleClass(node, i).walkable) {
            if (first_triangle)
                *first_triangle = i;
            return true;
        }
    }
    if (first_triangle)
        *first_triangle = 6;
    return false;
}
