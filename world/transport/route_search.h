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
/// that finds no room is not opened. The open nodes wait in a binary heap
/// of their record indexes ordered by (cost, index), so the next node is
/// found without a scan of the table. Allocates nothing.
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

    /// Puts a record that was just opened into the heap.
    void Push(uint16_t index, uint16_t cost);
    /// Moves an open record whose cost fell towards the top of the heap.
    void Raise(uint16_t index, uint16_t cost);
    /// Takes the first record off the heap; the heap must not be empty.
    uint16_t PopFirst();
    /// Puts the heap entry at `place` where it belongs: up when it goes
    /// before its parent, else down.
    void Settle(uint16_t place, uint32_t key, bool up);

    ROUTE_SEARCH_NODE found_{};
    // Heap entries are cost x 65536 + record index, so that one comparison
    // of two entries orders them by cost and at equal cost by record.
    uint32_t heap_[maximum_capacity] = {};
    // The heap place of each record index while it is open.
    uint16_t place_[maximum_capacity] = {};
    uint16_t heap_size_ = 0;
};

/// The next flag on the way from flag a to flag b within the cost limit
/// (searching from b), 0xFFFF when a is not reached.
uint16_t NextFlagOnRoute(uint16_t a, uint16_t b, uint16_t limit, uint8_t options);
