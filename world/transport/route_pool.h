// Stored walking routes: run-length coded directions toward a target node.
#pragma once

#include <cstdint>

#include "world/pools/world_record_pool.h"

#pragma pack(push, 1)
struct ROUTE {
    static constexpr uint8_t max_runs = 30;

    uint8_t position;       // the run being walked
    uint8_t length;         // runs in use, 0-30; 255 free
    uint8_t runs[max_runs]; // bits 3-7 steps left, bits 0-2 direction
    uint16_t target_x;
    uint16_t target_y;

    bool IsUsed() const { return length != 255; }
    void Clear() { length = 255; }
};
#pragma pack(pop)
static_assert(sizeof(ROUTE) == 36);

class ROUTE_POOL final : public WORLD_RECORDPOOL<ROUTE, RECORD_CLASS::routes, 50, 2000, 25> {
protected:
    /// A route in use holds at most 30 runs, since its length indexes them.
    bool LinksSound(const uint8_t* records, uint32_t capacity) const override;
};
