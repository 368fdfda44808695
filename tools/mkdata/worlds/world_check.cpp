// The count around a start.
#include "tools/mkdata/worlds/world_check.h"

#include "engine/gfx/map_layers.h"
#include "world/data_layout.h"
#include "world/map/build_predicates.h"
#include "world/map/map_node.h"
#include "world/map/map_objects.h"
#include "world/map/map_pos.h"
#include "world/map/node_queries.h"
#include "world/map/terrain_rules.h"
#include "world/map/terrain_type.h"

namespace {

// The four tests are independent, so one node can add to several totals.
void CountNode(MAP_NODE n, START_STATS& stats)
{
    const uint8_t level = GetBuildQualityLevel(n.x, n.y);
    if (level >= build_quality::LEVEL_SMALL && level <= build_quality::LEVEL_LARGE)
        ++stats.land;
    const uint16_t tree = GetGrownTreeKind(n.x, n.y);
    // 0xFFFF stands for no grown tree and has to be ruled out before the value indexes
    // TREE_SPECIES.
    if (tree != 0xFFFF && data_layout::TREE_SPECIES[tree].may_fell != 0)
        ++stats.wood;
    const uint16_t stones = GetRockAmount(n.x, n.y);
    if (stones != 0xFFFF)
        stats.stone += stones;
    if ((GetNodeTerrainProps(n.x, n.y) & terrain_props::ALL_MOUNTAIN) != 0) {
        ++stats.mountain;
        // Eight consecutive kind values share a slot, so 16 to 23 add to ore[2], gold; kinds must
        // stay below 32 to fit the four slots.
        stats.ore[GetResourceKind(n.x, n.y) / 8] += GetResourceAmount(n.x, n.y);
    }
}

}  // namespace

START_STATS CountAroundStart(int x, int y, int radius)
{
    START_STATS stats;
    const MAP_NODE centre = FoldNode(x, y);
    CountNode(centre, stats);
    // The centre is already counted, so the rings start at 1; radius 0 leaves just that node.
    for (int r = 1; r <= radius; ++r)
        WalkRingNodes(centre, r, [&](MAP_NODE n) {
            CountNode(n, stats);
            return true;
        });
    return stats;
}
