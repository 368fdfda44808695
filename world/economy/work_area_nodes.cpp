// The node tests of the work areas: what a worker may take or use at a node.
#include "engine/gfx/map_layers.h"
#include "world/economy/building_types.h"
#include "world/economy/production_tables.h"
#include "world/economy/work_area.h"
#include "world/map/build_predicates.h"
#include "world/map/map_objects.h"
#include "world/map/node_queries.h"
#include "world/map/terrain_rules.h"
#include "world/map/terrain_type.h"
#include "world/pools/building_pool.h"
#include "world/figures/figure_pool.h"
#include "world/nature/animals.h"
#include "world/territory/exploration.h"
#include "world/transport/node_figures.h"
#include "world/world_ptrs.h"

namespace {

// The resource byte: amount bits 0-2, kind bits 3-4, the group bits 5-7.
constexpr uint8_t water_group = 1 << 5;
// Group and kind share one byte with the amount, so coal (kind 0) with 4 units reads 2 << 5 | 0 <<
// 3 | 4, which is 68.
constexpr uint8_t mineral_group = 2 << 5;

bool HasResource(int16_t x, int16_t y, uint8_t group, uint8_t kind)
{
    // GetResourceKind gives its bits in place, not shifted down, so the kind is shifted up before
    // the comparison. Gold, kind 2, has to read 16. An amount of 0 fails even where group and kind
    // still match.
    return GetResourceUpperBits(x, y) == group && GetResourceKind(x, y) == kind << 3 && GetResourceAmount(x, y) > 0;
}

// The animal types this area looks for.
constexpr uint8_t first_huntable = 1;
// Both ends belong to the range: types 1 and 5 are hunted, 0 and 6 are not.
constexpr uint8_t last_huntable = 5;

}  // namespace

bool IsFishNode(int16_t x, int16_t y, const WORK_AREA_QUERY& /*query*/)
{
    // The group bits are not looked at here. Kind 0 also stands for coal and for well water, so it
    // is the all-water terrain that tells fish from those.
    return (GetNodeTerrainProps(x, y) & terrain_props::ALL_WATER) != 0 && GetResourceKind(x, y) == 0 &&
           GetResourceAmount(x, y) > 0;
}

bool IsRipeField(int16_t x, int16_t y, const WORK_AREA_QUERY& /*query*/)
{
    // Stage 3 is the one stage accepted. The farmer tests it again on arrival, because the field
    // can change while he walks.
    return GetFieldGrowth(x, y) == 3;
}

bool IsPlantable(int16_t x, int16_t y, const WORK_AREA_QUERY& /*query*/)
{
    return IsNodeFlag08Clear(x, y);
}

bool IsSignSpot(int16_t x, int16_t y, const WORK_AREA_QUERY& /*query*/)
{
    return IsNodeFreeForSign(x, y);
}

bool IsUnseenNode(int16_t x, int16_t y, const WORK_AREA_QUERY& query)
{
    // One visibility bit of the player is enough to rule the node out, so a partly seen node does
    // not count as unseen. The player has to come in through the query.
    return (GetTriangleVisibility(x, y, query.player) & visibility::any) == 0;
}

bool IsFellableTree(int16_t x, int16_t y, const WORK_AREA_QUERY& /*query*/)
{
    const uint16_t species = GetGrownTreeKind(x, y);
    // 0xFFFF means that no grown tree stands here, and it must be sorted out before the species is
    // looked up.
    return species != 0xFFFF && MayFellTreeSpecies(species);
}

bool IsRockNode(int16_t x, int16_t y, const WORK_AREA_QUERY& /*query*/)
{
    return GetRockAmount(x, y) != 0xFFFF;
}

bool HasUnhuntedGame(int16_t x, int16_t y, const WORK_AREA_QUERY& /*query*/)
{
    const FIGURE_POOL* figures = WORLD_PTRS.figures;
    // An empty node is answered here without starting the walk over its figures.
    if (figures == nullptr || GetNodeFigure(x, y) == 0xFFFF)
        return false;
    for (const uint16_t index : FiguresOnNode(static_cast<uint16_t>(x), static_cast<uint16_t>(y))) {
        const FIGURE& figure = *figures->GetRecord(index);
        const uint8_t type = figure.GetByte(animal_figure::type);
        // The type byte counts only together with IsAnimal, since other figures use their bytes
        // for other things. A hunter word other than 0xFFFF means the animal is already bound.
        if (figure.IsAnimal() && type >= first_huntable && type <= last_huntable &&
            figure.GetWord(animal_figure::hunter) == 0xFFFF)
            return true;
    }
    return false;
}

bool HasMannedMilitaryBuilding(int16_t x, int16_t y, const WORK_AREA_QUERY& /*query*/)
{
    const BUILDING_POOL* buildings = WORLD_PTRS.buildings;
    const uint16_t index = GetBuildingAt(x, y);
    // The index may stand for no building at all, so it is tested before a record is fetched with
    // it.
    if (buildings == nullptr || !buildings->IsInUse(index))
        return false;
    const BUILDING& building = *buildings->GetRecord(index);
    constexpr uint16_t manned = building_state::complete | building_state::occupied;
    // Both bits must be set. A finished but empty building gives a nonzero result that still
    // differs from the mask.
    return building.IsMilitary() && building.TestState(manned) == manned;
}

bool HasWaterResource(int16_t x, int16_t y, const WORK_AREA_QUERY& /*query*/)
{
    return HasResource(x, y, water_group, 0);
}

bool HasGoldResource(int16_t x, int16_t y, const WORK_AREA_QUERY& /*query*/)
{
    // Matches the bytes 81 to 87: 64 for the group, 16 for the kind and an amount of 1 to 7.
    return HasResource(x, y, mineral_group, 2);
}

bool HasIronResource(int16_t x, int16_t y, const WORK_AREA_QUERY& /*query*/)
{
    return HasResource(x, y, mineral_group, 1);
}

bool HasCoalResource(int16_t x, int16_t y, const WORK_AREA_QUERY& /*query*/)
{
    return HasResource(x, y, mineral_group, 0);
}

bool HasGraniteResource(int16_t x, int16_t y, const WORK_AREA_QUERY& /*query*/)
{
    return HasResource(x, y, mineral_group, 3);
}

bool IsShoreNode(int16_t x, int16_t y, const WORK_AREA_QUERY& /*query*/)
{
    const uint32_t props = GetNodeTerrainProps(x, y);
    // Water must touch the node without surrounding it, and the worker must be able to stand
    // there. Flag nodes are left out.
    return (props & terrain_props::ALL_WATER) == 0 && (props & terrain_props::SOME_WATER) != 0 &&
           IsNodePassable(x, y) && GetFlagAt(x, y) == 0xFFFF;
}

bool IsFreeShipRegionNode(int16_t x, int16_t y, const WORK_AREA_QUERY& query)
{
    // The region is that of the query, not of the search centre, because the table switches the
    // search's own region filter off for ships.
    return GetNodeRegion(x, y) == query.region && GetNodeFigure(x, y) == 0xFFFF;
}
