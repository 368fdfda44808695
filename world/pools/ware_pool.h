// Wares in transit: one record for every piece of goods between two
// buildings, chained at the flag it lies at.
#pragma once

#include <cstdint>

#include "world/pools/world_record_pool.h"

#pragma pack(push, 1)
struct WARE {
    uint8_t kind;        // ware kind 0-30
    uint8_t state;       // 4 on its way, 5 carried out, 6 without destination, 7 taken by a carrier, 8 carried out without destination; 255 free
    uint8_t slot;        // place 0-7 among the wares at its flag
    uint16_t next_flag;  // the flag it goes to next or lies at, 0xFFFF not set
    uint16_t request;    // the REQUEST it serves, 0xFFFF none
    uint16_t next_ware;  // next ware lying at the same flag, 0xFFFF end

    bool IsUsed() const { return state != 255; }
    void Clear() { state = 255; }
};
#pragma pack(pop)
static_assert(sizeof(WARE) == 9);

class WARE_POOL final : public WORLD_RECORDPOOL<WARE, RECORD_CLASS::wares, 200, 10000, 200> {
protected:
    /// The chains of wares at flags must be sound.
    bool LinksSound(const uint8_t* records, uint32_t capacity) const override;
};
