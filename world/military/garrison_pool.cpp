// The garrisons of military buildings: their soldiers by rank, the
// strength each keeps for its threat, and their promotion.
#include "world/pools/garrison_pool.h"

#include <algorithm>

#include "world/economy/building_types.h"
#include "world/figures/figure_fields.h"
#include "world/figures/figure_pool.h"
#include "world/map/map_node.h"
#include "world/map/map_pos.h"
#include "world/map/node_queries.h"
#include "world/military/threat_sources.h"
#include "world/players/player_stats.h"
#include "world/pools/building_pool.h"
#include "world/pools/request_pool.h"
#include "world/transport/store_searches.h"
#include "world/world_ptrs.h"
#include "world/world_values.h"

namespace {

// Keeps each garrison's soldier counts in step with the strength its owner wants. Tick32 takes a
// slice of the table chosen from the game time, promotes soldiers where the building's counter is
// due, and runs Upkeep, which weighs the threat and then sends surplus soldiers to a store or
// requests missing ones. The away count ties these steps together: requests and attacks raise it,
// arrivals lower it, and Upkeep treats those soldiers as already belonging to the garrison.
// ComputeThreat moves the shared map cursor.
constexpr uint8_t parameter_soldier_preference = 1;
constexpr uint8_t parameter_first_occupancy = 4;
constexpr uint8_t coin = 15;
constexpr uint8_t promotion_due_above = 20;
constexpr uint16_t garrisons_per_pass = 40;
constexpr uint16_t surplus_store_limit = 250;
constexpr int high_threat_above = 6;

bool IsSoldierJob(uint8_t job)
{
    // This range also guards the index into the ranks array, which is the job less the first
    // rank's job.
    return job >= GARRISON::first_rank_job && job <= GARRISON::top_rank_job;
}

bool PrefersWeakSoldiers(uint8_t owner)
{
    // An owner outside the table counts as preferring strong soldiers.
    return owner < STATS_PLAYERS && PLAYER_STATISTICS[owner].parameters[parameter_soldier_preference] < 50;
}

BUILDING* BuildingOf(uint16_t building)
{
    BUILDING_POOL* buildings = WORLD_PTRS.buildings;
    return buildings != nullptr && buildings->IsInUse(building) ? buildings->GetRecord(building) : nullptr;
}

// The building's own node; false for an unknown building.
bool NodeOf(uint16_t building, MAPPOS& node)
{
    if (!SetCursorToBuilding(building))
        return false;
    node = MAP_CURSOR;
    return true;
}

}  // namespace

uint16_t GARRISON_POOL::Create(uint16_t building)
{
    const BUILDING* record = BuildingOf(building);
    const BUILDING_TYPE* row = record == nullptr ? nullptr : GetBuildingType(record->type);
    // Checked before a record is taken, so an unknown building or type uses up no place in the
    // pool.
    if (row == nullptr)
        return none;
    const uint16_t index = CreateRecord();
    if (index == none)
        return none;
    *GetRecord(index) = GARRISON{building, 0, record->GetOwner(), 0, 0, {0, 0, 0, 0, 0}, row->garrison_capacity};
    return index;
}

uint8_t GARRISON_POOL::GetSoldiers(uint16_t index, uint8_t job) const
{
    if (!IsInUse(index) || !IsSoldierJob(job))
        return 0;
    return GetRecord(index)->ranks[job - GARRISON::first_rank_job];
}

void GARRISON_POOL::AddSoldier(uint16_t index, uint8_t job)
{
    if (!IsInUse(index) || !IsSoldierJob(job))
        return;
    GARRISON& garrison = *GetRecord(index);
    ++garrison.present;
    // Covers awaited recruits and returning attackers alike. A soldier nobody waited for leaves
    // the count at zero instead of wrapping it.
    if (garrison.away != 0)
        --garrison.away;
    ++garrison.ranks[job - GARRISON::first_rank_job];
}

