// The editor's build-quality updates: the world's computation under the
// editor's rules, each node's harbour-site bit cleared on the way.
#include "mapedit/world/editor_build_quality.h"

#include "engine/gfx/map_layers.h"
#include "world/map/build_predicates.h"
#include "world/map/build_quality.h"
#include "world/map/map_node.h"
#include "world/map/map_objects.h"
#include "world/map/node_queries.h"
#include "world/map/node_shading.h"
#include "world/map/terrain_type.h"

namespace mapedit {

void ComputeBuildQuality(int x, int y)
{
    ::ComputeBuildQuality(x, y);
}

void ComputeBuildQualityAndHarbour(int x, int y)
{
    const MAP_NODE node = FoldNode(x, y);
    ::ComputeBuildQuality(node.x, node.y);
    SetTerrainB(node.x, node.y, static_cast<uint8_t>(GetTerrainB(node.x, node.y) & ~TERRAIN_B_HARBOUR_SITE));
}

void UpdateBuildQualityAround(int x, int y)
{
    const MAP_NODE node = FoldNode(x, y);
    ComputeBuildQualityAndHarbour(node.x, node.y);
    for (int d = 0; d < DIRECTION_COUNT; ++d) {
        const MAP_NODE n = NeighbourNode(node, d);
        ComputeBuildQualityAndHarbour(n.x, n.y);
    }
}

void UpdateBuildQualityRings(int x, int y)
{
    const MAP_NODE node = FoldNode(x, y);
    ComputeBuildQualityAndHarbour(node.x, node.y);
    for (int radius = 1; radius <= 2; ++radius) {
        WalkRingNodes(node, radius, [](MAP_NODE n) {
            ComputeBuildQualityAndHarbour(n.x, n.y);
            return true;
        });
    }
}

void RecomputeBuildQualityRect(int x, int y, int width, int height)
{
    ForEachMapNode(x, y, width, height,
                   [](int16_t node_x, int16_t node_y, uint32_t) { ComputeBuildQualityAndHarbour(node_x, node_y); });
}

void RecomputeBuildQualityAll()
{
    RecomputeBuildQualityRect(0, 0, MAP_LAYERS.width, MAP_LAYERS.height);
}

bool IsLargeBuildingSite(int x, int y)
{
    return GetBuildQualityLevel(x, y) == build_quality::LEVEL_LARGE;
}

int MaxHeightStepAround(int x, int y)
{
    return GetMaxSlope(x, y);
}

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
