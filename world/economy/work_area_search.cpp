// The ring search of a work area. It collects the first hits ring by ring
// and draws one of them, so nearer nodes are preferred only through the
// maximum.
#include <cstdint>

#include "engine/gfx/map_layers.h"
#include "world/economy/work_area.h"
#include "world/map/map_pos.h"
#include "world/world_values.h"

bool SearchWorkArea(uint8_t entry, const WORK_AREA_QUERY& query)
{
    if (entry >= work_area::count)
        return false;
    const WORK_AREA& area = WORK_AREAS[entry];
    // The buffer must hold the largest maximum in the table, which is 20 for geologists.
    MAPPOS hits[work_area::max_hits];
    int hit_count = 0;
    const MAPPOS centre = MAP_CURSOR;
    const uint8_t region = GetNodeRegion(centre.x, centre.y);
    auto visit = [&](const MAPPOS& node) {
        if ((!area.same_region || GetNodeRegion(node.x, node.y) == region) && area.test(node.x, node.y, query))
            hits[hit_count++] = node;
        // False ends the search. The hit is stored before the count is compared, so an area needs
        // a maximum of at least 1.
        return hit_count < area.max_hits;
    };
    bool searching = !area.centre_first || visit(centre);
    MAPPOS node = centre;
    for (int ring = 1; searching && ring <= area.radius; ++ring) {
        // The walk starts at the ring's north-west corner and takes ring steps in each direction,
        // ending on that corner again. Ring 2 therefore tests 12 nodes, the corner last.
        node.Step(DIR_NORTH_WEST);
        for (int direction = 0; searching && direction < DIRECTION_COUNT; ++direction) {
            for (int i = 0; searching && i < ring; ++i) {
                node.Step(direction);
                searching = visit(node);
            }
        }
    }
    if (hit_count == 0)
        return false;
    // The generator is drawn on only after a hit, and the cursor keeps the centre otherwise.
    MAP_CURSOR = hits[WORLD_RANDOM.GetRange(0, static_cast<uint16_t>(hit_count - 1))];
    return true;
}

bool SearchWorkAreaAt(int16_t x, int16_t y)
{
    MAP_CURSOR.Set(x, y);
    return SearchWorkArea(work_area::sign);
}

bool SearchUnseenArea(int16_t x, int16_t y, uint8_t player)
{
    MAP_CURSOR.Set(x, y);
    return SearchWorkArea(work_area::unseen, WORK_AREA_QUERY{player, 0});
}
