// The map bytes of one sector, gathered row by row.
#include "ai/sectors/sector_inputs.h"

#include <cstring>

#include "engine/gfx/map_layers.h"

void SECTOR_INPUTS::Gather(int32_t column, int32_t row)
{
    const int width = MAP_LAYERS.width;
    const int height = MAP_LAYERS.height;
    const int x0 = column * side;
    const int y0 = row * side;
    // A sector lies inside the map: only its terrain border wraps.
    for (int j = 0; j < side; ++j) {
        const size_t start = static_cast<size_t>(y0 + j) * static_cast<size_t>(width) + static_cast<size_t>(x0);
        std::memcpy(build_quality[j], MapLayerBase(MapLayer::BuildQuality) + start, side);
        std::memcpy(resources[j], MapLayerBase(MapLayer::Resources) + start, side);
        std::memcpy(object_low[j], MapLayerBase(MapLayer::ObjectLow) + start, side);
        std::memcpy(object_high[j], MapLayerBase(MapLayer::ObjectHigh) + start, side);
    }
    int columns[terrain_columns];
    for (int i = 0; i < terrain_columns; ++i)
        columns[i] = FoldMapCoordinate(static_cast<int16_t>(x0 - 1 + i), width);
    const uint8_t* const a = MapLayerBase(MapLayer::TerrainA);
    const uint8_t* const b = MapLayerBase(MapLayer::TerrainB);
    const bool inside = x0 >= 1 && x0 - 1 + terrain_columns <= width;
    for (int j = 0; j < terrain_rows; ++j) {
        const size_t start =
            static_cast<size_t>(FoldMapCoordinate(static_cast<int16_t>(y0 - 1 + j), height)) * static_cast<size_t>(width);
        if (inside) {
            std::memcpy(terrain_a[j], a + start + static_cast<size_t>(x0 - 1), terrain_columns);
            std::memcpy(terrain_b[j], b + start + static_cast<size_t>(x0 - 1), terrain_columns);
            continue;
        }
        for (int i = 0; i < terrain_columns; ++i) {
            terrain_a[j][i] = a[start + static_cast<size_t>(columns[i])];
            terrain_b[j][i] = b[start + static_cast<size_t>(columns[i])];
        }
    }
}

bool SECTOR_INPUTS::SameAs(const SECTOR_INPUTS& other) const
{
    return std::memcmp(this, &other, sizeof(SECTOR_INPUTS)) == 0;
}
