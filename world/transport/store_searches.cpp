// The searches of the flag graph for stores and takers. Each is one
// bounded route search; nothing is allocated.
#include "world/transport/store_searches.h"

#include <algorithm>
#include <iterator>

#include "world/economy/building_types.h"
#include "world/pools/building_pool.h"
#include "world/pools/harbour_pool.h"
#include "world/pools/request_pool.h"
#include "world/pools/store_pool.h"
#include "world/transport/flag_pool.h"
#include "world/transport/route_search.h"
#include "world/world_ptrs.h"

namespace {

constexpr uint16_t none = 0xFFFF;
constexpr uint8_t source_options =
    route_option::weigh_load | route_option::weigh_congestion | route_option::allow_water | route_option::skip_start;
constexpr uint8_t taker_options = route_option::weigh_load | route_option::weigh_congestion | route_option::allow_water;
constexpr int acceptor_candidates = 10;
constexpr int expedition_score = 90;
constexpr int store_score = 5;
constexpr int max_score = 100;

// The complete store at the flag's door, or null. Reading the building at
// the door leaves that node in MAP_CURSOR.
STORE* CompleteStoreAt(uint16_t flag, uint16_t& building_index)
{
    building_index = FLAG_POOL::At(flag)->GetBuilding();
    BUILDING_POOL* buildings = WORLD_PTRS.buildings;
    STORE_POOL* stores = WORLD_PTRS.stores;
    if (buildings == nullptr || stores == nullptr || buildings->GetCategory(building_index) != building_category::storehouse)
        return nullptr;
    const BUILDING& building = *buildings->GetRecord(building_index);
    if (!building.IsComplete() || !stores->IsInUse(building.GetStore()))
        return nullptr;
    return stores->GetRecord(building.GetStore());
}

// The flags a complete store can stand at. A store search reaches hundreds
// of flags, nearly all without a store, and reading the building at each
// flag's door costs far more than looking the flag up here. A complete
// store's record names its building back, and a building stands at the door
// of its own flag, so the flags of the buildings the stores name hold every
// complete store; CompleteStoreAt still decides at each of them.
class STORE_FLAGS {
public:
    STORE_FLAGS()
    {
        const STORE_POOL* stores = WORLD_PTRS.stores;
        const BUILDING_POOL* buildings = WORLD_PTRS.buildings;
        if (stores == nullptr || buildings == nullptr)
            return;
        for (uint32_t i = 0; i < stores->GetCapacity(); ++i) {
            const auto store = static_cast<uint16_t>(i);
            if (!stores->IsInUse(store))
                continue;
            const uint16_t building = stores->GetRecord(store)->building;
            if (!buildings->IsInUse(building))
                continue;
            const uint16_t flag = buildings->GetRecord(building)->flag;
            if (count_ < STORE_POOL::maximum_capacity)
                flags_[count_++] = flag;
            hashed_ |= HashBit(flag);
        }
    }

    bool MayHoldStore(uint16_t flag) const
    {
        if ((hashed_ & HashBit(flag)) == 0)
            return false;
        for (uint16_t i = 0; i < count_; ++i) {
            if (flags_[i] == flag)
                return true;
        }
        return false;
    }

private:
    static uint64_t HashBit(uint16_t flag) { return uint64_t{1} << (flag % 64); }

    uint64_t hashed_ = 0;
    uint16_t count_ = 0;
    uint16_t flags_[STORE_POOL::maximum_capacity] = {};
};

// The flags at which the acceptor search can find a taker of the ware. The
// search reaches hundreds of flags, and reading the building at each door
// and asking it for its demand costs far more than a look at a bit here. A
// building stands at the door of its own flag, so a building can score only
// at the flag it names: a storehouse of any kind, a construction site when
// the ware is one of the two construction wares, or a building whose type
// takes the ware in. The goal test still decides at each of these flags.
class ACCEPTOR_FLAGS {
public:
    explicit ACCEPTOR_FLAGS(uint8_t ware)
    {
        const BUILDING_POOL* buildings = WORLD_PTRS.buildings;
        if (buildings == nullptr)
            return;
        const uint32_t taking_types = TypesTaking(ware);
        const bool sites_take = ware == 1 || ware == 2;
        const uint32_t span = std::min<uint32_t>(buildings->GetCapacity(), buildings->GetHighest() + 1);
        for (uint32_t i = 0; i < span; ++i) {
            const BUILDING& building = *buildings->GetRecord(static_cast<uint16_t>(i));
            if (!building.IsUsed())
                continue;
            const bool takes = (sites_take && (building.state & building_state::site) != 0) ||
                               (building.type < building_type::count && (taking_types >> building.type & 1) != 0);
            if (takes && building.flag < FLAG_POOL::maximum_capacity)
                words_[building.flag / 64] |= uint64_t{1} << (building.flag % 64);
        }
    }

