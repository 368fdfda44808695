// Stored walking routes: run-length coded directions toward a target node.
#pragma once

#include <cstdint>

#include "world/pools/world_record_pool.h"
#include "world/transport/grid_search.h"

#pragma pack(push, 1)
struct ROUTE {
    static constexpr uint8_t max_runs = 30;

    uint8_t position;       // the run being walked
    uint8_t length;         // runs in use, 0-30; 255 free
    uint8_t runs[max_runs]; // bits 3-7 steps left, bits 0-2 direction
    uint16_t target_x;
    uint16_t target_y;

    static constexpr uint8_t finished = 0x10;
    static constexpr uint8_t direction_bits = 0x07;
    static constexpr int count_shift = 3;
    static constexpr uint8_t max_run_steps = 31;

    bool IsUsed() const { return length != 255; }
    /// The found path becomes the route, ending at the target.
    void TakePath(const GRID_PATH& path, uint16_t x, uint16_t y);
    void Clear() { length = 255; }
    /// The next direction 0 .. 5 to walk, or 0x10 once the route is
    /// finished (a position at or beyond the length reads as finished).
    uint8_t NextDirection();
};
#pragma pack(pop)
static_assert(sizeof(ROUTE) == 36);

class ROUTE_POOL final : public WORLD_RECORDPOOL<ROUTE, RECORD_CLASS::routes, 50, 2000, 25> {
public:
    /// An empty route (position 0, length 0, target 0, 0); 0xFFFF when the
    /// pool is full.
    uint16_t Create();
    /// Frees the route and sets the caller's word to 0xFFFF.
    void Free(uint16_t& index) { FreeRecord(index); }
    void GetTarget(uint16_t index, uint16_t& x, uint16_t& y) const
    {
        x = GetRecord(index)->target_x;
        y = GetRecord(index)->target_y;
    }

protected:
    /// A route in use holds at most 30 runs, since its length indexes them,
    /// and every run walks one of the six directions.
    bool LinksSound(const uint8_t* records, uint32_t capacity) const override;
};
