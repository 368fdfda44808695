// Harbours: the water regions at a harbour, what waits for ships there and
// the expedition it prepares.
#pragma once

#include <cstdint>

#include "world/pools/world_record_pool.h"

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

    bool IsUsed() const { return building != 0xFFFF; }
    void Clear() { building = 0xFFFF; }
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
};
