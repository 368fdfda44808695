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
    /// Route cost limit of a ware's next step and of the search for a taker.
    static constexpr uint16_t route_limit = 250;
    static constexpr uint16_t taker_limit = 245;
    static constexpr uint8_t no_slot = 255;

    /// A ware of the kind in the state serving the request, not yet at a
    /// flag; 0xFFFF when the pool is full.
    uint16_t Create(uint16_t request, uint8_t state, uint8_t kind);
    /// Frees the record and sets the caller's word to 0xFFFF.
    void Free(uint16_t& index) { FreeRecord(index); }
    /// The ware arrives at flag a: delivered when a is its destination,
    /// else put down with its next flag. False, and the ware as it was,
    /// when the flag already holds 8 wares.
    bool PutWareOnFlag(uint16_t a, uint16_t ware);
    /// Takes the ware out of the flag's chain; false when the flag holds no
    /// wares, the ware lies without destination (state 6) or is not there.
    bool Unlink(uint16_t flag, uint16_t ware);
    /// The lowest place 0-7 no ware at the flag uses; 255 when all are.
    uint8_t FreeSlot(uint16_t flag);
    /// The flag of the ware's request; 0xFFFF without destination or request.
    uint16_t GetTarget(uint16_t ware) const;
    /// The ware at a bound for b that a carrier takes first: the highest
    /// transport priority of a's owner, among equals the one put down
    /// earliest; 0xFFFF none.
    uint16_t ChooseWareForCarrier(uint16_t a, uint16_t b);
    /// ChooseWareForCarrier; chosen tells whether a carrier already took it.
    uint16_t PeekForCarrier(uint16_t a, uint16_t b, bool& chosen);
    /// The ware the carrier of the road between a and b takes (state 7):
    /// from 30 % of its way on it looks at b first, before that at a
    /// first. at_first tells whether it lies at a; 0xFFFF none.
    uint16_t TakeForCarrier(uint16_t a, uint16_t b, bool& at_first, uint8_t percent);
    /// The ware serves an expedition's request.
    bool IsExpedition(uint16_t ware) const;
    /// The ware's request, if any, is open again.
    void ReopenRequest(uint16_t ware);
    /// The ware no longer goes where it went: an expedition's ware keeps
    /// its request open for another, any other loses its target.
    void GiveUpDestination(uint16_t ware);
    /// The ware gives up its destination (state 6): the building is told
    /// that its order will not come, the request is reopened (a site's
    /// construction ware) or freed, and the ware no longer names it.
    void LoseTarget(uint16_t ware);
    /// a when the ware lies there, else the first neighbour of a holding
    /// it; 0xFFFF none.
    uint16_t FindFlagHolding(uint16_t a, uint16_t ware);
    /// The 80-step pass: every ware lying without destination looks for the
    /// building that takes it best.
    void Tick();

    /// Flag b goes away: every ware lying at a with a destination whose
    /// next flag is b gives it up (an expedition's ware keeps its request
    /// open) and lies at a without destination.
    void RedirectFrom(uint16_t a, uint16_t b);
    /// Flag f goes away: every ware lying at it gives up its destination,
    /// leaves its owner's count and is freed; the flag's chain is emptied.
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
    /// Every ware in use has kind 0-30, state 4-8 and place 0-7, and the
    /// chains of wares at flags stay inside the table.
    bool LinksSound(const uint8_t* records, uint32_t capacity) const override;
};
