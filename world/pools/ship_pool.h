// Ships: the record behind each ship figure, with its cargo and its
// expedition state.
#pragma once

#include <cstdint>

#include "world/pools/world_record_pool.h"

#pragma pack(push, 1)
struct SHIP {
    uint8_t state_mode;           // bits 0-2 state (1 free, 2 sailing, 3 idle), bits 3-5 mode
    uint8_t owner;
    uint16_t figure;              // the ship's figure
    uint16_t harbour_or_x;        // mode 8: HARBOUR; mode 24: target x
    uint16_t target_y;            // mode 24: target y
    uint16_t route;               // the ROUTE it sails, 0xFFFF none
    uint16_t ware_counts[31];     // wares aboard
    uint16_t job_counts[30];      // figures aboard by job
    uint8_t unused[19];
    uint8_t ware_total;
    uint8_t figure_total;
    uint8_t water_region;
    uint16_t harbour_sites[6];    // per direction: the last scan found a harbour site
    uint16_t stopped_unowned;     // the expedition stopped on a node without owner
    uint16_t number;              // running number among its owner's ships

    bool IsUsed() const { return (state_mode & 0x07) != 1; }
    void Clear() { state_mode = 1; }
};
#pragma pack(pop)
static_assert(sizeof(SHIP) == 170);

class SHIP_POOL final : public WORLD_RECORDPOOL<SHIP, RECORD_CLASS::ships, 20, 200, 20> {};
