// What harbours ask of ships: the expedition a harbour gathers, where a
// ship sails next, what it loads, and what the harbours order that no
// connected harbour holds.
#include "world/pools/harbour_pool.h"

#include <algorithm>

#include "world/players/player_stats.h"
#include "world/pools/building_pool.h"
#include "world/pools/request_pool.h"
#include "world/pools/ship_pool.h"
#include "world/pools/store_pool.h"
#include "world/shipping/shipping.h"
#include "world/world_ptrs.h"

namespace {

// Goods move between harbour stores, harbour records and ships here, steered by the demand and
// waiting counters in each harbour record. Tick100 orders what no connected harbour holds and
// raises the waiting counters. ChooseShipDestination turns stock, demand, waiting and ready
// expeditions into one score, and LoadShip then carries the surplus from store to ship and clears
// the waiting counters of both ends. An expedition takes its own path: PrepareExpedition sets its
// goods aside in the harbour record, and TakeExpedition hands them to the ship once the record is
// ready.
constexpr uint16_t none = 0xFFFF;
constexpr uint8_t ware_kinds = 31;
constexpr uint8_t counted_jobs = 30;
constexpr uint8_t harbour_type = 23;
// The waiting counter is added to a pair's score, so this cap keeps its share, 250 at most, well
// below what a ready expedition counts.
constexpr uint8_t most_waiting = 250;
// A strong preference but not an absolute one: 34 units of ware 10 at weight 30 score 1020 and
// outbid a ready expedition.
constexpr uint32_t expedition_score = 1000;

// How much one unit weighs when choosing where a ship sails: the first
// sixteen wares and jobs by their worth, the rest one each.
constexpr uint8_t WARE_WEIGHTS[ware_kinds] = {1, 5, 5, 3, 2, 2, 3, 3, 3, 2, 30, 5, 5, 20, 10, 40,
                                              1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
constexpr uint8_t JOB_WEIGHTS[counted_jobs] = {1, 3, 2, 3, 4, 3, 2, 3, 4, 4, 4, 10, 10, 3, 2,
                                               8, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};

bool IsSoldier(uint8_t job)
{
    return job >= STORE::first_soldier && job <= STORE::last_soldier;
}

// What the store can hand out of the job, up to n, without changing it: a
// soldier of any rank stands in for another, and a carrier with the job's
// tool can become one.
uint16_t ProvidableFigures(const STORE& store, uint8_t job, uint16_t n)
{
    uint32_t present = store.job_counts[job];
    if (IsSoldier(job)) {
        present = 0;
        // The sum covers all ranks, so it is an estimate for scoring and sets no one aside: with
        // three soldiers and two ranks asking for two each, both calls return 2.
        for (uint8_t rank = STORE::first_soldier; rank <= STORE::last_soldier; ++rank)
            present += store.job_counts[rank];
    } else if (present == 0) {
        // A copy is passed and compared afterwards, so an answer for some other job does not
        // count. A job nobody holds yet is worth one figure at most, however many carriers there
        // are.
        uint8_t supplied = job;
        present = store.CanSupply(supplied) && supplied == job ? 1 : 0;
    }
    return static_cast<uint16_t>(std::min<uint32_t>(present, n));
}

// What `from` can send `to` and the other way round, weighed.
uint32_t ExchangeScore(const HARBOUR& from, const HARBOUR& to)
{
    // The goods count in both directions, so swapping the two harbours gives the same score. A
    // harbour without a store scores 0 and draws no ship by its goods.
    const STORE* from_store = from.GetStore();
    const STORE* to_store = to.GetStore();
    if (from_store == nullptr || to_store == nullptr)
        return 0;
    uint32_t score = 0;
    for (uint8_t ware = 0; ware < ware_kinds; ++ware) {
        // The records are packed: their counts are read as values.
        const uint32_t from_held = from_store->ware_counts[ware];
        const uint32_t to_held = to_store->ware_counts[ware];
        const uint32_t to_wants = to.ware_demand[ware];
        const uint32_t from_wants = from.ware_demand[ware];
        // Only what one side holds and the other wants counts: 10 held against 4 wanted of ware 1
        // at weight 5 adds 20, and the other 6 add nothing.
        score += WARE_WEIGHTS[ware] * (std::min(from_held, to_wants) + std::min(to_held, from_wants));
    }
    for (uint8_t job = 0; job < counted_jobs; ++job) {
        score += JOB_WEIGHTS[job] * (ProvidableFigures(*from_store, job, to.job_demand[job]) +
                                     ProvidableFigures(*to_store, job, from.job_demand[job]));
    }
    return score;
}

// A missing pool and a building no longer in use both give none, which the callers take as a
// reason to order nothing, since requests are made for a flag.
uint16_t BuildingFlag(uint16_t building)
{
    const BUILDING_POOL* buildings = WORLD_PTRS.buildings;
    if (buildings == nullptr || !buildings->IsInUse(building))
        return none;
    const uint16_t flag = buildings->GetRecord(building)->flag;
    return flag;
}

// What the store holds beyond what the harbour's own requests wait for.
uint16_t Surplus(uint16_t held, uint16_t demand)
{
    // Comparing first keeps the unsigned difference from wrapping: 3 held against a demand of 5
    // gives 0, not 65534.
    return held > demand ? static_cast<uint16_t>(held - demand) : 0;
}

}  // namespace

// Starts an expedition by moving what the store has into the harbour record and requesting the
// rest unit by unit. Goods set aside this way are no longer in the store's counts, so LoadShip
// cannot ship them elsewhere.
void HARBOUR_POOL::PrepareExpedition(uint16_t harbour)
{
    if (!IsInUse(harbour) || WORLD_PTRS.requests == nullptr)
        return;
    HARBOUR& record = *GetRecord(harbour);
    STORE* store = record.GetStore();
    const uint16_t flag = BuildingFlag(record.building);
    // A second start would forget what the first one gathered.
    if (store == nullptr || flag == none || record.expedition == 1)
        return;
    // From here on PreparingHarbour finds this harbour, which lets the give and gather functions
    // add wares to it.
    record.expedition = 1;
    const uint8_t needs[2] = {HARBOUR::expedition_ware1_needed, HARBOUR::expedition_ware2_needed};
    for (uint8_t ware = 1; ware <= 2; ++ware) {
        const uint8_t needed = needs[ware - 1];
        const uint16_t held = store->ware_counts[ware];
        uint8_t gathered = needed;
        if (held < needed) {
            // With 10 needed and 7 held, the loop runs for 7, 8 and 9 and makes three requests;
            // the record then starts at 7 and the store at 0.
            for (uint16_t missing = held; missing < needed; ++missing)
                WORLD_PTRS.requests->CreateWareRequest(flag, ware, REQUEST_POOL::origin_expedition);
            gathered = static_cast<uint8_t>(held);
        }
        store->ware_counts[ware] = static_cast<uint16_t>(held - gathered);
        (ware == 1 ? record.expedition_ware1 : record.expedition_ware2) = gathered;
    }
    // The builder is either taken from the store or requested, never both, so the record starts at
    // 1 or 0.
    if (store->TakeFigure(HARBOUR::expedition_job)) {
        record.expedition_builders = 1;
    } else {
        record.expedition_builders = 0;
        WORLD_PTRS.requests->CreateWorkerRequest(flag, HARBOUR::expedition_job, REQUEST_POOL::purpose_worker,
                                                 REQUEST_POOL::origin_expedition);
    }
}

// Picks the harbour where a ship at the given harbour sails next, among those of the same owner on
// the given water. It scores pairs in both orders, because waiting and a ready expedition count
// only for the second harbour of a pair. Returns none when nothing scores above 0.
uint16_t HARBOUR_POOL::ChooseShipDestination(uint16_t harbour, uint8_t region) const
{
    if (!IsInUse(harbour))
        return none;
    const uint8_t owner = GetRecord(harbour)->owner;
    const auto on_water = [&](uint16_t index) {
        return IsInUse(index) && GetRecord(index)->owner == owner && GetRecord(index)->BordersWater(region);
    };
    uint16_t result = none;
    uint32_t best = 0;
    for (uint32_t f = 0; f < GetCapacity(); ++f) {
        const auto index = static_cast<uint16_t>(f);
        // The first ready harbour sets the mark and later ones fail the test on best. This pass
        // also serves an owner with a single harbour, for whom the pairs below yield nothing.
        if (on_water(index) && GetRecord(index)->IsExpeditionReady() && best < expedition_score) {
            result = index;
            best = expedition_score;
        }
    }
    for (uint32_t f = 0; f < GetCapacity(); ++f) {
        const auto from = static_cast<uint16_t>(f);
        if (!on_water(from))
            continue;
        for (uint32_t g = 0; g < GetCapacity(); ++g) {
            const auto to = static_cast<uint16_t>(g);
            if (to == from || !on_water(to))
                continue;
            const HARBOUR& other = *GetRecord(to);
            uint32_t score = ExchangeScore(*GetRecord(from), other);
            // Waiting only strengthens a pair that has goods to exchange: 20 for goods and 50 for
            // waiting make 70, while a pair without goods stays at 0 however long it waited.
            if (score != 0)
                score += other.waiting;
            if (other.IsExpeditionReady())
                score += expedition_score;
            // Ties keep the earlier choice. A pair that scores 1000 for its expedition alone
            // therefore does not displace the ready harbour found above; it needs some exchange as
            // well.
            if (score > best) {
                best = score;
                // If the pair starts at the ship's own harbour, the ship goes to the other end;
                // otherwise it must first sail to where the pair starts.
                result = from == harbour ? to : from;
            }
        }
    }
    return result;
}

// Gives the part of the available stock that the destination may get. A stopped ware gives
// nothing, and that test comes first, so it also overrides a ware marked as sent out, which would
// get everything.
uint16_t HARBOUR_POOL::ShareForHarbour(uint16_t destination, uint8_t ware, uint16_t available) const
{
    if (!IsInUse(destination) || ware >= ware_kinds)
        return 0;
    const HARBOUR& record = *GetRecord(destination);
    const STORE* store = record.GetStore();
    if (store == nullptr || store->IsWareStopped(ware))
        return 0;
    if (store->IsWareSentOut(ware))
        return available;
    // The demand of all the owner's harbours is summed, whether or not they share water with the
    // destination.
    uint32_t total_demand = 0;
    for (uint32_t i = 0; i < GetCapacity(); ++i) {
        const auto index = static_cast<uint16_t>(i);
        if (IsInUse(index) && GetRecord(index)->owner == record.owner)
            total_demand += GetRecord(index)->ware_demand[ware];
    }
    if (total_demand == 0)
        return 0;
    // Rounds down: 10 available with a demand of 3 out of 4 gives 7. The destination's own demand
    // is part of the total, so the share cannot exceed what is available.
    return static_cast<uint16_t>(available * static_cast<uint32_t>(record.ware_demand[ware]) / total_demand);
}

// Requests at most one unit of each ware and job per call, and only where no other connected
// harbour has any. The harbour must be in use, which Tick100 checks before calling, as it is not
// tested here.
void HARBOUR_POOL::OrderMissing(uint16_t harbour)
{
    HARBOUR& record = *GetRecord(harbour);
    const uint16_t flag = BuildingFlag(record.building);
    if (flag == none || WORLD_PTRS.requests == nullptr)
        return;
    bool ware_held[ware_kinds] = {};
    bool job_held[counted_jobs] = {};
    for (uint32_t i = 0; i < GetCapacity(); ++i) {
        const auto other = static_cast<uint16_t>(i);
        const STORE* store = other == harbour || !AreConnected(harbour, other) ? nullptr : GetRecord(other)->GetStore();
        if (store == nullptr)
            continue;
        for (uint8_t ware = 0; ware < ware_kinds; ++ware)
            ware_held[ware] = ware_held[ware] || store->ware_counts[ware] != 0;
        // Only figures actually present count here; neither carriers that could be converted nor
        // soldiers of another rank stand in, unlike in ProvidableFigures.
        for (uint8_t job = 0; job < counted_jobs; ++job)
            job_held[job] = job_held[job] || store->job_counts[job] != 0;
    }
    for (uint8_t ware = 0; ware < ware_kinds; ++ware) {
        // The ordered counter stops repeats: with a demand of 5 and 2 already ordered, three more
        // calls make one request each, and then none follow while both numbers stand.
        if (ware_held[ware] || record.ware_ordered[ware] >= record.ware_demand[ware])
            continue;
        ++record.ware_ordered[ware];
        WORLD_PTRS.requests->CreateWareRequest(flag, ware, REQUEST_POOL::origin_harbour);
    }
    for (uint8_t job = 0; job < counted_jobs; ++job) {
        if (job_held[job] || record.job_ordered[job] >= record.job_demand[job])
            continue;
        ++record.job_ordered[job];
        WORLD_PTRS.requests->CreateWorkerRequest(flag, job, REQUEST_POOL::purpose_worker,
                                                 REQUEST_POOL::origin_harbour);
    }
}

void HARBOUR_POOL::Tick100()
{
    for (uint32_t i = 0; i < GetCapacity(); ++i) {
        const auto index = static_cast<uint16_t>(i);
        // With a single harbour building the player has no other harbour to be supplied from, so
        // nothing is ordered this way.
        if (IsInUse(index) && GetPlayerBuildingCount(GetRecord(index)->owner, harbour_type) > 1)
            OrderMissing(index);
    }
    for (uint32_t i = 0; i < GetCapacity(); ++i) {
        const auto index = static_cast<uint16_t>(i);
        if (IsInUse(index) && GetRecord(index)->waiting < most_waiting)
            ++GetRecord(index)->waiting;
    }
}

// Moves wares and then figures from the source's store to the ship, so figures get only the room
// the wares leave. Both waiting counters are cleared even if the source turns out to have no
// store.
void LoadShip(uint16_t ship_index, uint16_t from, uint16_t to)
{
    HARBOUR_POOL* harbours = WORLD_PTRS.harbours;
    SHIP_POOL* ships = WORLD_PTRS.ships;
    if (harbours == nullptr || ships == nullptr || !ships->IsInUse(ship_index) || !harbours->IsInUse(from) ||
        !harbours->IsInUse(to))
        return;
    HARBOUR& source = *harbours->GetRecord(from);
    HARBOUR& destination = *harbours->GetRecord(to);
    source.waiting = 0;
    destination.waiting = 0;
    STORE* store = source.GetStore();
    if (store == nullptr)
        return;
    SHIP& ship = *ships->GetRecord(ship_index);
    // Cargo already aboard takes up capacity too.
    uint32_t load = ship.ware_total + ship.figure_total;
    for (uint8_t ware = 0; ware < ware_kinds; ++ware) {
        uint32_t share = harbours->ShareForHarbour(to, ware, store->ware_counts[ware]);
        // The share is cut to what the source can spare and then to the room left: 10 held, a
        // share of 7 and an own demand of 4 leave 6, and with room for 3 only 3 are loaded.
        share = std::min<uint32_t>(share, Surplus(store->ware_counts[ware], source.ware_demand[ware]));
        share = std::min<uint32_t>(share, load < SHIP::capacity ? SHIP::capacity - load : 0);
        ship.ware_counts[ware] = static_cast<uint16_t>(ship.ware_counts[ware] + share);
        ship.ware_total = static_cast<uint8_t>(ship.ware_total + share);
        store->ware_counts[ware] = static_cast<uint16_t>(store->ware_counts[ware] - share);
        load += share;
    }
    for (uint8_t job = 0; job < counted_jobs; ++job) {
        const uint16_t wanted = destination.job_demand[job];
        if (wanted == 0)
            continue;
        uint32_t count = std::min<uint32_t>(store->MakeFigures(job, wanted), wanted);
        // The count is read after MakeFigures has run, so any change it made to the store's
        // figures is taken into account.
        count = std::min<uint32_t>(count, Surplus(store->job_counts[job], source.job_demand[job]));
        // Unlike wares, the figures of a job go aboard together or not at all: 5 figures with room
        // for 3 are skipped, though a smaller group of a later job may still fit.
        if (count == 0 || load + count > SHIP::capacity)
            continue;
        ship.job_counts[job] = static_cast<uint16_t>(ship.job_counts[job] + count);
        ship.figure_total = static_cast<uint8_t>(ship.figure_total + count);
        store->job_counts[job] = static_cast<uint16_t>(store->job_counts[job] - count);
        load += count;
    }
}

// Hands a ready expedition to the ship lying at the harbour. Without a site the expedition is
// dissolved and false returned, so it has to be prepared anew.
bool TakeExpedition(uint16_t ship_index)
{
    HARBOUR_POOL* harbours = WORLD_PTRS.harbours;
    SHIP_POOL* ships = WORLD_PTRS.ships;
    if (harbours == nullptr || ships == nullptr || !ships->IsInUse(ship_index))
        return false;
    // This field holds a harbour index here but an x coordinate once the ship is sent to a site,
    // so it must be read before any such order.
    const uint16_t harbour = ships->GetRecord(ship_index)->harbour_or_x;
    if (!harbours->IsInUse(harbour) || !harbours->GetRecord(harbour)->IsExpeditionReady())
        return false;
    // 255 asks for all directions: the scan marks in the ship which sectors have a site and leaves
    // its target alone.
    const bool site = ExpeditionScan(ship_index, 255);
    HARBOUR& record = *harbours->GetRecord(harbour);
    SHIP& ship = *ships->GetRecord(ship_index);
    const uint8_t ware1 = HARBOUR::expedition_ware1_needed;
    const uint8_t ware2 = HARBOUR::expedition_ware2_needed;
    const uint8_t job = HARBOUR::expedition_job;
    // What was gathered beyond the expedition's needs stays in the harbour;
    // without a site all of it goes back.
    const uint8_t kept = site ? 1 : 0;
    STORE* store = record.GetStore();
    if (store != nullptr) {
        // With 12 gathered and 10 needed, 2 go back when there is a site and all 12 when there is
        // none. The readiness test above guarantees that the difference is not negative.
        store->ware_counts[1] = static_cast<uint16_t>(store->ware_counts[1] + record.expedition_ware1 - kept * ware1);
        store->ware_counts[2] = static_cast<uint16_t>(store->ware_counts[2] + record.expedition_ware2 - kept * ware2);
        store->job_counts[job] = static_cast<uint16_t>(store->job_counts[job] + record.expedition_builders - kept);
    }
    record.expedition = 0;
    record.expedition_ware1 = 0;
    record.expedition_ware2 = 0;
    record.expedition_builders = 0;
    if (!site)
        return false;
    ship.stopped_unowned = 0;
    ship.SetState(SHIP::state_idle);
    ship.SetMode(SHIP::mode_expedition);
    // The ship gets exactly what was held back from the store. Counts by kind and totals must rise
    // together, since unloading lowers both; the player's statistics stay as they are because the
    // goods only change place.
    ship.ware_counts[1] = static_cast<uint16_t>(ship.ware_counts[1] + ware1);
    ship.ware_counts[2] = static_cast<uint16_t>(ship.ware_counts[2] + ware2);
    ship.job_counts[job] = static_cast<uint16_t>(ship.job_counts[job] + 1);
    ship.ware_total = static_cast<uint8_t>(ship.ware_total + ware1 + ware2);
    ship.figure_total = static_cast<uint8_t>(ship.figure_total + 1);
    return true;
}
