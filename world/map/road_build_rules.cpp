// Road-building step rules over terrain, build quality and flags.
#include "world/map/road_build_rules.h"

#include <cstdlib>

#include "world/map/map_node.h"
#include "world/map/node_queries.h"
#include "world/map/terrain_rules.h"
#include "world/map/terrain_type.h"
#include "world/hooks/ui_hooks.h"
#include "world/hooks/world_record_hooks.h"

namespace {

// Decides whether the road being laid may step onto a neighbouring node and how that node is
// shown. Both entry points take the builder's state from the user-interface hook, fold the
// coordinates onto the map and branch on the builder's mode. ClassifyRoadBuildNode settles flags
// and buildings itself and asks IsRoadStepAllowed only about targets with neither. The land modes
// share the walkability and build-quality tests, while water routes follow their own branch.
constexpr uint8_t MODE_FREE_FLAGS = 1;
constexpr uint8_t MODE_GENTLE_SLOPE = 2;
constexpr uint8_t MODE_WATER = 3;
constexpr uint16_t WATER_ROUTE_MAX_STEPS = 4;
constexpr uint8_t NO_LAST_DIRECTION = 255;
constexpr uint8_t OWNER_MASK = 0x07;
constexpr uint8_t HEIGHT_MASK = 0x7F;

// Slope rule of mode 2: no sharp bend and at most one height unit per step.
bool PassesSlopeTest(const ROAD_BUILDER_STATE& builder, MAP_NODE from, int d, MAP_NODE to)
{
    // The check must come before the modulo: 255 % 6 is 3, so a road without a last step would be
    // refused directions 2 and 4.
    if (builder.last_direction != NO_LAST_DIRECTION) {
        const int last = builder.last_direction % 6;
        // Adding 5 modulo 6 steps back by one without going negative: after direction 0, both 1
        // and 5 are refused.
        if (d == (last + 1) % 6 || d == (last + 5) % 6)
            return false;
    }
    // Bit 7 of the height byte is no part of the height; left in, it would add 128 to the
    // difference.
    const int from_height = GetNodeHeight(from.x, from.y) & HEIGHT_MASK;
    const int to_height = GetNodeHeight(to.x, to.y) & HEIGHT_MASK;
    return std::abs(from_height - to_height) <= 1;
}

// May the road end on this flag in a land mode?
bool AcceptsEndFlag(const ROAD_BUILDER_STATE& builder, uint16_t flag)
{
    if (builder.mode == MODE_FREE_FLAGS)
        return true;
    // Outside mode 1 the flag must be of kind 2 or 3 and three steps must already be laid.
    const uint8_t kind = WORLD_RECORDS.flag_kind(flag);
    return (kind == 2 || kind == 3) && builder.step_count > 2;
}

}  // namespace

bool IsRoadStepAllowed(int x, int y, int d, int tx, int ty)
{
    if (d < 0 || d > 5)
        return false;
    const ROAD_BUILDER_STATE builder = WORLD_UI.road_builder();
    const MAP_NODE from = FoldNode(x, y);
    const MAP_NODE to = FoldNode(tx, ty);
    const uint16_t target_flag = GetFlagAt(to.x, to.y);

    if (builder.mode == MODE_WATER) {
        // The count is taken before this step: with 3 steps laid a fourth may follow, with 4 none.
        if (!IsEdgeNavigable(from.x, from.y, d) || builder.step_count >= WATER_ROUTE_MAX_STEPS)
            return false;
        // A flag ends the route whoever owns the node, so it is accepted before the marks, owner
        // and border tests.
        if (target_flag != 0xFFFF)
            return true;
        if (GetNodeRoadMarks(to.x, to.y) != 0)
            return false;
        return (GetNodeOwnership(to.x, to.y) & OWNER_MASK) == WORLD_UI.current_player() &&
               (GetTerrainA(to.x, to.y) & TERRAIN_A_BORDER) == 0;
    }

    // Either a walkable triangle at the target or a walkable edge is enough; the step fails only
    // when both are lacking.
    if (!FindWalkableTriangle(to.x, to.y, nullptr) && !IsEdgeWalkable(from.x, from.y, d))
        return false;
    if (builder.mode == MODE_GENTLE_SLOPE && !PassesSlopeTest(builder, from, d, to))
        return false;
    if ((GetBuildQuality(to.x, to.y) & build_quality::NO_ROAD) == 0)
        return true;
    // A node closed to roads can still be entered when it carries a flag that may end the road.
    return target_flag != 0xFFFF && AcceptsEndFlag(builder, target_flag);
}

RoadBuildNode ClassifyRoadBuildNode(int x, int y, int d)
{
    if (d < 0 || d > 5)
        return RoadBuildNode::NotAllowed;
    const ROAD_BUILDER_STATE builder = WORLD_UI.road_builder();
    const MAP_NODE from = FoldNode(x, y);
    const MAP_NODE to = NeighbourNode(from, d);
    // Tested before flags and buildings, so in mode 2 either of them behind a refused bend or
    // climb shows as NotAllowed.
    if (builder.mode == MODE_GENTLE_SLOPE && !PassesSlopeTest(builder, from, d, to))
        return RoadBuildNode::NotAllowed;

    const uint16_t target_flag = GetFlagAt(to.x, to.y);
    if (target_flag == 0xFFFF) {
        if (GetBuildingAt(to.x, to.y) != 0xFFFF)
            return RoadBuildNode::Building;
        return IsRoadStepAllowed(from.x, from.y, d, to.x, to.y) ? RoadBuildNode::FreeStep : RoadBuildNode::NotAllowed;
    }
    if (builder.mode == MODE_WATER)
        return builder.step_count < WATER_ROUTE_MAX_STEPS ? RoadBuildNode::EndFlag : RoadBuildNode::NotAllowed;
    return AcceptsEndFlag(builder, target_flag) ? RoadBuildNode::EndFlag : RoadBuildNode::NotAllowed;
}
