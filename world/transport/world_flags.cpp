// The world's flag operations: setting a flag (splitting the road it lands
// on), removing one with everything that hangs on it, and the small queries.
#include "world/world.h"

#include "engine/gfx/map_layers.h"
#include "world/map/build_predicates.h"
#include "world/map/build_quality.h"
#include "world/map/map_object_type.h"
#include "world/map/map_pos.h"
#include "world/map/node_queries.h"
#include "world/pools/building_pool.h"
#include "world/figures/figure_pool.h"
#include "world/pools/request_pool.h"
#include "world/pools/ware_pool.h"
#include "world/transport/flag_pool.h"
#include "world/transport/node_figures.h"
#include "world/transport/road_split.h"
#include "world/hooks/ui_hooks.h"

namespace {

// Replaces the kind the caller asked for when the new flag lands on a busy road.
constexpr uint8_t FLAG_AT_BUSY_ROAD = 2;
constexpr uint8_t EXPLORER_JOBS[] = {21, 27};

// Both coordinates are unsigned, so a negative one arrives as a large value such as 0xFFFF and
// fails the same upper bound check.
bool OnMap(uint16_t x, uint16_t y)
{
    return x < MAP_LAYERS.width && y < MAP_LAYERS.height;
}

void UpdateBuildQualityTwice(uint16_t x, uint16_t y)
{
    UpdateBuildQualityRings(x, y);
    UpdateBuildQualityRings(x, y);
}

// Explorers walking across country to the flag lose their goal.
void StrandExplorersBoundFor(FIGURE_POOL& figures, uint16_t flag)
{
    // The counter is wider than the 16-bit index, so the loop would still end with a capacity of
    // 65536.
    for (uint32_t i = 0; i < figures.GetCapacity(); ++i) {
        const auto index = static_cast<uint16_t>(i);
        if (!figures.IsInUse(index))
            continue;
        FIGURE& figure = *figures.GetRecord(index);
        const bool explorer = figure.job == EXPLORER_JOBS[0] || figure.job == EXPLORER_JOBS[1];
        // A figure with another job keeps its goal even if it walks to the same flag, and so does
        // an explorer that is not walking across country.
        if (explorer && figure.IsOwned() && figure.GetKind() == FIGURE::cross_country &&
            figure.GetWord(road_figure::cross_country_target) == flag)
            figure.MakeHomeless();
    }
}

}  // namespace

// Makes every check that can refuse before it changes the road or the map, so FLAG::none means
// that nothing was altered. A keep_road other than 0 leaves the road under the flag whole and
// unconnected to it.
uint16_t WORLD::PlaceFlag(uint8_t kind, uint16_t x, uint16_t y, uint16_t keep_road)
{
    // The bounds come first, so the placement check sees only coordinates on the map.
    if (!OnMap(x, y) || !CanPlaceFlagAt(x, y))
        return FLAG::none;
    const uint16_t road = FindRoadAt(x, y);
    const bool on_road = road != ROAD_TABLE::none;
    if (on_road && roads->GetRecord(road)->GetType() == ROAD::busy)
        kind = FLAG_AT_BUSY_ROAD;
    // Only a road with two end flags is split; the two halves take one
    // record more than the road gave back, so a full table refuses first.
    const bool split = on_road && keep_road == 0 && !roads->GetRecord(road)->IsOpen();
    if (split && roads->IsFull())
        return FLAG::none;
    const uint16_t flag = flags->Add(kind, x, y);
    if (flag == FLAG::none)
        return FLAG::none;
    // The halves need the new flag's index as their shared end, so the split has to wait until the
    // flag record exists.
    if (split)
        SplitRoadAtFlag(*this, road, flag, x, y);
    SetNodeObject(static_cast<int16_t>(x), static_cast<int16_t>(y), static_cast<uint16_t>(map_object::FLAG | flag));
    UpdateBuildQualityTwice(x, y);
    return flag;
}

// Takes down what hangs on the flag first and frees the flag record near the end, because the
// roads, wares and position are all found through that record. An unused index is ignored.
void WORLD::RemoveFlag(uint16_t flag, uint16_t destroy, uint16_t close_windows)
{
    if (flags == nullptr || !flags->IsUsed(flag))
        return;
    // The hook runs while the flag, its roads and its building are still in place.
    WORLD_UI.on_flag_removed(flag);
    if (destroy != 0) {
        const uint16_t building = GetFlagBuilding(flag);
        if (building != FLAG::none) {
            // The windows are found by the building's index, so they are closed before that record
            // is destroyed.
            if (close_windows != 0)
                WORLD_UI.close_windows_of_object(building);
            buildings->Destroy(building);
        }
    }
    for (int direction = 0; direction < DIRECTION_COUNT; ++direction) {
        // The record is read afresh for each direction, since removing a road changes the flag's
        // entries.
        const FLAG& record = *flags->GetRecord(flag);
        const uint16_t neighbour = record.neighbour[direction];
        if (neighbour == FLAG::none)
            continue;
        // Wares waiting at the neighbour for this flag lose it as their next stop. An open road
        // holds a marker here instead of a flag index, so there is no neighbour whose wares could
        // be redirected.
        if (neighbour != FLAG::open_road)
            wares->RedirectFrom(neighbour, flag);
        RemoveRoad(record.road[direction]);
    }
    wares->DropFlagWares(flag);
    requests->DropAtFlag(flag);
    uint16_t x = 0;
    uint16_t y = 0;
    // The position is copied out now because the map and build quality updates still need it after
    // the record is freed.
    flags->GetPos(flag, x, y);
    for (const uint16_t figure : FiguresOnNode(x, y))
        figures->GetRecord(figure)->DropFromRoad();
    SetNodeObject(static_cast<int16_t>(x), static_cast<int16_t>(y), 0);
    flags->Remove(flag);
    StrandExplorersBoundFor(*figures, flag);
    UpdateBuildQualityTwice(x, y);
}

uint16_t WORLD::GetFlagBuilding(uint16_t flag) const
{
    return flags->GetRecord(flag)->GetBuilding();
}

uint8_t WORLD::GetFlagOwner(uint16_t flag) const
{
    return flags->GetRecord(flag)->owner;
}

bool WORLD::IsFlagPoolFull() const
{
    return flags->IsFull();
}

// Writes the building's code on the node one step from the flag; the flag's own node keeps its
// code.
void WORLD::SetDoorObject(uint16_t flag, uint16_t building) const
{
    MAPPOS door(flags->GetRecord(flag)->x, flags->GetRecord(flag)->y, MAP_LAYERS.width, MAP_LAYERS.height);
    door.Step(DIR_BUILDING_OF_FLAG);
    SetNodeObject(door.x, door.y, static_cast<uint16_t>(map_object::BUILDING | building));
}

// Leaves buildings and flags alone, because their codes carry the index of a record that would
// otherwise lose its place on the map.
void WORLD::ClearNodeObject(uint16_t x, uint16_t y)
{
    const auto nx = static_cast<int16_t>(x);
    const auto ny = static_cast<int16_t>(y);
    const uint16_t code = GetNodeObject(nx, ny);
    const uint16_t kind = code & map_object::CLASS_MASK;
    if (code != 0 && kind != map_object::BUILDING && kind != map_object::FLAG)
        SetNodeObject(nx, ny, 0);
}
