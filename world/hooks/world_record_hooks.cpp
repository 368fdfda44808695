// The record lookups over the world's published tables; with no world
// published every answer is "no such record".
#include "world/hooks/world_record_hooks.h"

#include "world/economy/building_types.h"
#include "world/pools/building_pool.h"
#include "world/transport/flag_pool.h"
#include "world/transport/road_table.h"
#include "world/world_ptrs.h"

namespace {

// Answers questions about flags, buildings and roads by index from the tables in WORLD_PTRS. Three
// helpers return the record, or null when the table is not published or the slot is not in use,
// and the hook functions turn that null into their "no such record" value. The pointers are read
// again at each call, so a table may be published or withdrawn after the hooks are set. No record
// pointer is kept between calls.
const FLAG* FlagInUse(uint16_t flag)
{
    const FLAG_POOL* flags = WORLD_PTRS.flags;
    return flags != nullptr && flags->IsUsed(flag) ? flags->GetRecord(flag) : nullptr;
}

const BUILDING* BuildingInUse(uint16_t building)
{
    const BUILDING_POOL* buildings = WORLD_PTRS.buildings;
    return buildings != nullptr && buildings->IsInUse(building) ? buildings->GetRecord(building) : nullptr;
}

const ROAD* RoadInUse(uint16_t road)
{
    const ROAD_TABLE* roads = WORLD_PTRS.roads;
    return roads != nullptr && roads->IsUsed(road) ? roads->GetRecord(road) : nullptr;
}

uint8_t FlagKind(uint16_t flag)
{
    const FLAG* record = FlagInUse(flag);
    return record == nullptr ? 0 : record->kind;
}

// The node is written only when the answer is true.
bool FlagNode(uint16_t flag, MAP_NODE* node)
{
    const FLAG* record = FlagInUse(flag);
    if (record == nullptr)
        return false;
    *node = MAP_NODE{static_cast<int16_t>(record->x), static_cast<int16_t>(record->y)};
    return true;
}

uint8_t BuildingType(uint16_t building)
{
    const BUILDING* record = BuildingInUse(building);
    return record == nullptr ? 255 : record->type;
}

uint8_t BuildingCategory(uint16_t building)
{
    const BUILDING* record = BuildingInUse(building);
    // Both a missing record and a type that has no entry end in category 0.
    const BUILDING_TYPE* type = record == nullptr ? nullptr : GetBuildingType(record->type);
    return type == nullptr ? 0 : type->category;
}

uint8_t BuildingOwner(uint16_t building)
{
    const BUILDING* record = BuildingInUse(building);
    // A building has its owner through its flag, so the flag must be in use as well; otherwise the
    // answer is 7 even for a building in use.
    const FLAG* flag = record == nullptr ? nullptr : FlagInUse(record->flag);
    return flag == nullptr ? 7 : flag->owner;
}

uint16_t BuildingState(uint16_t building)
{
    const BUILDING* record = BuildingInUse(building);
    return record == nullptr ? 0 : record->state;
}

uint16_t BuildingFlag(uint16_t building)
{
    const BUILDING* record = BuildingInUse(building);
    return record == nullptr ? 0xFFFF : record->flag;
}

uint8_t RoadTypeOf(uint16_t road)
{
    const ROAD* record = RoadInUse(road);
    return record == nullptr ? 0 : record->GetType();
}

uint16_t RoadNodeCount(uint16_t road)
{
    const ROAD* record = RoadInUse(road);
    if (record == nullptr)
        return 0;
    // Three inner nodes make 5 nodes on a finished road, with both flags, and 4 on an open one,
    // which has only its start flag.
    return static_cast<uint16_t>(record->inner_count + (record->IsOpen() ? 1 : 2));
}

bool RoadNode(uint16_t road, uint16_t i, MAP_NODE* node)
{
    // This must come before the table is used: the count is 0 when no road table is published or
    // the road is free, so any i returns here and the pointer below is not null.
    if (i >= RoadNodeCount(road))
        return false;
    uint16_t x = 0;
    uint16_t y = 0;
    if (!WORLD_PTRS.roads->GetPosition(road, i, x, y))
        return false;
    *node = MAP_NODE{static_cast<int16_t>(x), static_cast<int16_t>(y)};
    return true;
}

// The entries are matched by position. Keep the order of the struct: two functions of the same
// signature, such as type and category, could be swapped without a compile error.
constexpr WORLD_RECORD_HOOKS DEFAULT_RECORD_HOOKS = {
    FlagKind,      FlagNode,   BuildingType, BuildingCategory, BuildingOwner,
    BuildingState, BuildingFlag, RoadTypeOf, RoadNodeCount,    RoadNode,
};

}  // namespace

WORLD_RECORD_HOOKS WORLD_RECORDS = DEFAULT_RECORD_HOOKS;

void ResetWorldRecordHooks()
{
    WORLD_RECORDS = DEFAULT_RECORD_HOOKS;
}
