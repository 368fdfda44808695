// Harbour sites: large building land with open water two rings away.
#include "world/map/build_predicates.h"
#include "world/map/map_node.h"
#include "world/map/region_table.h"
#include "world/map/terrain_generation.h"
#include "world/map/terrain_type.h"

namespace {

constexpr int WATER_RING = 2;

// Ids from the table's end up to REGION_NONE name no record: no water.
bool IsOpenWater(MAP_NODE n)
{
    const uint8_t region = NodeByte(MapLayer::Region, n);
    return region < REGION_COUNT && REGION_TABLE[region].kind == static_cast<uint8_t>(RegionKind::Water);
}

}  // namespace

void MarkHarbourSitesRect(int x, int y, int width, int height)
{
    uint8_t* terrain_b = MapLayerBase(MapLayer::TerrainB);
    ForEachMapNode(x, y, width, height, [terrain_b](int16_t node_x, int16_t node_y, uint32_t index) {
        terrain_b[index] &= static_cast<uint8_t>(~TERRAIN_B_HARBOUR_SITE);
        if (!CanBuildLarge(node_x, node_y))
            return;
        const bool water_near = !WalkRingNodes(MAP_NODE{node_x, node_y}, WATER_RING,
                                               [](MAP_NODE n) { return !IsOpenWater(n); });
        if (water_near)
            terrain_b[index] |= TERRAIN_B_HARBOUR_SITE;
    });
}

void MarkHarbourSites()
{
    MarkHarbourSitesRect(0, 0, MAP_LAYERS.width, MAP_LAYERS.height);
}
