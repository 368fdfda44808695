// The open list of the flag-graph search: a fixed table of 200 nodes that
// the world owns and never saves.
#pragma once

#include <bit>
#include <cstdint>

#include "world/map/map_type.h"
#include "world/pools/world_record_pool.h"
#include "world/transport/flag_pool.h"
#include "world/transport/road_table.h"
#include "world/transport/route_open_list.h"

#pragma pack(push, 1)
struct ROUTE_SEARCH_NODE {
    uint16_t flag;    // 0xFFFF free
    uint16_t parent;  // the flag it was reached from, 0xFFFF at the start
    uint16_t cost;    // cost from the start
    uint16_t spare;

    bool IsUsed() const { return flag != 0xFFFF; }
    void Clear() { flag = 0xFFFF; }
};
#pragma pack(pop)
static_assert(sizeof(ROUTE_SEARCH_NODE) == 8);

namespace route_option {
inline constexpr uint8_t weigh_load = 1;         // add each road's load (+1)
inline constexpr uint8_t weigh_congestion = 2;   // add the congestion of each flag reached
inline constexpr uint8_t allow_water = 4;        // water roads may be used
inline constexpr uint8_t skip_start = 8;         // the start flag is not offered to the goal test
}  // namespace route_option

/// The flag-graph search: walks outward from a flag in order of cost (at
/// equal cost in record order) until a goal test accepts a node. Fixed at
/// 200 open nodes: the growth step is 0, so a full table refuses and a flag
/// that finds no room is not opened. Allocates nothing.
/// A search takes and gives back node records hundreds of times a world
/// step, so it keeps which of them are free in a bitmap of its own and takes
/// the lowest free one, as the table's own hand-out would, without asking
/// record after record whether it is in use. The goal test is the caller's
/// own code inside the loop that takes the nodes, so that no call is made
/// per node to ask it.
class ROUTESEARCH final : public WORLD_RECORDPOOL<ROUTE_SEARCH_NODE, RECORD_CLASS::route_search, 200, 200, 0> {
public:
    /// Mark bits of a flag while a search runs.
    static constexpr uint8_t open_mark = 1;
    static constexpr uint8_t closed_mark = 2;

    /// True when the goal, a callable bool(const ROUTE_SEARCH_NODE&),
    /// accepted a node within the cost limit; the accepting node is then
    /// GetFound(). False at once for start 0xFFFF.
    template <class GOAL>
    bool Search(uint16_t start, uint16_t limit, GOAL&& goal, uint8_t options);
    /// The node the goal test accepted in the last successful search.
    const ROUTE_SEARCH_NODE& GetFound() const { return found_; }

private:
    // What a running search reads and writes.
    struct TABLES {
        FLAG* flags;
        uint8_t* marks;
        const ROAD* roads;
        ROUTE_SEARCH_NODE* nodes;
    };

    /// Opens the start flag in the first record, every other record free;
    /// false, with nothing changed, when there is nothing to search.
    bool Start(uint16_t start, TABLES& tables);
    /// Opens or improves the neighbours of the flag of a taken node, then
    /// closes the flag and frees the record.
    void Close(const TABLES& tables, uint16_t index, uint16_t limit, uint8_t options);

    /// The lowest free node record, now taken; none when all are taken.
    uint16_t TakeNode()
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
    void ReleaseNode(uint16_t index) { free_nodes_[index / 64] |= uint64_t{1} << (index % 64); }

    ROUTE_SEARCH_NODE found_{};
    ROUTE_OPEN_LIST<maximum_capacity> open_;
    // A set bit per free node record.
    static constexpr uint32_t node_words = (maximum_capacity + 63) / 64;
    uint64_t free_nodes_[node_words] = {};
};

// The loop that takes the nodes is built into each caller with its goal
// test, so that a node costs no call, and the tables it reads stay in
// registers (a copy the search's own writes to the mark bytes cannot reach).
template <class GOAL>
bool ROUTESEARCH::Search(uint16_t start, uint16_t limit, GOAL&& goal, uint8_t options)
{
    TABLES started{};
    if (!Start(start, started))
        return false;
    const TABLES tables = started;
    const bool offer_start = (options & route_option::skip_start) == 0;
    // Every node is taken in order of cost, at equal cost in record order;
    // a node's neighbours always cost more than it, so the nodes of one cost
    // are all open before the first of them is taken.
    while (!open_.IsEmpty()) {
        const uint16_t index = open_.TakeFirst();
        const ROUTE_SEARCH_NODE& node = tables.nodes[index];
        if ((offer_start || node.flag != start) && goal(node)) {
            found_ = node;
            return true;
        }
        Close(tables, index, limit, options);
    }
    return false;
}

[[gnu::always_inline]] inline void ROUTESEARCH::Close(const TABLES& tables, uint16_t index, uint16_t limit,
                                                      uint8_t options)
{
    const ROUTE_SEARCH_NODE node = tables.nodes[index];
    const FLAG& flag = tables.flags[node.flag];
    // Which directions hold a road to a flag, and which of them leads back
    // to the flag the node was reached from, differ from flag to flag, so a
    // test per direction is a branch the processor cannot foresee. The
    // directions to visit are gathered into a bit set without branches
    // first and visited in the same rising order. Adding 2 turns an open
    // road (0xFFFE) and none (0xFFFF) into 0 and 1, every flag above. The
    // flag reached from is closed, so leaving out the roads back to it
    // changes nothing.
    uint32_t linked = 0;
#pragma GCC unroll 6
    for (int direction = 0; direction < DIRECTION_COUNT; ++direction) {
        const uint16_t next = flag.neighbour[direction];
        linked |= static_cast<uint32_t>((static_cast<uint16_t>(next + 2u) >= 2u) & (next != node.parent)) << direction;
    }
    for (; linked != 0; linked &= linked - 1) {
        const int direction = std::countr_zero(linked);
        const uint16_t next = flag.neighbour[direction];
        // A flag taken before this one is closed.
        if ((tables.marks[next] & closed_mark) != 0)
            continue;
        const ROAD& road = tables.roads[flag.road[direction]];
        if (road.GetType() == ROAD::water && (options & route_option::allow_water) == 0)
            continue;
        uint32_t cost = node.cost + road.inner_count + 1u;
        if ((options & route_option::weigh_load) != 0)
            cost += road.GetLoad();
        if ((options & route_option::weigh_congestion) != 0)
            cost += tables.flags[next].GetCongestion();
        if (cost > limit)
            continue;
        if ((tables.marks[next] & open_mark) != 0) {
            const uint16_t open_index = tables.flags[next].search_node;
            ROUTE_SEARCH_NODE& open = tables.nodes[open_index];
            if (cost < open.cost) {
                open_.Lower(open_index, open.cost, static_cast<uint16_t>(cost));
                open.parent = node.flag;
                open.cost = static_cast<uint16_t>(cost);
            }
            continue;
        }
        const uint16_t taken = TakeNode();
        if (taken == none)
            continue;
        tables.nodes[taken] = ROUTE_SEARCH_NODE{next, node.flag, static_cast<uint16_t>(cost), 0};
        tables.marks[next] = static_cast<uint8_t>(tables.marks[next] | open_mark);
        tables.flags[next].search_node = taken;
        open_.Add(taken, static_cast<uint16_t>(cost));
    }
    tables.marks[node.flag] = closed_mark;
    ReleaseNode(index);
}

/// The next flag on the way from flag a to flag b within the cost limit
/// (searching from b), 0xFFFF when a is not reached.
uint16_t NextFlagOnRoute(uint16_t a, uint16_t b, uint16_t limit, uint8_t options);
