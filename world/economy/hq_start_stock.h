// What a new headquarters holds at the start of a free or prepared-map game,
// and the walk over the ten nodes its site claims.
#pragma once

#include <cstdint>

struct HQ_STOCK_ENTRY {
    int16_t kind;   // 0 a ware, any other a figure of the job; -1 ends the table
    int16_t id;     // ware kind or job
    int16_t count;  // at start-stock level 0
};

inline constexpr int hq_start_stock_entries = 39;
/// The 39 entries, then the end entry of kind -1.
extern const HQ_STOCK_ENTRY HQ_START_STOCK[hq_start_stock_entries + 1];

inline constexpr int hq_claim_steps = 10;
/// The directions along which the ten nodes of a headquarters site are
/// claimed, from the building's node.
extern const uint8_t HQ_CLAIM_WALK[hq_claim_steps];
