// A node of the published landscape as a bare coordinate pair, with the
// neighbour step folded into the published map size.
#pragma once

#include <cstdint>

#include "engine/gfx/map_layers.h"
#include "world/map/map_pos.h"

struct MAP_NODE {
    int16_t x;
    int16_t y;

    friend bool operator==(const MAP_NODE&, const MAP_NODE&) = default;
};

/** (x, y) folded into the published map. */
inline MAP_NODE FoldNode(int x, int y)
{
    return MAP_NODE{static_cast<int16_t>(FoldMapCoordinate(static_cast<int16_t>(x), MAP_LAYERS.width)),
                    static_cast<int16_t>(FoldMapCoordinate(static_cast<int16_t>(y), MAP_LAYERS.height))};
}

/** Node index of an in-map node; no folding, as the node is in the map. */
inline uint32_t NodeIndex(MAP_NODE n)
{
    return static_cast<uint32_t>(n.y) * MAP_LAYERS.width + static_cast<uint32_t>(n.x);
}

/** A layer's byte at an in-map node (no folding). */
inline uint8_t NodeByte(MapLayer layer, MAP_NODE n) { return MapLayerBase(layer)[NodeIndex(n)]; }

/** The map-object code at an in-map node (no folding). */
inline uint16_t NodeObject(MAP_NODE n)
{
    const uint32_t i = NodeIndex(n);
    return static_cast<uint16_t>(MapLayerBase(MapLayer::ObjectHigh)[i] * 256 + MapLayerBase(MapLayer::ObjectLow)[i]);
}

/** The index of the first figure at an in-map node (no folding). */
inline uint16_t NodeFigure(MAP_NODE n)
{
    const uint32_t i = NodeIndex(n);
    return static_cast<uint16_t>(MapLayerBase(MapLayer::FigureHigh)[i] * 256 + MapLayerBase(MapLayer::FigureLow)[i]);
}

/** The neighbour of a node in direction d (0 .. 5) on a map of the given
 *  size, folded into it. Floods pass the size they hold in locals. */
inline MAP_NODE NeighbourNodeIn(MAP_NODE n, int d, int width, int height)
{
    int nx = n.x + map_pos_detail::STEP_DX[n.y & 1][d];
    int ny = n.y + map_pos_detail::STEP_DY[d];
    if (nx >= width)
        nx -= width;
    else if (nx < 0)
        nx += width;
    if (ny >= height)
        ny -= height;
    else if (ny < 0)
        ny += height;
    return MAP_NODE{static_cast<int16_t>(nx), static_cast<int16_t>(ny)};
}

/** The neighbour of an in-map node in direction d (0 .. 5), in the map. */
inline MAP_NODE NeighbourNode(MAP_NODE n, int d) { return NeighbourNodeIn(n, d, MAP_LAYERS.width, MAP_LAYERS.height); }

/** The six neighbours of an in-map node, by direction. */
struct NODE_NEIGHBOURS {
    MAP_NODE node[DIRECTION_COUNT];
};

/** NeighbourNode of every direction, the columns and rows beside the node
 *  wrapped once for all six. */
inline NODE_NEIGHBOURS NeighboursOf(MAP_NODE n)
{
    const int16_t west = static_cast<int16_t>((n.x == 0 ? MAP_LAYERS.width : n.x) - 1);
    const int16_t east = static_cast<int16_t>(n.x + 1 == MAP_LAYERS.width ? 0 : n.x + 1);
    const int16_t north = static_cast<int16_t>((n.y == 0 ? MAP_LAYERS.height : n.y) - 1);
    const int16_t south = static_cast<int16_t>(n.y + 1 == MAP_LAYERS.height ? 0 : n.y + 1);
    // Rows above and below an odd row reach one column further east.
    const bool odd = (n.y & 1) != 0;
    const int16_t east_of_row = odd ? east : n.x;
    const int16_t west_of_row = odd ? n.x : west;
    NODE_NEIGHBOURS around{};
    around.node[DIR_EAST] = MAP_NODE{east, n.y};
    around.node[DIR_SOUTH_EAST] = MAP_NODE{east_of_row, south};
    around.node[DIR_SOUTH_WEST] = MAP_NODE{west_of_row, south};
    around.node[DIR_WEST] = MAP_NODE{west, n.y};
    around.node[DIR_NORTH_WEST] = MAP_NODE{west_of_row, north};
    around.node[DIR_NORTH_EAST] = MAP_NODE{east_of_row, north};
    return around;
}

/** Ring walk over the published map: radius steps north-west, then radius
 *  steps in each direction 0 to 5, calling visit(node) before each step.
 *  Stops when visit returns false; returns whether the walk ran to its end. */
template <class Visit>
bool WalkRingNodes(MAP_NODE centre, int radius, Visit visit)
{
    MAP_NODE n = centre;
    for (int i = 0; i < radius; ++i)
        n = NeighbourNode(n, DIR_NORTH_WEST);
    for (int d = 0; d < DIRECTION_COUNT; ++d) {
        for (int i = 0; i < radius; ++i) {
            if (!visit(n))
                return false;
            n = NeighbourNode(n, d);
        }
    }
    return true;
}

/** A MAPPOS on the published map at the node. */
inline MAPPOS PosOnMap(MAP_NODE n) { return MAPPOS(n.x, n.y, MAP_LAYERS.width, MAP_LAYERS.height); }
