// The published layer table behind the map-layer accessors.
#include "engine/gfx/map_layers.h"

namespace {

// Two bytes per layer so that the 16-bit accessors stay inside it as well.
uint8_t unpublished_sink[MAP_LAYER_COUNT][2];

constexpr MAP_LAYER_TABLE SinkTable()
{
    MAP_LAYER_TABLE table;
    for (int i = 0; i < MAP_LAYER_COUNT; ++i)
        table.base[i] = unpublished_sink[i];
    return table;
}

}  // namespace

constinit MAP_LAYER_TABLE MAP_LAYERS = SinkTable();

void PublishMapLayers(uint16_t width, uint16_t height, uint8_t* const bases[MAP_LAYER_COUNT])
{
    // An empty grid has no node to reach; keep the harmless sink instead.
    if (width == 0 || height == 0) {
        ClearMapLayers();
        return;
    }
    MAP_LAYERS.width = width;
    MAP_LAYERS.height = height;
    for (int i = 0; i < MAP_LAYER_COUNT; ++i)
        MAP_LAYERS.base[i] = bases[i] ? bases[i] : unpublished_sink[i];
}

void ClearMapLayers()
{
    MAP_LAYERS = SinkTable();
}
