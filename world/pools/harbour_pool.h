// Harbours: the water regions at a harbour, what waits for ships there and
// the expedition it prepares.
#pragma once

#include <cstdint>

#include "world/pools/world_record_pool.h"

struct STORE;

#pragma pack(push, 1)
struct HARBOUR {
    uint16_t building;           // the harbour BUILDING; 0xFFFF free
    uint16_t ware_demand[31];    // open linked requests per ware
    uint16_t job_demand[30];     // open linked requests per job
    uint16_t ware_ordered[31];   // requests this harbour made per ware
    uint16_t job_ordered[30];    // requests this harbour made per job
    uint8_t owner;
    uint8_t water_regions[6];    // per side, 255 none
    uint8_t waiting;             // +1 per 100 steps up to 250
    uint16_t expedition;         // 1 while an expedition is prepared
    uint8_t expedition_ware1;    // units of ware 1 gathered
    uint8_t expedition_ware2;    // units of ware 2 gathered
    uint8_t expedition_builders; // job-19 figures gathered

    static constexpr uint8_t no_region = 255;
    static constexpr uint8_t expedition_ware1_needed = 4;
    static constexpr uint8_t expedition_ware2_needed = 6;
    static constexpr uint8_t expedition_job = 19;

    bool IsUsed() const { return building != 0xFFFF; }
    void Clear() { building = 0xFFFF; }
    /// The store of the harbour's building; null when it has none.
    STORE* GetStore() const;
    /// One of the six sides touches the water region.
    bool BordersWater(uint8_t region) const;
    /// The expedition is prepared and has its wares and its builder.
    bool IsExpeditionReady() const;
};
#pragma pack(pop)
static_assert(sizeof(HARBOUR) == 259);

class HARBOUR_POOL final : public WORLD_RECORDPOOL<HARBOUR, RECORD_CLASS::harbours, 10, 4000, 10> {
public:
    /// A request for the ware now waits on this harbour: demand + 1.
    void AddWareDemand(uint16_t harbour, uint8_t ware);
    /// A request for a figure of the job waits on this harbour: demand + 1,
    /// for a soldier for every rank.
    void AddFigureDemand(uint16_t harbour, uint8_t job);
    /// A linked request was served or cancelled: demand and ordered - 1,
    /// neither below 0.
    void DropWareDemand(uint16_t harbour, uint8_t ware);
    void DropFigureDemand(uint16_t harbour, uint8_t job);
    /// Both harbours are in use, have one owner and share a water region.
    bool AreConnected(uint16_t a, uint16_t b) const;
    /// The flag of the first harbour after this one (wrapping around) that
    /// is connected to it, else this harbour's own flag; 0xFFFF for a
    /// harbour not in use.
    uint16_t NextConnectedHarbourFlag(uint16_t harbour) const;

    /// A harbour record for the building: no counts, the owner, and per
    /// side the water region next to it (255 none); 0xFFFF when full.
    uint16_t Create(uint16_t building, uint8_t owner);
    /// Frees the record and sets the caller's word to 0xFFFF.
    void Free(uint16_t& index) { FreeRecord(index); }
    /// The node beside the harbour where ships of the region lie: the first
    /// side on that water without a flag, else the last side on it, else
    /// the building's own node.
    void HarbourWaterNode(uint16_t harbour, uint8_t region, uint16_t& x, uint16_t& y) const;
    /// The owner's lowest harbour in use on the water region; 0xFFFF none.
    uint16_t FindHarbourOnWater(uint8_t owner, uint8_t region) const;
    /// The harbour gathers the wares and the builder of an expedition,
    /// ordering what its store lacks.
    void PrepareExpedition(uint16_t harbour);
    /// Where a ship lying at the harbour on the water should sail next:
    /// a ready expedition first, else the pair of connected harbours that
    /// can exchange the most; 0xFFFF none.
    uint16_t ChooseShipDestination(uint16_t harbour, uint8_t region) const;
    /// What of n units of the ware the destination should get: its share
    /// of the demand of all its owner's harbours.
    uint16_t ShareForHarbour(uint16_t destination, uint8_t ware, uint16_t available) const;
    /// Every 100 steps: harbours order what no connected harbour holds,
    /// and their waiting counters rise.
    void Tick100();

protected:
    /// A harbour's owner is a player and each side names a region id or
    /// none.
    bool LinksSound(const uint8_t* records, uint32_t capacity) const override;

private:
    void OrderMissing(uint16_t harbour);
};