    bool MayTake(uint16_t flag) const
    {
        return flag < FLAG_POOL::maximum_capacity && (words_[flag / 64] >> (flag % 64) & 1) != 0;
    }

private:
    // A bit per building type that is a storehouse kind or takes the ware
    // in once complete.
    static uint32_t TypesTaking(uint8_t ware)
    {
        uint32_t types = 0;
        for (int type = 0; type < building_type::count; ++type) {
            const BUILDING_TYPE* row = GetBuildingType(static_cast<uint8_t>(type));
            if (row == nullptr)
                continue;
            const bool takes = row->category == building_category::storehouse ||
                               std::find(std::begin(row->inputs), std::end(row->inputs), ware) != std::end(row->inputs);
            if (takes)
                types |= uint32_t{1} << type;
        }
        return types;
    }

    uint64_t words_[(FLAG_POOL::maximum_capacity + 63) / 64] = {};
};

// The searches skip the door reads of flags where nothing can be found, but
// what they leave in MAP_CURSOR stays as if every flag offered had been
// read: the flag offered last is read once more when the search is over.
class DOOR_CURSOR {
public:
    void Skipped(uint16_t flag) { skipped_ = flag; }
    void Read() { skipped_ = none; }
    void Settle() const
    {
        if (skipped_ != none)
            FLAG_POOL::At(skipped_)->GetBuilding();
    }

private:
    uint16_t skipped_ = none;
};

// Stores keep their three recruiting wares in balance: the one that lags
// behind the other two is taken gladly.
int RecruitBalance(const STORE& store, uint8_t ware)
{
    const int s10 = store.ware_counts[10];
    const int s28 = store.ware_counts[28];
    const int s29 = store.ware_counts[29];
    int own = 0;
    int others = 0;
    if (ware == 10) {
        own = s10;
        others = s28 + s29;
    } else if (ware == 28) {
        own = s28;
        others = s10 + s29;
    } else if (ware == 29) {
        own = s29;
        others = s10 + s28;
    } else {
        return 0;
    }
    const int h = others / 2 - own;
    return h >= 1 ? 5 * h : 0;
}

int StoreScore(uint16_t building_index, const STORE& store, uint8_t ware)
{
    const BUILDING& building = *WORLD_PTRS.buildings->GetRecord(building_index);
    if (building.type == building_type::harbour && (ware == 1 || ware == 2) && WORLD_PTRS.harbours != nullptr &&
        WORLD_PTRS.harbours->IsInUse(building.GetHarbour()) &&
        WORLD_PTRS.harbours->GetRecord(building.GetHarbour())->expedition != 0)
        return expedition_score;
    if (store.IsWareStopped(ware) || store.IsWareSentOut(ware))
        return 0;
    return std::min(store_score + RecruitBalance(store, ware), max_score);
}

// The first complete harbour a search meets, other than the building the
// search is for; none when that building is a harbour itself.
struct HARBOUR_SEEN {
    uint16_t own = none;
    bool watching = false;
    uint16_t first = none;
};

// The building of the first complete store the search meets whose store
// the test accepts; 0xFFFF none.
template <class ACCEPT>
uint16_t FindStore(uint16_t flag, uint16_t limit, uint8_t options, ACCEPT accept, HARBOUR_SEEN* harbours = nullptr)
{
    if (WORLD_PTRS.route_search == nullptr)
        return none;
    uint16_t found = none;
    const STORE_FLAGS store_flags;
    DOOR_CURSOR cursor;
    WORLD_PTRS.route_search->Search(
        flag, limit,
        [&](const ROUTE_SEARCH_NODE& node) {
            if (!store_flags.MayHoldStore(node.flag)) {
                cursor.Skipped(node.flag);
                return false;
            }
            cursor.Read();
            uint16_t building = none;
            const STORE* store = CompleteStoreAt(node.flag, building);
            if (store == nullptr)
                return false;
            if (harbours != nullptr && harbours->watching && harbours->first == none && building != harbours->own &&
                WORLD_PTRS.buildings->GetRecord(building)->type == building_type::harbour)
                harbours->first = building;
            if (!accept(*store))
                return false;
            found = building;
            return true;
        },
        options);
    cursor.Settle();
    return found;
}

// Watches for a harbour unless the request's own building is one.
HARBOUR_SEEN WatchHarbours(const REQUEST& request)
{
    HARBOUR_SEEN seen;
    seen.own = FLAG_POOL::At(request.flag)->GetBuilding();
    seen.watching = !WORLD_PTRS.buildings->IsInUse(seen.own) ||
                    WORLD_PTRS.buildings->GetRecord(seen.own)->type != building_type::harbour;
    return seen;
}

// No store serves the request on the roads: it waits on the harbour seen,
// if it waits on none yet. The harbour's record index is returned, or none.
uint16_t LinkHarbour(REQUEST& request, const HARBOUR_SEEN& seen)
{
    HARBOUR_POOL* harbours = WORLD_PTRS.harbours;
    if (request.harbour != none || seen.first == none || harbours == nullptr)
        return none;
    const uint16_t harbour = WORLD_PTRS.buildings->GetRecord(seen.first)->GetHarbour();
    if (!harbours->IsInUse(harbour))
        return none;
    request.harbour = harbour;
    return harbour;
}

}  // namespace

