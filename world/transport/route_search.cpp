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
    heap_size_ = 0;
}

void ROUTESEARCH::Settle(uint16_t place, uint32_t key, bool up)
{
    if (up) {
        while (place > 0) {
            const auto parent = static_cast<uint16_t>((place - 1) / 2);
            if (heap_[parent] < key)
                break;
            heap_[place] = heap_[parent];
            place_[heap_[place] & 0xFFFF] = place;
            place = parent;
        }
    } else {
        for (;;) {
            uint32_t child = 2u * place + 1u;
            if (child >= heap_size_)
                break;
            if (child + 1u < heap_size_ && heap_[child + 1u] < heap_[child])
                ++child;
            if (key < heap_[child])
                break;
            heap_[place] = heap_[child];
            place_[heap_[place] & 0xFFFF] = place;
            place = static_cast<uint16_t>(child);
        }
    }
    heap_[place] = key;
    place_[key & 0xFFFF] = place;
}

void ROUTESEARCH::Push(uint16_t index, uint16_t cost)
{
    ++heap_size_;
    Settle(static_cast<uint16_t>(heap_size_ - 1), static_cast<uint32_t>(cost) << 16 | index, true);
}

void ROUTESEARCH::Raise(uint16_t index, uint16_t cost)
{
    Settle(place_[index], static_cast<uint32_t>(cost) << 16 | index, true);
}

uint16_t ROUTESEARCH::PopFirst()
{
    const auto first = static_cast<uint16_t>(heap_[0] & 0xFFFF);
    --heap_size_;
    if (heap_size_ > 0)
        Settle(0, heap_[heap_size_], false);
    return first;
}

void ROUTESEARCH::Expand(const ROUTE_SEARCH_NODE& node, uint16_t limit, uint8_t options)
{
    FLAG_POOL& flags = *WORLD_PTRS.flags;
    const ROAD_TABLE& roads = *WORLD_PTRS.roads;
    const FLAG& flag = *flags.GetRecord(node.flag);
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
            const uint16_t open_index = flags.GetRecord(next)->search_node;
            ROUTE_SEARCH_NODE& open = *GetRecord(open_index);
            if (cost < open.cost) {
                open.parent = node.flag;
                open.cost = static_cast<uint16_t>(cost);
                Raise(open_index, open.cost);
            }
            continue;
        }
        const uint16_t index = CreateRecord();
        if (index == none)
            continue;
        *GetRecord(index) = ROUTE_SEARCH_NODE{next, node.flag, static_cast<uint16_t>(cost), 0};
        flags.SetMark(next, static_cast<uint8_t>(flags.GetMark(next) | open_mark));
        flags.GetRecord(next)->search_node = index;
        Push(index, static_cast<uint16_t>(cost));
    }
}

bool ROUTESEARCH::Search(uint16_t start, uint16_t limit, GOAL_TEST goal, void* context, uint8_t options)
{
    FLAG_POOL* flags = WORLD_PTRS.flags;
    if (start == FLAG::none || flags == nullptr || WORLD_PTRS.roads == nullptr || !flags->IsUsed(start))
        return false;
    Empty();
    flags->ClearMarks();
    const uint16_t first = CreateRecord();
    *GetRecord(first) = ROUTE_SEARCH_NODE{start, FLAG::none, 0, 0};
    flags->SetMark(start, open_mark);
    flags->GetRecord(start)->search_node = first;
    Push(first, 0);
    // Every node is taken in order of cost, at equal cost in record order;
    // a node's neighbours always cost more than it, so the nodes of one cost
    // are all open before the first of them is taken.
    while (heap_size_ > 0) {
        uint16_t index = PopFirst();
        const ROUTE_SEARCH_NODE node = *GetRecord(index);
        const bool offered = (options & route_option::skip_start) == 0 || node.flag != start;
        if (offered && goal(node, context)) {
            found_ = node;
            return true;
        }
        Expand(node, limit, options);
        flags->SetMark(node.flag, closed_mark);
        FreeRecord(index);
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
