// The flag-graph search over the published flag and road tables, with the
// flags' mark bytes as its open and closed sets.
#include "world/transport/route_search.h"

#include <bit>

#include "world/map/map_type.h"
#include "world/transport/flag_pool.h"
#include "world/transport/road_table.h"
#include "world/world_ptrs.h"

uint16_t ROUTESEARCH::TakeNode()
{
    for (uint32_t word = 0; word < node_words; ++word) {
        if (free_nodes_[word] != 0) {
            const auto bit = static_cast<uint32_t>(std::countr_zero(free_nodes_[word]));
            free_nodes_[word] &= free_nodes_[word] - 1;
            return static_cast<uint16_t>(word * 64 + bit);
        }
    }
    return none;
}

bool ROUTESEARCH::Start(uint16_t start, uint16_t limit, uint8_t options)
{
    FLAG_POOL* flags = WORLD_PTRS.flags;
    if (start == FLAG::none || flags == nullptr || WORLD_PTRS.roads == nullptr || !flags->IsUsed(start))
        return false;
    for (uint32_t word = 0; word < node_words; ++word) {
        const uint32_t below = maximum_capacity - word * 64;
        free_nodes_[word] = below >= 64 ? ~uint64_t{0} : (uint64_t{1} << below) - 1;
    }
    open_.Clear();
    flags->ClearMarks();
    limit_ = limit;
    options_ = options;
    const uint16_t first = TakeNode();
    *GetRecord(first) = ROUTE_SEARCH_NODE{start, FLAG::none, 0, 0};
    flags->SetMark(start, open_mark);
    flags->GetRecord(start)->search_node = first;
    open_.Add(first, 0);
    taken_ = (options & route_option::skip_start) != 0 ? open_.TakeFirst() : none;
    return true;
}

// Built into TakeNext, its one caller, so that a node costs one call.
[[gnu::always_inline]] inline void ROUTESEARCH::Close(ROUTE_SEARCH_NODE* nodes, uint16_t index)
{
    FLAG_POOL& flag_pool = *WORLD_PTRS.flags;
    FLAG* const flags = flag_pool.GetRecord(0);
    uint8_t* const marks = flag_pool.GetMarks();
    const ROAD* const roads = WORLD_PTRS.roads->GetRecord(0);
    const ROUTE_SEARCH_NODE node = nodes[index];
    const FLAG& flag = flags[node.flag];
    // Most directions hold no road; unrolled, each costs a load and a test.
#pragma GCC unroll 6
    for (int direction = 0; direction < DIRECTION_COUNT; ++direction) {
        const uint16_t next = flag.neighbour[direction];
        // The flag the node was reached from is closed like every flag taken
        // before this one.
        if (next == FLAG::none || next == FLAG::open_road || (marks[next] & closed_mark) != 0)
            continue;
        const ROAD& road = roads[flag.road[direction]];
        if (road.GetType() == ROAD::water && (options_ & route_option::allow_water) == 0)
            continue;
        uint32_t cost = node.cost + road.inner_count + 1u;
        if ((options_ & route_option::weigh_load) != 0)
            cost += road.GetLoad();
        if ((options_ & route_option::weigh_congestion) != 0)
            cost += flags[next].GetCongestion();
        if (cost > limit_)
            continue;
        if ((marks[next] & open_mark) != 0) {
            ROUTE_SEARCH_NODE& open = nodes[flags[next].search_node];
            if (cost < open.cost) {
                open_.Lower(flags[next].search_node, open.cost, static_cast<uint16_t>(cost));
                open.parent = node.flag;
                open.cost = static_cast<uint16_t>(cost);
            }
            continue;
        }
        const uint16_t taken = TakeNode();
        if (taken == none)
            continue;
        nodes[taken] = ROUTE_SEARCH_NODE{next, node.flag, static_cast<uint16_t>(cost), 0};
        marks[next] = static_cast<uint8_t>(marks[next] | open_mark);
        flags[next].search_node = taken;
        open_.Add(taken, static_cast<uint16_t>(cost));
    }
    marks[node.flag] = closed_mark;
    ReleaseNode(index);
}

const ROUTE_SEARCH_NODE* ROUTESEARCH::TakeNext()
{
    // Every node is taken in order of cost, at equal cost in record order;
    // a node's neighbours always cost more than it, so the nodes of one cost
    // are all open before the first of them is taken.
    ROUTE_SEARCH_NODE* const nodes = GetRecord(0);
    if (taken_ != none)
        Close(nodes, taken_);
    if (open_.IsEmpty()) {
        taken_ = none;
        return nullptr;
    }
    taken_ = open_.TakeFirst();
    return nodes + taken_;
}

uint16_t NextFlagOnRoute(uint16_t a, uint16_t b, uint16_t limit, uint8_t options)
{
    ROUTESEARCH* search = WORLD_PTRS.route_search;
    if (search == nullptr)
        return FLAG::none;
    const bool found = search->Search(b, limit, [a](const ROUTE_SEARCH_NODE& node) { return node.flag == a; }, options);
    return found ? search->GetFound().parent : FLAG::none;
}
