// Heights and terrain of a new world.
#include "mapedit/world/new_world_terrain.h"

#include "engine/gfx/map_layers.h"

namespace {

constexpr uint8_t HEIGHT_KEEP = 0x80;
constexpr uint8_t TERRAIN_KEEP = 0xC0;

// Replaces the low six bits of both triangles: 0x48 painted with water, 5, becomes 0x45. The
// terrain must be below 0x40, or it would set the two bits that are kept.
void SetBothTriangles(uint32_t index, uint8_t terrain)
{
    for (MapLayer layer : {MapLayer::TerrainB, MapLayer::TerrainA}) {
        uint8_t& byte = MapLayerBase(layer)[index];
        byte = static_cast<uint8_t>((byte & TERRAIN_KEEP) | terrain);
    }
}

// One node, its coordinates folded into the map (x = width is column 0).
void SetBothTriangles(int x, int y, uint8_t terrain)
{
    SetBothTriangles(MapNodeIndex(static_cast<int16_t>(x), static_cast<int16_t>(y)), terrain);
}

}  // namespace

std::unique_ptr<BYTEMAP> CreateScratchByteMap()
{
    return std::make_unique<BYTEMAP>(MAP_LAYERS.width, MAP_LAYERS.height);
}

void SetAllHeights(uint8_t height, uint8_t terrain)
{
    FillHeights(height);
    FillTerrainWithWaterBorder(terrain);
}

// The height must not exceed 0x7F, since it is combined with the kept bit 7: 0x8A filled with 12
// becomes 0x8C.
void FillHeights(uint8_t height)
{
    uint8_t* heights = MapLayerBase(MapLayer::Height);
    const uint32_t nodes = static_cast<uint32_t>(MAP_LAYERS.width) * MAP_LAYERS.height;
    for (uint32_t i = 0; i < nodes; ++i)
        heights[i] = static_cast<uint8_t>((heights[i] & HEIGHT_KEEP) | height);
}

void FillTerrainWithWaterBorder(uint8_t terrain)
{
    const int width = MAP_LAYERS.width;
    const int height = MAP_LAYERS.height;
    for (int x = 0; x < width; ++x) {
        for (int k = 0; k < WATER_BAND; ++k) {
            SetBothTriangles(x, k, TERRAIN_WATER);
            // For k = 0 this is row height, which folds back to row 0. The far edge thus gets one
            // row less than k counts.
            SetBothTriangles(x, height - k, TERRAIN_WATER);
        }
    }
    for (int y = 0; y < height; ++y) {
        for (int k = 0; k < WATER_BAND; ++k) {
            SetBothTriangles(k, y, TERRAIN_WATER);
            SetBothTriangles(width - k, y, TERRAIN_WATER);
        }
    }
    // This has to follow the water, because it covers part of it. On a 32 by 32 map it fills
    // columns 5 to 27 and rows 4 to 27.
    FillTerrainRect(WATER_BAND, WATER_BAND - 1, width - 2 * WATER_BAND + 1, height - 2 * (WATER_BAND - 1), terrain);
}

void FillTerrainRect(int x, int y, int width, int height, uint8_t terrain)
{
    ForEachMapNode(x, y, width, height, [terrain](int16_t, int16_t, uint32_t index) { SetBothTriangles(index, terrain); });
}
