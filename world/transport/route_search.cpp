// The flag-graph search over the published flag and road tables, with the
// flags' mark bytes as its open and closed sets.
#include "world/transport/route_search.h"

#include <bit>

#include "world/map/map_type.h"
#include "world/transport/flag_pool.h"
#include "world/transport/road_table.h"
#include "world/world_ptrs.h"

void ROUTESEARCH::Empty()
{
    for (uint32_t word = 0; word < node_words; ++word) {
        const uint32_t below = maximum_capacity - word * 64;
        free_nodes_[word] = below >= 64 ? ~uint64_t{0} : (uint64_t{1} << below) - 1;
    }
    open_count_ = 0;
}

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

void ROUTESEARCH::Push(uint16_t index, uint16_t cost)
{
    open_[open_count_] = static_cast<uint32_t>(cost) << 16 | index;
    place_[index] = open_count_;
    ++open_count_;
}

void ROUTESEARCH::Lower(uint16_t index, uint16_t cost)
{
    open_[place_[index]] = static_cast<uint32_t>(cost) << 16 | index;
}

uint16_t ROUTESEARCH::PopFirst()
{
    // The open set is small (a handful of nodes in a busy economy), so a
    // look over all of it beats keeping it ordered.
    uint32_t first = open_[0];
    uint16_t at = 0;
    for (uint16_t i = 1; i < open_count_; ++i) {
        if (open_[i] < first) {
            first = open_[i];
            at = i;
        }
    }
    --open_count_;
    open_[at] = open_[open_count_];
    place_[open_[at] & 0xFFFF] = at;
    return static_cast<uint16_t>(first & 0xFFFF);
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
                Lower(open_index, open.cost);
            }
            continue;
        }
        const uint16_t index = TakeNode();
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
    const uint16_t first = TakeNode();
    *GetRecord(first) = ROUTE_SEARCH_NODE{start, FLAG::none, 0, 0};
    flags->SetMark(start, open_mark);
    flags->GetRecord(start)->search_node = first;
    Push(first, 0);
    // Every node is taken in order of cost, at equal cost in record order;
    // a node's neighbours always cost more than it, so the nodes of one cost
    // are all open before the first of them is taken.
    while (open_count_ > 0) {
        uint16_t index = PopFirst();
        const ROUTE_SEARCH_NODE node = *GetRecord(index);
        const bool offered = (options & route_option::skip_start) == 0 || node.flag != start;
        if (offered && goal(node, context)) {
            found_ = node;
            return true;
        }
        Expand(node, limit, options);
        flags->SetMark(node.flag, closed_mark);
        ReleaseNode(index);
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
