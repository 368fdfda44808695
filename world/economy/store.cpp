// Stores: the ware and figure counts of a storehouse kind, what it can hand
// out, and the figures that enter it.
#include "world/economy/job_table.h"
#include "world/players/player_stats.h"
#include "world/pools/building_pool.h"
#include "world/pools/store_pool.h"
#include "world/world_ptrs.h"

namespace {

constexpr uint8_t carrier = 0;

}  // namespace

uint8_t STORE::GetOwner() const
{
    const BUILDING_POOL* buildings = WORLD_PTRS.buildings;
    return buildings == nullptr ? 255 : buildings->GetOwner(building);
}

bool STORE::TakeWare(uint8_t ware)
{
    if (GetWareCount(ware) == 0)
        return false;
    --ware_counts[ware];
    return true;
}

bool STORE::TakeFigure(uint8_t job)
{
    if (job >= counted_jobs || job_counts[job] == 0)
        return false;
    --job_counts[job];
    return true;
}

bool STORE::CanSupply(uint8_t& job) const
{
    if (job == first_soldier && job_counts[job] == 0) {
        for (uint8_t rank = first_soldier; rank <= last_soldier; ++rank) {
            if (job_counts[rank] != 0) {
                job = rank;
                return true;
            }
        }
        return false;
    }
    if (job > first_soldier && job <= last_soldier && job_counts[job] == 0) {
        for (uint8_t rank = last_soldier; rank >= first_soldier; --rank) {
            if (job_counts[rank] != 0) {
                job = rank;
                return true;
            }
        }
        return false;
    }
    if (job < counted_jobs && job_counts[job] != 0)
        return true;
    if (job == second_carrier || job_counts[carrier] == 0)
        return false;
    // The tool is the row's tool byte; a job without a tool (255) needs
    // only the carrier.
    const JOB_ROW* row = GetJobRow(job);
    if (row == nullptr)
        return false;
    return row->tool == JOB_ROW::none || GetWareCount(row->tool) != 0;
}

void STORE::ConvertCarrier(uint8_t job)
{
    const JOB_ROW* row = GetJobRow(job);
    if (row == nullptr || job_counts[carrier] == 0)
        return;
    const uint8_t owner = GetOwner();
    --job_counts[carrier];
    if (job < counted_jobs)
        ++job_counts[job];
    if (owner < STATS_PLAYERS) {
        SubPlayerFigures(owner, carrier, 1);
        AddPlayerFigures(owner, CountedJob(job), 1);
    }
    if (row->tool != JOB_ROW::none && TakeWare(row->tool) && owner < STATS_PLAYERS)
        SubPlayerWares(owner, row->tool, 1);
}

uint16_t STORE::LimitWares(uint8_t ware, uint16_t n) const
{
    return GetWareCount(ware) < n ? GetWareCount(ware) : n;
}

uint16_t STORE::MakeFigures(uint8_t job, uint16_t n)
{
    if (job >= counted_jobs)
        return 0;
    if (job_counts[job] >= n)
        return n;
    uint8_t supplied = job;
    if (job_counts[job] == 0 && CanSupply(supplied) && supplied == job)
        ConvertCarrier(job);
    return job_counts[job];
}

uint8_t STORE::StrongestSoldier() const
{
    for (uint8_t rank = last_soldier; rank >= first_soldier; --rank) {
        if (job_counts[rank] != 0)
            return rank;
    }
    return 255;
}

uint8_t STORE::WeakestSoldier() const
{
    for (uint8_t rank = first_soldier; rank <= last_soldier; ++rank) {
        if (job_counts[rank] != 0)
            return rank;
    }
    return 255;
}

uint16_t STORE_POOL::Create(uint16_t building)
{
    const uint16_t index = CreateRecord();
    if (index == none)
        return none;
    *GetRecord(index) = STORE{};
    GetRecord(index)->building = building;
    return index;
}

void STORE_POOL::AddWare(uint16_t store, uint8_t ware)
{
    if (IsInUse(store) && ware < 31)
        ++GetRecord(store)->ware_counts[ware];
}

void STORE_POOL::AddFigure(uint16_t store, uint8_t job)
{
    const JOB_ROW* row = GetJobRow(job);
    if (!IsInUse(store) || row == nullptr)
        return;
    STORE& record = *GetRecord(store);
    if (row->counted_as != JOB_ROW::none && row->brings_ware != JOB_ROW::none)
        AddWare(store, row->brings_ware);
    const uint8_t counted = CountedJob(job);
    if (counted < counted_jobs)
        ++record.job_counts[counted];
}

STORE* BUILDING::GetStoreRecord() const
{
    STORE_POOL* stores = WORLD_PTRS.stores;
    return stores != nullptr && stores->IsInUse(GetStore()) ? stores->GetRecord(GetStore()) : nullptr;
}
