// The editor's two passes over the resources byte.
#include "mapedit/world/editor_resources.h"

#include "engine/gfx/map_layers.h"
#include "world/map/terrain_generation.h"
#include "world/map/terrain_type.h"

namespace mapedit {

namespace {

namespace tp = terrain_props;

// Building land counts as enclosed by water of any kind and by class 5.
constexpr uint32_t ENCLOSING = tp::SOME_WATER | tp::ALL_WATER | tp::ALL_CLASS_5;
constexpr GROUND_CATEGORY_RULES FIRST_PASS{ENCLOSING, true, false};
constexpr GROUND_CATEGORY_RULES SECOND_PASS{ENCLOSING, false, true};

}  // namespace

void RecomputeResourcesRect(int x, int y, int width, int height, int pass)
{
    SetGroundCategoriesRect(x, y, width, height, pass == 0 ? FIRST_PASS : SECOND_PASS);
}

void RecomputeResourcesAll()
{
    RecomputeResourcesRect(0, 0, MAP_LAYERS.width, MAP_LAYERS.height, 0);
    RecomputeResourcesRect(0, 0, MAP_LAYERS.width, MAP_LAYERS.height, 1);
}

}  // namespace mapedit
