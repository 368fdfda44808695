// Scattering decorative objects over the map by ground.
#include "world/map/decor_scatter_table.h"
#include "world/map/map_node.h"
#include "world/map/map_object_type.h"
#include "world/map/terrain_generation.h"
#include "world/map/terrain_rules.h"
#include "world/map/terrain_type.h"
#include "world/world_values.h"

namespace {

namespace tp = terrain_props;

// Walks the inner nodes, turns each one's terrain into a row of the scatter table and lets one
// random draw decide both whether an object appears and which.
constexpr int NO_GROUND = -1;

// The scatter row of a node's ground, NO_GROUND for none.
int ScatterGround(uint32_t props)
{
    // The order settles mixed ground: a node touching both class 6 and class 5 takes row 1.
    if (props & tp::ALL_BUILDING_LAND)
        return 0;
    if (props & tp::SOME_CLASS_6)
        return 1;
    if (props & tp::SOME_CLASS_5)
        return 3;
    if (props & tp::ALL_MOUNTAIN)
        return 2;
    return NO_GROUND;
}

}  // namespace

void ScatterDecorObjects()
{
    const int width = MAP_LAYERS.width;
    const int height = MAP_LAYERS.height;
    for (int y = 1; y < height - 1; ++y) {
        for (int x = 1; x < width - 1; ++x) {
            const int ground = ScatterGround(GetNodeTerrainProps(x, y));
            if (ground == NO_GROUND)
                continue;
            const DECOR_SCATTER_ROW& row = DECOR_SCATTER_TABLE[ground];
            const uint16_t k = WORLD_RANDOM.Get(row.range);
            // On row 0 the draw runs from 0 to 266, so only 14 of 267 results pick an object.
            if (k >= DECOR_SCATTER_CHOICES || row.objects[k] == DECOR_SCATTER_NONE)
                continue;
            const auto nx = static_cast<int16_t>(x);
            const auto ny = static_cast<int16_t>(y);
            // Tested after the draw, so an occupied node still uses up a random number and does
            // not shift the results of later nodes.
            if (GetNodeObject(nx, ny) == map_object::NONE)
                SetNodeObject(nx, ny, static_cast<uint16_t>(map_object::DECOR + row.objects[k]));
        }
    }
}
