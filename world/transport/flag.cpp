// Flags: setting one up, its links, what stands at it, and walking the
// flags of one player.
#include "world/transport/flag_pool.h"

#include "engine/gfx/map_layers.h"
#include "world/economy/building_types.h"
#include "world/map/map_pos.h"
#include "world/map/map_type.h"
#include "world/map/node_queries.h"
#include "world/pools/building_pool.h"
#include "world/pools/ware_pool.h"
#include "world/territory/node_territory.h"
#include "world/world_ptrs.h"

// Fills in a flag's record, undoes its road links and answers what stands at its node, then gives
// the pool its work over many flags. Add takes a record from CreateRecord and hands it to Init, so
// a new flag leaves with links and ware chain empty. The building questions move the shared
// MAP_CURSOR, which a caller must expect to lose.
void FLAG::Init(uint8_t new_kind, uint16_t new_x, uint16_t new_y)
{
    used = 1;
    kind = new_kind;
    x = new_x;
    y = new_y;
    owner = GetNodeOwner(new_x, new_y);
    for (int direction = 0; direction < DIRECTION_COUNT; ++direction)
        ClearLink(direction);
    first_ware = none;
    ware_count = 0;
}

void FLAG::ClearLinkTo(uint16_t other)
{
    for (int direction = 0; direction < DIRECTION_COUNT; ++direction) {
        // Only the lowest matching direction is cut; where two roads join the same two flags,
        // ClearLinkOfRoad is the one that tells them apart.
        if (neighbour[direction] == other) {
            ClearLink(direction);
            return;
        }
    }
}

void FLAG::ClearLinkOfRoad(uint16_t road_index)
{
    for (int direction = 0; direction < DIRECTION_COUNT; ++direction) {
        if (road[direction] == road_index) {
            ClearLink(direction);
            return;
        }
    }
}

uint16_t FLAG::GetBuilding() const
{
    MAP_CURSOR.Set(x, y);
    MAP_CURSOR.Step(DIR_BUILDING_OF_FLAG);
    return GetBuildingAt(MAP_CURSOR.x, MAP_CURSOR.y);
}

bool FLAG::HasStorehouse() const
{
    const uint16_t building = GetBuilding();
    return building != none && WORLD_PTRS.buildings != nullptr &&
           WORLD_PTRS.buildings->GetCategory(building) == building_category::storehouse;
}

uint8_t FLAG::GetRegion() const
{
    return GetNodeRegion(static_cast<int16_t>(x), static_cast<int16_t>(y));
}

uint16_t FLAG_POOL::Add(uint8_t kind, uint16_t x, uint16_t y)
{
    const uint16_t index = CreateRecord();
    // records_ is read only after CreateRecord has returned, since growth replaces the array.
    if (index != none)
        records_[index].Init(kind, x, y);
    return index;
}

uint16_t FLAG_POOL::FindNextOfPlayer(uint16_t after, uint8_t player) const
{
    const uint32_t span = static_cast<uint32_t>(slots_.highest) + 1;
    // With highest 9 and after 7 the order is 8, 9, 0 .. 7: `after` itself comes last and is
    // returned when it is the player's only flag. With after 9, first is 10 and wraps to 0.
    const uint32_t first = after == none || after > slots_.highest ? 0 : after + 1;
    for (uint32_t i = 0; i < span; ++i) {
        const uint32_t index = (first + i) % span;
        // An empty table still has a span of 1, so the capacity test keeps index 0 from being read
        // when there are no records.
        if (index < capacity_ && records_[index].used != 0 && records_[index].owner == player)
            return static_cast<uint16_t>(index);
    }
    return none;
}

void FLAG_POOL::RedirectWares(uint16_t a, uint16_t b, uint16_t c) const
{
    WARE_POOL* wares = WORLD_PTRS.wares;
    if (wares == nullptr)
        return;
    for (uint16_t ware = records_[a].first_ware; wares->IsInUse(ware); ware = wares->GetRecord(ware)->next_ware) {
        WARE& record = *wares->GetRecord(ware);
        if (record.next_flag != b)
            continue;
        record.next_flag = c;
        // Only a chosen ware changes state; a ware in another state keeps it and just gets the new
        // next flag.
        if (record.state == WARE::chosen_by_carrier)
            record.state = WARE::waiting;
    }
}
