// Store inventories of the storehouse kinds: ware and figure counts and the
// player's stop and send-out sets.
#pragma once

#include <cstdint>

#include "world/pools/world_record_pool.h"

#pragma pack(push, 1)
struct STORE {
    uint16_t ware_counts[31];   // by ware kind
    uint16_t job_counts[30];    // by job
    uint8_t ware_stop[4];       // bit k: ware k is not brought in
    uint8_t job_stop[4];        // bit k: figures of job k do not come in
    uint8_t ware_send_out[4];   // bit k: ware k is sent out
    uint8_t job_send_out[4];    // bit k: figures of job k are sent out
    uint16_t building;          // 0xFFFF free
    uint8_t flags;              // 0 at creation

    bool IsUsed() const { return building != 0xFFFF; }
    void Clear() { building = 0xFFFF; }
};
#pragma pack(pop)
static_assert(sizeof(STORE) == 141);

class STORE_POOL final : public WORLD_RECORDPOOL<STORE, RECORD_CLASS::stores, 50, 200, 10> {};
