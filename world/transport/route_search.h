// The open list of the flag-graph search: a fixed table of 200 nodes that
// the world owns and never saves.
#pragma once

#include <cstdint>

#include "world/pools/world_record_pool.h"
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
    bool Search(uint16_t start, uint16_t limit, GOAL&& goal, uint8_t options)
    {
        if (!Start(start, limit, options))
            return false;
        while (const ROUTE_SEARCH_NODE* node = TakeNext()) {
            if (goal(*node)) {
                found_ = *node;
                return true;
            }
        }
        return false;
    }
    /// The node the goal test accepted in the last successful search.
    const ROUTE_SEARCH_NODE& GetFound() const { return found_; }

private:
    /// Opens the start flag; with the skip-start option it is taken at once,
    /// so that it is closed without being offered. False when there is
    /// nothing to search.
    bool Start(uint16_t start, uint16_t limit, uint8_t options);
    /// Closes the node taken before, if any, and takes the next open one:
    /// null when none is left.
    const ROUTE_SEARCH_NODE* TakeNext();
    /// Opens or improves the neighbours of the flag of a taken node, then
    /// closes the flag and frees the record.
    void Close(ROUTE_SEARCH_NODE* nodes, uint16_t index);

    /// The lowest free node record, now taken; none when all are taken.
    uint16_t TakeNode();
    void ReleaseNode(uint16_t index) { free_nodes_[index / 64] |= uint64_t{1} << (index % 64); }

    ROUTE_SEARCH_NODE found_{};
    uint16_t limit_ = 0;
    uint8_t options_ = 0;
    // The record taken last, to be closed before the next is taken.
    uint16_t taken_ = none;
    ROUTE_OPEN_LIST<maximum_capacity> open_;
    // A set bit per free node record.
    static constexpr uint32_t node_words = (maximum_capacity + 63) / 64;
    uint64_t free_nodes_[node_words] = {};
};

/// The next flag on the way from flag a to flag b within the cost limit
/// (searching from b), 0xFFFF when a is not reached.
uint16_t NextFlagOnRoute(uint16_t a, uint16_t b, uint16_t limit, uint8_t options);
