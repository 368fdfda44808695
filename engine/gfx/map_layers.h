// The map-layer accessors: the leaf routines through which every read and
// write of one node's value in the landscape goes, over a published table of
// the fifteen byte layers.
#pragma once

#include <cstdint>

// Layer numbers of the landscape; the stored landscape and every accessor
// below use them.
enum class MapLayer : uint8_t {
    Height = 0,
    TerrainB = 1,
    TerrainA = 2,
    RoadMarks = 3,
    ObjectLow = 4,
    ObjectHigh = 5,
    FigureLow = 6,
    FigureHigh = 7,
    BuildQuality = 8,
    Ownership = 9,
    Marks = 10,
    Resources = 11,
    Shading = 12,
    Scratch = 13,
    Region = 14,
};

inline constexpr int MAP_LAYER_COUNT = 15;
inline constexpr int MAP_MAX_NODES = 65536;

// The published layer table. Width and height are 0 while no landscape is
// published; the bases then point at a small sink so that a stray accessor
// call reads and writes harmless bytes instead of following a null pointer.
struct MAP_LAYER_TABLE {
    uint16_t width = 0;
    uint16_t height = 0;
    uint8_t* base[MAP_LAYER_COUNT] = {};
};

extern MAP_LAYER_TABLE MAP_LAYERS;

/** Publishes a landscape's size and layer addresses for the accessors; a
 *  size of 0 publishes nothing (the table is cleared). */
void PublishMapLayers(uint16_t width, uint16_t height, uint8_t* const bases[MAP_LAYER_COUNT]);

/** Clears the published table (size 0, every base on the sink). */
void ClearMapLayers();

/** Address of a published layer's first byte. */
inline uint8_t* MapLayerBase(MapLayer layer) { return MAP_LAYERS.base[static_cast<int>(layer)]; }

/** Folds a signed 16-bit coordinate into 0 .. size - 1 by repeated adding or
 *  subtracting (no division); a size of 0 (nothing published) gives 0. */
inline int FoldMapCoordinate(int16_t value, uint16_t size)
{
    int v = value;
    const int n = size;
    // Nearly every read names a node of the map: one test lets it through
    // (a size of 0 never passes it).
    if (static_cast<unsigned>(v) < static_cast<unsigned>(n))
        return v;
    if (n == 0)
        return 0;
    while (v < 0)
        v += n;
    while (v >= n)
        v -= n;
    return v;
}

/** Node index of (x, y) after folding, computed in 16 bits as stored maps expect. */
inline uint16_t MapNodeIndex(int16_t x, int16_t y)
{
    const int fx = FoldMapCoordinate(x, MAP_LAYERS.width);
    const int fy = FoldMapCoordinate(y, MAP_LAYERS.height);
    return static_cast<uint16_t>(fy * MAP_LAYERS.width + fx);
}

inline uint8_t GetMapByte(MapLayer layer, int16_t x, int16_t y) { return MapLayerBase(layer)[MapNodeIndex(x, y)]; }
inline void SetMapByte(MapLayer layer, int16_t x, int16_t y, uint8_t v) { MapLayerBase(layer)[MapNodeIndex(x, y)] = v; }

inline uint16_t GetMapWord(MapLayer low, MapLayer high, int16_t x, int16_t y)
{
    const uint16_t i = MapNodeIndex(x, y);
    return static_cast<uint16_t>(MapLayerBase(high)[i] * 256 + MapLayerBase(low)[i]);
}

inline void SetMapWord(MapLayer low, MapLayer high, int16_t x, int16_t y, uint16_t v)
{
    const uint16_t i = MapNodeIndex(x, y);
    MapLayerBase(high)[i] = static_cast<uint8_t>(v >> 8);
    MapLayerBase(low)[i] = static_cast<uint8_t>(v);
}

/** Walks the rectangle of `width` x `height` nodes from (x, y) row by row,
 *  each row from its left end, calling visit(node_x, node_y, index) with the
 *  folded coordinates and the node index: the nodes and the order of a fold
 *  per node, but the start is folded once and each row only steps along,
 *  going back to column 0 at the seam. Visits nothing while no map is
 *  published. Every full-map or rectangle scan goes through it. */
