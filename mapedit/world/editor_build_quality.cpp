/*
 * Gives the editor its own names for map queries and updates, each forwarding to the game's map
 * code.
 */
#include "mapedit/world/editor_build_quality.h"

#include "world/map/build_predicates.h"
#include "world/map/build_quality.h"
#include "world/map/map_objects.h"
#include "world/map/node_queries.h"
#include "world/map/node_shading.h"
#include "world/map/terrain_type.h"

namespace mapedit {

bool IsLargeBuildingSite(int x, int y)
{
    // True for this one level only, not for others that also allow building.
    return GetBuildQualityLevel(x, y) == build_quality::LEVEL_LARGE;
}

int MaxHeightStepAround(int x, int y)
{
    return GetMaxSlope(x, y);
}

// The leading `::` picks the game's function; without it this one would call itself without end.
void PlantTree(int x, int y, int species, bool grown, RANDOM& random)
{
    ::PlantTree(x, y, species, grown, random);
    UpdateBuildQualityAround(x, y);
    UpdateBuildQualityAround(x, y);
}

void UpdateShadingAll()
{
    ShadeMap();
}

}  // namespace mapedit
