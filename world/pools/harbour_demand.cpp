// Harbours: the requests that wait on a harbour for what ships may bring.
#include "world/pools/harbour_pool.h"

#include "world/pools/building_pool.h"
#include "world/world_ptrs.h"

namespace {

constexpr uint8_t ware_kinds = 31;
constexpr uint8_t counted_jobs = 30;
constexpr uint8_t first_soldier = 22;
constexpr uint8_t last_soldier = 26;
constexpr uint8_t no_region = 255;

// A soldier request may be served by any rank, so it counts for all five.
template <class CHANGE>
void ForJob(uint8_t job, CHANGE change)
{
    // Job 24, for example, changes the counts of jobs 22 to 26, while job 7 changes only its own.
    // A job of 30 or more changes nothing, which keeps the index inside the 30-entry job arrays.
    if (job >= first_soldier && job <= last_soldier) {
        for (uint8_t rank = first_soldier; rank <= last_soldier; ++rank)
            change(rank);
    } else if (job < counted_jobs) {
        change(job);
    }
}

}  // namespace

void HARBOUR_POOL::AddWareDemand(uint16_t harbour, uint8_t ware)
{
    if (IsInUse(harbour) && ware < ware_kinds)
        ++GetRecord(harbour)->ware_demand[ware];
}

void HARBOUR_POOL::AddFigureDemand(uint16_t harbour, uint8_t job)
{
    if (!IsInUse(harbour))
        return;
    HARBOUR& record = *GetRecord(harbour);
    ForJob(job, [&record](uint8_t counted) { ++record.job_demand[counted]; });
}

void HARBOUR_POOL::DropWareDemand(uint16_t harbour, uint8_t ware)
{
    if (!IsInUse(harbour) || ware >= ware_kinds)
        return;
    HARBOUR& record = *GetRecord(harbour);
    // The two counts are tested separately because a request can wait here without having been
    // ordered. Taking 1 from an unsigned 0 would wrap to 65535.
    if (record.ware_demand[ware] > 0)
        --record.ware_demand[ware];
    if (record.ware_ordered[ware] > 0)
        --record.ware_ordered[ware];
}

void HARBOUR_POOL::DropFigureDemand(uint16_t harbour, uint8_t job)
{
    if (!IsInUse(harbour))
        return;
    HARBOUR& record = *GetRecord(harbour);
    // The record is packed: its counts are changed in place, never bound.
    ForJob(job, [&record](uint8_t counted) {
        // A soldier's job lowers all five ranks, mirroring AddFigureDemand, so a request added as
        // one rank may be dropped as another.
        if (record.job_demand[counted] > 0)
            --record.job_demand[counted];
        if (record.job_ordered[counted] > 0)
            --record.job_ordered[counted];
    });
}

bool HARBOUR_POOL::AreConnected(uint16_t a, uint16_t b) const
{
    if (!IsInUse(a) || !IsInUse(b) || GetRecord(a)->owner != GetRecord(b)->owner)
        return false;
    for (const uint8_t region : GetRecord(a)->water_regions) {
        // Sides without water all hold 255; without this skip, two harbours that each have such a
        // side would count as connected.
        if (region == no_region)
            continue;
        for (const uint8_t other : GetRecord(b)->water_regions) {
            if (other == region)
                return true;
        }
    }
    return false;
}

uint16_t HARBOUR_POOL::NextConnectedHarbourFlag(uint16_t harbour) const
{
    const BUILDING_POOL* buildings = WORLD_PTRS.buildings;
    if (!IsInUse(harbour) || buildings == nullptr)
        return none;
    const auto flag_of = [buildings](const HARBOUR& record) -> uint16_t {
        const uint16_t building = record.building;
        if (!buildings->IsInUse(building))
            return none;
        const uint16_t flag = buildings->GetRecord(building)->flag;
        return flag;
    };
    const uint32_t capacity = GetCapacity();
    // Steps run from 1 to capacity - 1, so the harbour never meets itself, which AreConnected
    // would accept if it touches water. With capacity 10 and harbour 8 the order is 9, 0, 1 and on
    // to 7.
    for (uint32_t step = 1; step < capacity; ++step) {
        const auto other = static_cast<uint16_t>((harbour + step) % capacity);
        // The first connected harbour settles the result: if its building is not in use, none is
        // returned and the search does not go on.
        if (AreConnected(harbour, other))
            return flag_of(*GetRecord(other));
    }
    return flag_of(*GetRecord(harbour));
}
