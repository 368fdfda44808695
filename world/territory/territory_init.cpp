// Clearing owner and influence over the whole published map.
#include "world/territory/territory_init.h"

#include <cstdint>

#include "engine/gfx/map_layers.h"

namespace {
constexpr uint8_t OWNER_BITS = 0x07;
constexpr uint8_t NO_OWNER = 7;
constexpr uint8_t INFLUENCE_BITS = 0x0F;
}  // namespace

void InitTerritory()
{
    const int nodes = MAP_LAYERS.width * MAP_LAYERS.height;
    uint8_t* owners = MapLayerBase(MapLayer::Ownership);
    uint8_t* marks = MapLayerBase(MapLayer::Marks);
    for (int i = 0; i < nodes; ++i) {
        owners[i] = static_cast<uint8_t>((owners[i] & ~OWNER_BITS) | NO_OWNER);
        marks[i] = static_cast<uint8_t>(marks[i] & ~INFLUENCE_BITS);
    }
}
