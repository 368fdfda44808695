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

    static constexpr uint8_t waiting = 4;
    static constexpr uint8_t carried_out = 5;
    static constexpr uint8_t no_destination = 6;
    static constexpr uint8_t chosen_by_carrier = 7;
    static constexpr uint8_t carried_out_no_destination = 8;

    bool IsUsed() const { return state != 255; }
    void Clear() { state = 255; }
    /// Lies without a destination (states 6 and 8).
    bool HasNoDestination() const { return state == no_destination || state == carried_out_no_destination; }
};
#pragma pack(pop)
static_assert(sizeof(WARE) == 9);

class WARE_POOL final : public WORLD_RECORDPOOL<WARE, RECORD_CLASS::wares, 200, 10000, 200> {
public:
    /// Flag b goes away: every ware lying at a with a destination whose
    /// next flag is b lies at a again, waiting for a new way. (What the
    /// ware's request makes of it is the ware layer's part.)
    void RedirectFrom(uint16_t a, uint16_t b);
    /// Flag f goes away: every ware lying at it is freed and the flag's
    /// chain emptied. (Reopening their requests and the owner's ware counts
    /// are the ware layer's part.)
    void DropFlagWares(uint16_t flag);
    /// Calls visit(index, ware) for the wares of a flag's chain, at most
    /// `count` of them (the flag's ware count), so that a damaged chain
    /// cannot run in a circle.
    template <class Visit>
    void ForEachInChain(uint16_t first, uint8_t count, Visit visit)
    {
        uint16_t ware = first;
        for (uint8_t i = 0; i < count && IsInUse(ware); ++i) {
            WARE& record = *GetRecord(ware);
            const uint16_t next = record.next_ware;
            visit(ware, record);
            ware = next;
        }
    }

protected:
    /// The chains of wares at flags must be sound.
    bool LinksSound(const uint8_t* records, uint32_t capacity) const override;
};
