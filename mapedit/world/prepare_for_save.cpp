// Making the editor's world consistent before it is written.
#include "mapedit/world/prepare_for_save.h"

#include "engine/gfx/map_layers.h"
#include "mapedit/world/editor_build_quality.h"
#include "world/map/build_quality.h"
#include "mapedit/world/editor_resources.h"
#include "world/map/map_objects.h"
#include "world/map/region_table.h"
#include "world/map/terrain_rules.h"
#include "world/map/terrain_type.h"

namespace mapedit {

namespace {

namespace tp = terrain_props;

// Ground where no tree may stand: all water, or all of class 5, 4 or 11.
constexpr uint32_t TREELESS = tp::ALL_WATER | tp::ALL_CLASS_5 | tp::ALL_CLASS_4 | tp::ALL_CLASS_11;

}  // namespace

bool PrepareWorldForSave()
{
    ForEachMapNode(0, 0, MAP_LAYERS.width, MAP_LAYERS.height, [](int16_t x, int16_t y, uint32_t) {
        if ((GetNodeTerrainProps(x, y) & TREELESS) && IsTreeAt(x, y))
            SetNodeObject(x, y, 0);
    });
    // Twice: a node's quality depends on its flag place's, which the first
    // pass may only reach after the node.
    UpdateBuildQualityAll();
    UpdateBuildQualityAll();
    const bool regions_fit = BuildRegionTable();
    RecomputeResourcesAll();
    return regions_fit;
}

}  // namespace mapedit