uint16_t FindWareSource(uint16_t request_index, uint16_t limit)
{
    REQUEST_POOL* requests = WORLD_PTRS.requests;
    if (requests == nullptr || !requests->IsInUse(request_index) || WORLD_PTRS.buildings == nullptr ||
        !WORLD_PTRS.flags->IsUsed(requests->GetRecord(request_index)->flag))
        return none;
    REQUEST& request = *requests->GetRecord(request_index);
    HARBOUR_SEEN seen = WatchHarbours(request);
    const uint16_t found = FindStore(
        request.flag, limit, source_options, [&](const STORE& store) { return store.GetWareCount(request.what) != 0; },
        &seen);
    if (found == none) {
        const uint16_t harbour = LinkHarbour(request, seen);
        if (harbour != none)
            WORLD_PTRS.harbours->AddWareDemand(harbour, request.what);
    }
    return found;
}

uint16_t FindWorkerSource(uint16_t request_index, uint16_t limit, uint8_t options)
{
    REQUEST_POOL* requests = WORLD_PTRS.requests;
    if (requests == nullptr || !requests->IsInUse(request_index) || WORLD_PTRS.buildings == nullptr ||
        !WORLD_PTRS.flags->IsUsed(requests->GetRecord(request_index)->flag))
        return none;
    REQUEST& request = *requests->GetRecord(request_index);
    if (request.purpose != REQUEST_POOL::purpose_road)
        options |= route_option::skip_start;
    HARBOUR_SEEN seen = WatchHarbours(request);
    const uint16_t found = FindStore(
        request.flag, limit, options,
        [&](const STORE& store) {
            uint8_t job = request.what;
            if (!store.CanSupply(job))
                return false;
            request.what = job;
            return true;
        },
        &seen);
    if (found == none) {
        const uint16_t harbour = LinkHarbour(request, seen);
        if (harbour != none)
            WORLD_PTRS.harbours->AddFigureDemand(harbour, request.what);
    }
    return found;
}

uint16_t FindBestAcceptor(uint16_t flag, uint16_t limit, uint8_t ware)
{
    BUILDING_POOL* buildings = WORLD_PTRS.buildings;
    if (buildings == nullptr || WORLD_PTRS.route_search == nullptr)
        return none;
    uint16_t best = none;
    int best_score = 0;
    int candidates = 0;
    const ACCEPTOR_FLAGS acceptor_flags(ware);
    DOOR_CURSOR cursor;
    WORLD_PTRS.route_search->Search(
        flag, limit,
        [&](const ROUTE_SEARCH_NODE& node) {
            if (!acceptor_flags.MayTake(node.flag)) {
                cursor.Skipped(node.flag);
                return false;
            }
            cursor.Read();
            uint16_t building = none;
            const STORE* store = CompleteStoreAt(node.flag, building);
            int score = 0;
            if (store != nullptr)
                score = StoreScore(building, *store, ware);
            else if (buildings->IsInUse(building))
                score = buildings->GetRecord(building)->GetWareDemand(ware);
            if (score == 0)
                return false;
            const int cost_tenth = node.cost / 10;
            score = cost_tenth < score ? score - cost_tenth : 1;
            if (score > best_score) {
                best_score = score;
                best = building;
            }
            return ++candidates == acceptor_candidates;
        },
        taker_options);
    cursor.Settle();
    return best;
}

uint16_t FindStoreTakingJob(uint16_t flag, uint16_t limit, uint8_t job)
{
    return FindStore(flag, limit, taker_options, [job](const STORE& store) { return !store.IsJobStopped(job); });
}
