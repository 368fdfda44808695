// Node properties and edge tests over the terrain table.
#include "world/map/terrain_rules.h"

#include <array>
#include <cstddef>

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

// The two property masks of each terrain type, so a terrain byte reaches
// them in one read instead of through its class.
struct TERRAIN_MASKS {
    uint32_t any;
    uint32_t all;
};
using TERRAIN_MASK_TABLE = std::array<TERRAIN_MASKS, TERRAIN_TYPE_MASK + 1>;

TERRAIN_MASK_TABLE MakeTerrainMasks()
{
    TERRAIN_MASK_TABLE table{};
    for (size_t type = 0; type < table.size(); ++type) {
        const TERRAIN_CLASS& c = TERRAIN_CLASSES[TERRAIN_TYPE_CLASS[type]];
        table[type] = TERRAIN_MASKS{c.any_mask, c.all_mask};
    }
    return table;
}

// The class tables are constants, filled before any table made at start-up.
const TERRAIN_MASK_TABLE TERRAIN_BYTE_MASKS = MakeTerrainMasks();

// Whether each terrain type can be walked or sailed, one bit each.
constexpr uint8_t WALKABLE_BIT = 1;
constexpr uint8_t NAVIGABLE_BIT = 2;
using TERRAIN_EDGE_TABLE = std::array<uint8_t, TERRAIN_TYPE_MASK + 1>;

TERRAIN_EDGE_TABLE MakeTerrainEdgeBits()
{
    TERRAIN_EDGE_TABLE table{};
    for (size_t type = 0; type < table.size(); ++type) {
        const TERRAIN_CLASS& c = TERRAIN_CLASSES[TERRAIN_TYPE_CLASS[type]];
        table[type] = static_cast<uint8_t>((c.walkable != 0 ? WALKABLE_BIT : 0) | (c.navigable != 0 ? NAVIGABLE_BIT : 0));
    }
    return table;
}

const TERRAIN_EDGE_TABLE TERRAIN_EDGE_BITS = MakeTerrainEdgeBits();

// The terrain bytes of the six triangles around an in-map node, in triangle
// order. The hottest reads of the map rules (the computer players' sector
// refresh and the animals ask hundreds of times a step): the rows and
// columns of the three neighbours that own triangles are found once by
// wrapping one step.
struct NODE_TRIANGLES {
    uint8_t terrain[DIRECTION_COUNT];
};

inline NODE_TRIANGLES TrianglesAround(MAP_NODE p)
{
    const int width = MAP_LAYERS.width;
    const int west = (p.x == 0 ? width : p.x) - 1;
    const int east = p.x + 1 == width ? 0 : p.x + 1;
    const int north = (p.y == 0 ? MAP_LAYERS.height : p.y) - 1;
    // On odd rows the north-east neighbour lies one column east and the
    // north-west one in the node's own column; on even rows one west. Odd
    // and even rows come in no order the processor could foresee, so the
    // columns are chosen by a mask rather than a branch.
    const int odd_mask = -(p.y & 1);
    const size_t row = static_cast<size_t>(p.y) * static_cast<size_t>(width);
    const size_t north_row = static_cast<size_t>(north) * static_cast<size_t>(width);
    const size_t ne = north_row + static_cast<size_t>(p.x + ((east - p.x) & odd_mask));
    const size_t nw = north_row + static_cast<size_t>(west + ((p.x - west) & odd_mask));
    const size_t own = row + static_cast<size_t>(p.x);
    const uint8_t* a = MapLayerBase(MapLayer::TerrainA);
    const uint8_t* b = MapLayerBase(MapLayer::TerrainB);
    return NODE_TRIANGLES{{b[ne], a[own], b[own], a[row + static_cast<size_t>(west)], b[nw], a[nw]}};
}

// Bit d set for each edge d whose triangles d and d + 1 (mod 6), the two
// beside it, have the edge bit: either of them, or both.
uint8_t EdgesWith(const NODE_TRIANGLES& around, uint8_t bit, bool both)
{
    unsigned triangles = 0;
    for (int i = 0; i < DIRECTION_COUNT; ++i) {
        if ((TERRAIN_EDGE_BITS[around.terrain[i] & TERRAIN_TYPE_MASK] & bit) != 0)
            triangles |= 1u << i;
    }
    const unsigned next = (triangles >> 1) | ((triangles & 1) << (DIRECTION_COUNT - 1));
    return static_cast<uint8_t>(both ? triangles & next : triangles | next);
}

const TERRAIN_CLASS& TriangleClass(MAP_NODE node, int i)
{
    return TERRAIN_CLASSES[TerrainClassOf(GetTriangleByte(node, i))];
}

}  // namespace

uint8_t GetTriangleByte(MAP_NODE node, int i)
{
    // The node and its neighbour are in the map already: no folding.
    return NodeByte(TRIANGLE_PLACES[i].layer, TriangleOwner(node, i));
}

void SetTriangleByte(MAP_NODE node, int i, uint8_t value)
{
    const MAP_NODE owner = TriangleOwner(node, i);
    SetMapByte(TRIANGLE_PLACES[i].layer, owner.x, owner.y, value);
}

uint32_t GetNodeTerrainProps(int x, int y) { return NodeTerrainProps(FoldNode(x, y)); }

uint32_t NodeTerrainProps(MAP_NODE node)
{
    const NODE_TRIANGLES around = TrianglesAround(node);
    const auto masks = [&around](int i) -> const TERRAIN_MASKS& {
        return TERRAIN_BYTE_MASKS[around.terrain[i] & TERRAIN_TYPE_MASK];
    };
    const TERRAIN_MASKS& t0 = masks(0);
    const TERRAIN_MASKS& t1 = masks(1);
    const TERRAIN_MASKS& t2 = masks(2);
    const TERRAIN_MASKS& t3 = masks(3);
    const TERRAIN_MASKS& t4 = masks(4);
    const TERRAIN_MASKS& t5 = masks(5);
    const uint32_t any = t0.any | t1.any | t2.any | t3.any | t4.any | t5.any;
    const uint32_t all = t0.all & t1.all & t2.all & t3.all & t4.all & t5.all;
    return any | all;
}

uint8_t WalkableEdges(MAP_NODE node) { return EdgesWith(TrianglesAround(node), WALKABLE_BIT, false); }

uint8_t NavigableEdges(MAP_NODE node) { return EdgesWith(TrianglesAround(node), NAVIGABLE_BIT, true); }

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
