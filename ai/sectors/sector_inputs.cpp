// The map bytes of one sector, gathered row by row.
#include "ai/sectors/sector_inputs.h"

#include <cstring>

#include "engine/gfx/map_layers.h"

namespace {

// `count` bytes of a row of a layer at the folded columns: one copy where
// they do not cross the map's seam, else byte by byte.
template <int count>
void CopyRow(const uint8_t* line, const int* columns, bool inside, uint8_t* out)
{
    if (inside) {
        std::memcpy(out, line + columns[0], count);
        return;
    }
    for (int i = 0; i < count; ++i)
        out[i] = line[columns[i]];
}

}  // namespace

void SECTOR_INPUTS::Gather(int32_t column, int32_t row)
{
    const int width = MAP_LAYERS.width;
    const int height = MAP_LAYERS.height;
    const int x0 = column * side;
    const int y0 = row * side;
    // Four sectors are gathered every world step: the folding of columns
    // and rows is worked out once for all layers.
    int columns[terrain_columns];
    for (int i = 0; i < terrain_columns; ++i)
        columns[i] = FoldMapCoordinate(static_cast<int16_t>(x0 - 1 + i), static_cast<uint16_t>(width));
    const int* const sector_columns = columns + 1;
    const bool sector_inside = x0 >= 0 && x0 + side <= width;
    const bool terrain_inside = x0 >= 1 && x0 - 1 + terrain_columns <= width;
    size_t lines[terrain_rows];
    for (int j = 0; j < terrain_rows; ++j)
        lines[j] = static_cast<size_t>(FoldMapCoordinate(static_cast<int16_t>(y0 - 1 + j), static_cast<uint16_t>(height))) *
                   static_cast<size_t>(width);
    const size_t* const sector_lines = lines + 1;
    const uint8_t* const quality_layer = MapLayerBase(MapLayer::BuildQuality);
    const uint8_t* const resource_layer = MapLayerBase(MapLayer::Resources);
    const uint8_t* const object_low_layer = MapLayerBase(MapLayer::ObjectLow);
    const uint8_t* const object_high_layer = MapLayerBase(MapLayer::ObjectHigh);
    const uint8_t* const terrain_a_layer = MapLayerBase(MapLayer::TerrainA);
    const uint8_t* const terrain_b_layer = MapLayerBase(MapLayer::TerrainB);
    for (int j = 0; j < side; ++j) {
        const size_t line = sector_lines[j];
        CopyRow<side>(quality_layer + line, sector_columns, sector_inside, build_quality[j]);
        CopyRow<side>(resource_layer + line, sector_columns, sector_inside, resources[j]);
        CopyRow<side>(object_low_layer + line, sector_columns, sector_inside, object_low[j]);
        CopyRow<side>(object_high_layer + line, sector_columns, sector_inside, object_high[j]);
    }
    for (int j = 0; j < terrain_rows; ++j) {
        CopyRow<terrain_columns>(terrain_a_layer + lines[j], columns, terrain_inside, terrain_a[j]);
        CopyRow<terrain_columns>(terrain_b_layer + lines[j], columns, terrain_inside, terrain_b[j]);
    }
}

bool SECTOR_INPUTS::SameAs(const SECTOR_INPUTS& other) const
{
    return std::memcmp(this, &other, sizeof(SECTOR_INPUTS)) == 0;
}