// Leaves away untouched, since a soldier sent to a store is not expected back; an attack raises it
// separately. The last soldier is not protected here, so callers have to limit what they take.
void GARRISON_POOL::RemoveSoldier(uint16_t index, uint8_t job)
{
    if (!IsInUse(index) || !IsSoldierJob(job))
        return;
    GARRISON& garrison = *GetRecord(index);
    uint8_t& rank = garrison.ranks[job - GARRISON::first_rank_job];
    // Both counts are tested so that neither can wrap below zero.
    if (rank == 0 || garrison.present == 0)
        return;
    --rank;
    --garrison.present;
}

void GARRISON_POOL::RequestSoldier(uint16_t index)
{
    if (!IsInUse(index))
        return;
    GARRISON& garrison = *GetRecord(index);
    const BUILDING* building = BuildingOf(garrison.building);
    if (building == nullptr || WORLD_PTRS.requests == nullptr)
        return;
    // Counted at once, so that the next upkeep does not ask for the same soldier again.
    ++garrison.away;
    const uint8_t job = PrefersWeakSoldiers(garrison.owner) ? GARRISON::first_rank_job : GARRISON::top_rank_job;
    WORLD_PTRS.requests->CreateWorkerRequest(building->flag, job, REQUEST_POOL::purpose_worker,
                                             REQUEST_POOL::origin_ordinary);
}

void GARRISON_POOL::ComputeThreat(uint16_t index, const THREAT_SOURCES& sources)
{
    if (!IsInUse(index))
        return;
    GARRISON& garrison = *GetRecord(index);
    MAPPOS node;
    if (!NodeOf(garrison.building, node))
        return;
    // The region is read at the garrison's own node and passed on, so that enemies can be weighed
    // against it.
    const uint8_t region = GetNodeRegion(static_cast<int16_t>(node.x), static_cast<int16_t>(node.y));
    const THREAT_SOURCES::NEARNESS nearest = sources.Weigh(index, garrison.owner, node, region);
    // Callers after the threat find the cursor at the last enemy looked at.
    if (nearest.last_building != none)
        SetCursorToBuilding(nearest.last_building);
    const int nearness = nearest.nearness;
    // Nearness 0 gives threat 0, 1 to 6 give 1, and 7 or more give 2.
    garrison.threat = nearness == 0 ? 0 : nearness > high_threat_above ? 2 : 1;
}

// Gathers for a single garrison; the pass in Tick32 gathers once and shares the result.
void GARRISON_POOL::Upkeep(uint16_t index)
{
    THREAT_SOURCES sources;
    sources.Gather(*this, WORLD_PTRS.buildings);
    Upkeep(index, sources);
}

void GARRISON_POOL::Upkeep(uint16_t index, const THREAT_SOURCES& sources)
{
    if (!IsInUse(index))
        return;
    ComputeThreat(index, sources);
    GARRISON& garrison = *GetRecord(index);
    const BUILDING* building = BuildingOf(garrison.building);
    // The owner is checked because it indexes the player table just below.
    if (building == nullptr || garrison.owner >= STATS_PLAYERS)
        return;
    const uint16_t threat = garrison.threat;
    // Threats 0, 1 and 2 select parameters 4, 5 and 6.
    const uint8_t occupancy =
        PLAYER_STATISTICS[garrison.owner].parameters[parameter_first_occupancy + std::min<uint16_t>(threat, 2)];
    // Capacity 9 at 10, 30 and 100 percent gives 0, 2 and 9, and the floor raises the 0 to 1.
    const int wanted = std::max(1, occupancy * garrison.capacity / 100);
    const int present = garrison.present;
    const int away = garrison.away;
    if (wanted < present) {
        // Those away count as surplus too, but only present soldiers can go, and one stays. With 2
        // present, 5 away and 1 wanted, the smaller of 6 and 1 leaves 1 to send.
        const int surplus = std::min(present + away - wanted, present - 1);
        const bool weak_kept = PrefersWeakSoldiers(garrison.owner);
        for (int i = 0; i < surplus; ++i) {
            // Read again each time round, because the removal below can change which rank is
            // strongest or weakest.
            const GARRISON& now = *GetRecord(index);
            const uint8_t job = weak_kept ? now.StrongestRank() : now.WeakestRank();
            // Without a store to take the job the soldier stays home, and the rest wait for a
            // later upkeep.
            if (job == 255 || FindStoreTakingJob(building->flag, surplus_store_limit, job) == 0xFFFF)
                return;
            // The figure has to exist before the soldier is struck off, or a failed creation would
            // lose him.
            if (WORLD_PTRS.figures == nullptr ||
                WORLD_PTRS.figures->CreateProductBearer(now.owner, job, door_figure::no_product, now.building) == 0xFFFF)
                return;
            RemoveSoldier(index, job);
        }
        return;
    }
    // With 9 wanted, 2 present and 3 away, 4 are requested. A negative result requests none.
    for (int missing = wanted - (present + away); missing > 0; --missing)
        RequestSoldier(index);
}

