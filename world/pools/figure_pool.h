// Figures: every walking being of the world, chained per node when several
// stand on one node.
#pragma once

#include <cstdint>

#include "world/pools/world_record_pool.h"

#pragma pack(push, 1)
struct FIGURE {
    uint8_t owner_kind;       // bits 0-2 owner (7 none), bits 3-5 kind, bit 6 walking, bit 7 cleared when a step begins; 0 free
    uint8_t job;              // job, carried picture or subtype
    uint16_t x;               // node column, or 0xFFFF when chained
    uint16_t y;               // node row, or the next figure on the node when chained
    uint8_t wait_flags;       // bit 0 waiting at a fight, bit 1 set the fight mark behind
    uint8_t progress;         // step progress, counting down to 0
    uint8_t direction_speed;  // bits 5-7 direction, bits 0-4 speed
    uint8_t kind_fields[9];   // laid out by kind

    bool IsUsed() const { return owner_kind != 0; }
    void Clear()
    {
        owner_kind = 0;
        wait_flags = 0;
    }
    /// The figure holds the next figure of its node instead of a position.
    bool IsChained() const { return x == 0xFFFF; }
};
#pragma pack(pop)
static_assert(sizeof(FIGURE) == 18);

class FIGURE_POOL final : public WORLD_RECORDPOOL<FIGURE, RECORD_CLASS::figures, 2000, 10000, 500> {
protected:
    /// The chains of figures on nodes must be sound.
    bool LinksSound(const uint8_t* records, uint32_t capacity) const override;
};
