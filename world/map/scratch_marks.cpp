// The list of scratch marks and the clear that zeroes only them.
#include "world/map/scratch_marks.h"

#include <cstring>

SCRATCH_MARKS SCRATCH_MARKED;

namespace {

// The published scratch layer as it was at the last clear.
struct CLEARED_LAYER {
    const uint8_t* base = nullptr;
    uint16_t width = 0;
    uint16_t height = 0;
};

CLEARED_LAYER CLEARED;

}  // namespace

void ClearScratchMarks()
{
    uint8_t* const layer = MapLayerBase(MapLayer::Scratch);
    const bool same_layer =
        CLEARED.base == layer && CLEARED.width == MAP_LAYERS.width && CLEARED.height == MAP_LAYERS.height;
    if (same_layer && !SCRATCH_MARKED.overflowed) {
        for (uint32_t i = 0; i < SCRATCH_MARKED.count; ++i)
            layer[SCRATCH_MARKED.listed[i]] = 0;
    } else {
        std::memset(layer, 0, static_cast<size_t>(MAP_LAYERS.width) * MAP_LAYERS.height);
    }
    SCRATCH_MARKED.count = 0;
    SCRATCH_MARKED.overflowed = false;
    CLEARED = CLEARED_LAYER{layer, MAP_LAYERS.width, MAP_LAYERS.height};
}
