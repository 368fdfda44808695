// Clearing owner and influence over the whole published map.
#include "world/territory/territory_init.h"

#include <cstdint>

#include "engine/gfx/map_layers.h"
#include "world/territory/node_territory.h"

// Gives the whole published map to nobody with influence 0, masking each byte so that its other
// bits survive: an owner byte of 0x1A becomes 0x1F.
void InitTerritory()
{
    const int nodes = MAP_LAYERS.width * MAP_LAYERS.height;
    uint8_t* owners = MapLayerBase(MapLayer::Ownership);
    uint8_t* marks = MapLayerBase(MapLayer::Marks);
    for (int i = 0; i < nodes; ++i) {
        owners[i] = static_cast<uint8_t>((owners[i] & ~territory::owner_bits) | territory::nobody);
        marks[i] = static_cast<uint8_t>(marks[i] & ~territory::influence_bits);
    }
}
