// The open list of the flag-graph search: a fixed table of 200 nodes that
// the world owns and never saves.
#pragma once

#include <cstdint>
#include <type_traits>

#include "world/pools/world_record_pool.h"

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
/// that finds no room is not opened. The open nodes' costs and record
/// indexes wait in a short list of their own, so the next node is found
/// without a scan of the table. Allocates nothing.
/// A search takes and gives back node records hundreds of times a world
/// step, so it keeps which of them are free in a bitmap of its own and takes
/// the lowest free one, as the table's own hand-out would, without asking
/// record after record whether it is in use.
class ROUTESEARCH final : public WORLD_RECORDPOOL<ROUTE_SEARCH_NODE, RECORD_CLASS::route_search, 200, 200, 0> {
public:
    /// Mark bits of a flag while a search runs.
    static constexpr uint8_t open_mark = 1;
    static constexpr uint8_t closed_mark = 2;

    using GOAL_TEST = bool (*)(const ROUTE_SEARCH_NODE& node, void* context);

    /// True when the goal test accepted a node within the cost limit; the
    /// accepting node is then GetFound(). False at once for start 0xFFFF.
    bool Search(uint16_t start, uint16_t limit, GOAL_TEST goal, void* context, uint8_t options);
    /// The same with any callable bool(const ROUTE_SEARCH_NODE&).
    template <class GOAL>
    bool Search(uint16_t start, uint16_t limit, GOAL&& goal, uint8_t options)
    {
        using CALLABLE = std::remove_reference_t<GOAL>;
        return Search(
            start, limit,
            [](const ROUTE_SEARCH_NODE& node, void* context) { return (*static_cast<CALLABLE*>(context))(node); },
            const_cast<void*>(static_cast<const void*>(&goal)), options);
    }
    /// The node the goal test accepted in the last successful search.
    const ROUTE_SEARCH_NODE& GetFound() const { return found_; }

private:
    void Empty();
    /// Opens or improves the neighbours of the flag of a node.
    void Expand(const ROUTE_SEARCH_NODE& node, uint16_t limit, uint8_t options);

    /// The lowest free node record, now taken; none when all are taken.
    uint16_t TakeNode();
    void ReleaseNode(uint16_t index) { free_nodes_[index / 64] |= uint64_t{1} << (index % 64); }

    /// Adds a record that was just opened to the open list.
    void Push(uint16_t index, uint16_t cost);
    /// Gives an open record its lower cost.
    void Lower(uint16_t index, uint16_t cost);
    /// Takes the first record (lowest cost, at equal cost lowest index) off
    /// the open list; the list must not be empty.
    uint16_t PopFirst();

    ROUTE_SEARCH_NODE found_{};
    // Open-list entries are cost x 65536 + record index, so that one
    // comparison of two entries orders them by cost and at equal cost by
    // record.
    uint32_t open_[maximum_capacity] = {};
    // The place in the open list of each record index while it is open.
    uint16_t place_[maximum_capacity] = {};
    uint16_t open_count_ = 0;
    // A set bit per free node record.
    static constexpr uint32_t node_words = (maximum_capacity + 63) / 64;
    uint64_t free_nodes_[node_words] = {};
};

/// The next flag on the way from flag a to flag b within the cost limit
/// (searching from b), 0xFFFF when a is not reached.
uint16_t NextFlagOnRoute(uint16_t a, uint16_t b, uint16_t limit, uint8_t options);
