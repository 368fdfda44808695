// The open list of the flag-graph search: a fixed table of 200 nodes that
// the world owns and never saves.
#pragma once

#include <cstdint>

#include "world/pools/world_record_pool.h"

#pragma pack(push, 1)
struct ROUTE_SEARCH_NODE {
    uint16_t flag;    // 0xFFFF free
    uint16_t parent;  // the flag it was reached from, 0xFFFF at the start
    uint16_t cost;    // cost from the start
    uint8_t held;     // 1 while it may not be expanded in this pass
    uint8_t spare;

    bool IsUsed() const { return flag != 0xFFFF; }
    void Clear() { flag = 0xFFFF; }
};
#pragma pack(pop)
static_assert(sizeof(ROUTE_SEARCH_NODE) == 8);

/// Fixed at 200 nodes: the growth step is 0, so a full table refuses.
class ROUTESEARCH final : public WORLD_RECORDPOOL<ROUTE_SEARCH_NODE, RECORD_CLASS::route_search, 200, 200, 0> {};
