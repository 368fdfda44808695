// The flag-graph search over the published flag and road tables, with the
// flags' mark bytes as its open and closed sets.
#include "world/transport/route_search.h"

#include "world/map/map_type.h"
#include "world/transport/flag_pool.h"
#include "world/transport/road_table.h"
#include "world/world_ptrs.h"

void ROUTESEARCH::Empty()
{
    for (uint32_t i = 0; i <= GetHighest() && i < GetCapacity(); ++i) {
        auto index = static_cast<uint16_t>(i);
        FreeRecord(index);
    }
}

bool ROUTESEARCH::Expand(const ROUTE_SEARCH_NODE& node, uint16_t limit, uint8_t options)
{
    FLAG_POOL& flags = *WORLD_PTRS.flags;
    const ROAD_TABLE& roads = *WORLD_PTRS.roads;
    const FLAG& flag = *flags.GetRecord(node.flag);
    bool added = false;
    for (int direction = 0; direction < DIRECTION_COUNT; ++direction) {
        const uint16_t next = flag.neighbour[direction];
        if (next == FLAG::none || next == FLAG::open_road || next == node.parent ||
            (flags.GetMark(next) & closed_mark) != 0)
            continue;
        const ROAD& road = *roads.GetRecord(flag.road[direction]);
        if (road.GetType() == ROAD::water && (options & route_option::allow_water) == 0)
            continue;
        uint32_t cost = node.cost + road.inner_count + 1u;
        if ((options & route_option::weigh_load) != 0)
            cost += road.GetLoad();
        if ((options & route_option::weigh_congestion) != 0)
            cost += flags.GetRecord(next)->GetCongestion();
        if (cost > limit)
            continue;
        if ((flags.GetMark(next) & open_mark) != 0) {
            ROUTE_SEARCH_NODE& open = *GetRecord(flags.GetRecord(next)->search_node);
            if (cost < open.cost) {
                open.parent = node.flag;
                open.cost = static_cast<uint16_t>(cost);
            }
            continue;
        }
        const uint16_t index = CreateRecord();
        if (index == none)
            continue;
        *GetRecord(index) = ROUTE_SEARCH_NODE{next, node.flag, static_cast<uint16_t>(cost), 1, 0};
        flags.SetMark(next, static_cast<uint8_t>(flags.GetMark(next) | open_mark));
        flags.GetRecord(next)->search_node = index;
        added = true;
    }
    return added;
}

bool ROUTESEARCH::Search(uint16_t start, uint16_t limit, GOAL_TEST goal, void* context, uint8_t options)
{
    FLAG_POOL* flags = WORLD_PTRS.flags;
    if (start == FLAG::none || flags == nullptr || WORLD_PTRS.roads == nullptr || !flags->IsUsed(start))
        return false;
    Empty();
    flags->ClearMarks();
    const uint16_t first = CreateRecord();
    *GetRecord(first) = ROUTE_SEARCH_NODE{start, FLAG::none, 0, 0, 0};
    flags->SetMark(start, open_mark);
    flags->GetRecord(start)->search_node = first;
    // The table never grows (its step is 0), so its records stay where they
    // are for the whole search: the level scans, which run over every
    // record once per cost level, read them straight from the array.
    ROUTE_SEARCH_NODE* const nodes = GetRecord(0);
    const uint32_t capacity = GetCapacity();
    uint32_t level = 0;
    while (level <= limit) {
        bool added = false;
        for (uint32_t i = 0; i <= GetHighest() && i < capacity; ++i) {
            if (!nodes[i].IsUsed() || nodes[i].held != 0 || nodes[i].cost != level)
                continue;
            auto index = static_cast<uint16_t>(i);
            const ROUTE_SEARCH_NODE node = nodes[i];
            const bool offered = (options & route_option::skip_start) == 0 || node.flag != start;
            if (offered && goal(node, context)) {
                found_ = node;
                return true;
            }
            added = Expand(node, limit, options) || added;
            flags->SetMark(node.flag, closed_mark);
            FreeRecord(index);
        }
        // The next level that holds a node; levels in between hold none.
        uint32_t next_level = limit + 1u;
        bool any = false;
        const uint32_t highest = GetHighest();
        for (uint32_t i = 0; i <= highest && i < capacity; ++i) {
            ROUTE_SEARCH_NODE& node = nodes[i];
            if (!node.IsUsed())
                continue;
            any = true;
            if (added)
                node.held = 0;
            if (node.cost < next_level)
                next_level = node.cost;
        }
        if (!any)
            return false;
        level = next_level > level ? next_level : level + 1;
    }
    return false;
}

uint16_t NextFlagOnRoute(uint16_t a, uint16_t b, uint16_t limit, uint8_t options)
{
    ROUTESEARCH* search = WORLD_PTRS.route_search;
    if (search == nullptr)
        return FLAG::none;
    const bool found = search->Search(b, limit, [a](const ROUTE_SEARCH_NODE& node) { return node.flag == a; }, options);
    return found ? search->GetFound().parent : FLAG::none;
}