template <class Visit>
void ForEachMapNode(int x, int y, int width, int height, Visit visit)
{
    const int map_width = MAP_LAYERS.width;
    const int map_height = MAP_LAYERS.height;
    if (map_width == 0 || map_height == 0)
        return;
    const int first_x = FoldMapCoordinate(static_cast<int16_t>(x), MAP_LAYERS.width);
    int node_y = FoldMapCoordinate(static_cast<int16_t>(y), MAP_LAYERS.height);
    for (int row = 0; row < height; ++row) {
        const uint32_t row_start = static_cast<uint32_t>(node_y) * static_cast<uint32_t>(map_width);
        int node_x = first_x;
        for (int column = 0; column < width; ++column) {
            visit(static_cast<int16_t>(node_x), static_cast<int16_t>(node_y), row_start + static_cast<uint32_t>(node_x));
            if (++node_x == map_width)
                node_x = 0;
        }
        if (++node_y == map_height)
            node_y = 0;
    }
}

/** Height byte (bits 0-6 height, bit 7 fight mark). */
inline uint8_t GetNodeHeight(int16_t x, int16_t y) { return GetMapByte(MapLayer::Height, x, y); }
inline void SetNodeHeight(int16_t x, int16_t y, uint8_t v) { SetMapByte(MapLayer::Height, x, y, v); }
/** Terrain byte of the node's first (downward) triangle. */
inline uint8_t GetTerrainA(int16_t x, int16_t y) { return GetMapByte(MapLayer::TerrainA, x, y); }
inline void SetTerrainA(int16_t x, int16_t y, uint8_t v) { SetMapByte(MapLayer::TerrainA, x, y, v); }
/** Terrain byte of the node's second (upward) triangle. */
inline uint8_t GetTerrainB(int16_t x, int16_t y) { return GetMapByte(MapLayer::TerrainB, x, y); }
inline void SetTerrainB(int16_t x, int16_t y, uint8_t v) { SetMapByte(MapLayer::TerrainB, x, y, v); }
/** 16-bit map-object code (layers 4 low, 5 high). */
inline uint16_t GetNodeObject(int16_t x, int16_t y) { return GetMapWord(MapLayer::ObjectLow, MapLayer::ObjectHigh, x, y); }
inline void SetNodeObject(int16_t x, int16_t y, uint16_t v) { SetMapWord(MapLayer::ObjectLow, MapLayer::ObjectHigh, x, y, v); }
/** Index of the first figure on the node (layers 6 low, 7 high). */
inline uint16_t GetNodeFigure(int16_t x, int16_t y) { return GetMapWord(MapLayer::FigureLow, MapLayer::FigureHigh, x, y); }
inline void SetNodeFigure(int16_t x, int16_t y, uint16_t v) { SetMapWord(MapLayer::FigureLow, MapLayer::FigureHigh, x, y, v); }
/** Road-marks byte; the road-mark code writes it through the landscape itself. */
inline uint8_t GetNodeRoadMarks(int16_t x, int16_t y) { return GetMapByte(MapLayer::RoadMarks, x, y); }
inline uint8_t GetBuildQuality(int16_t x, int16_t y) { return GetMapByte(MapLayer::BuildQuality, x, y); }
inline void SetBuildQuality(int16_t x, int16_t y, uint8_t v) { SetMapByte(MapLayer::BuildQuality, x, y, v); }
/** Owner (bits 0-2) and seen bits. */
inline uint8_t GetNodeOwnership(int16_t x, int16_t y) { return GetMapByte(MapLayer::Ownership, x, y); }
inline void SetNodeOwnership(int16_t x, int16_t y, uint8_t v) { SetMapByte(MapLayer::Ownership, x, y, v); }
/** Territory mark byte. */
inline uint8_t GetNodeMark(int16_t x, int16_t y) { return GetMapByte(MapLayer::Marks, x, y); }
inline void SetNodeMark(int16_t x, int16_t y, uint8_t v) { SetMapByte(MapLayer::Marks, x, y, v); }
inline uint8_t GetNodeResources(int16_t x, int16_t y) { return GetMapByte(MapLayer::Resources, x, y); }
inline void SetNodeResources(int16_t x, int16_t y, uint8_t v) { SetMapByte(MapLayer::Resources, x, y, v); }
inline uint8_t GetNodeShading(int16_t x, int16_t y) { return GetMapByte(MapLayer::Shading, x, y); }
inline void SetNodeShading(int16_t x, int16_t y, uint8_t v) { SetMapByte(MapLayer::Shading, x, y, v); }
/** Scratch byte of the grid searches. */
inline uint8_t GetNodeScratch(int16_t x, int16_t y) { return GetMapByte(MapLayer::Scratch, x, y); }
inline void SetNodeScratch(int16_t x, int16_t y, uint8_t v) { SetMapByte(MapLayer::Scratch, x, y, v); }
inline uint8_t GetNodeRegion(int16_t x, int16_t y) { return GetMapByte(MapLayer::Region, x, y); }
inline void SetNodeRegion(int16_t x, int16_t y, uint8_t v) { SetMapByte(MapLayer::Region, x, y, v); }