// One coin lifts one soldier out of each occupied rank below the top.
void PromoteSoldiers(GARRISON& garrison)
{
    BUILDING* building = BuildingOf(garrison.building);
    if (building == nullptr)
        return;
    const uint8_t slot = building->SlotOfWare(coin);
    if (slot == 255 || building->GetInputCount(slot) == 0)
        return;
    bool promoted = false;
    // Goes from high to low so that nobody rises twice: {2, 1, 0, 1, 0} becomes {1, 1, 1, 0, 1}.
    // Going upward, a single soldier of the lowest rank would climb to the top for one coin.
    for (int rank = 3; rank >= 0; --rank) {
        if (garrison.ranks[rank] == 0)
            continue;
        --garrison.ranks[rank];
        ++garrison.ranks[rank + 1];
        // The player's figure counts follow the ranks, and their sum stays the same.
        SubPlayerFigures(garrison.owner, static_cast<uint8_t>(GARRISON::first_rank_job + rank), 1);
        AddPlayerFigures(garrison.owner, static_cast<uint8_t>(GARRISON::first_rank_job + rank + 1), 1);
        promoted = true;
    }
    // With nobody below the top rank the coin is kept.
    if (!promoted)
        return;
    // The coin leaves both the building's stock and the player's ware count.
    building->TakeInput(slot);
    SubPlayerWares(garrison.owner, coin, 1);
}

uint16_t GARRISON_POOL::PassStart(uint32_t game_time, uint16_t highest)
{
    // A highest index of 39 makes one pass a round and 40 makes two. The position comes from the
    // game time alone, so nothing is stored between calls.
    const uint32_t passes_a_round = highest / garrisons_per_pass + 1u;
    return static_cast<uint16_t>(game_time / GARRISON_PASS_PERIOD % passes_a_round * garrisons_per_pass);
}

void GARRISON_POOL::Tick32()
{
    const uint32_t highest = GetHighest();
    // Gathered at the first garrison kept, so that a pass that keeps none
    // does no more than before.
    THREAT_SOURCES sources;
    bool gathered = false;
    uint32_t index = PassStart(GAME_TIME, static_cast<uint16_t>(highest));
    for (uint16_t n = 0; n < garrisons_per_pass && index <= highest && index < GetCapacity(); ++n, ++index) {
        const auto garrison = static_cast<uint16_t>(index);
        if (!IsInUse(garrison))
            continue;
        BUILDING* building = BuildingOf(GetRecord(garrison)->building);
        // Garrisons of unfinished buildings get neither promotion nor upkeep.
        if (building == nullptr || !building->TestState(building_state::complete))
            continue;
        if (building->level > promotion_due_above) {
            PromoteSoldiers(*GetRecord(garrison));
            // Reset even when no coin was there, so the next attempt waits for the counter to
            // climb past 20 again.
            building->level = 0;
        }
        if (!gathered) {
            sources.Gather(*this, WORLD_PTRS.buildings);
            gathered = true;
        }
        Upkeep(garrison, sources);
    }
}
