// Transport requests: their priorities, the 16-step pass that serves the
// most urgent ones from the nearest store and the 240-step pass in which
// buildings order their inputs.
#include <algorithm>

#include "world/economy/building_types.h"
#include "world/messages/message_system.h"
#include "world/players/player_stats.h"
#include "world/pools/building_pool.h"
#include "world/pools/garrison_pool.h"
#include "world/pools/harbour_pool.h"
#include "world/shipping/shipping.h"
#include "world/pools/player_settings.h"
#include "world/pools/request_pool.h"
#include "world/pools/store_pool.h"
#include "world/pools/ware_pool.h"
#include "world/transport/construction_reserve.h"
#include "world/transport/flag_pool.h"
#include "world/transport/road_table.h"
#include "world/transport/route_search.h"
#include "world/transport/store_searches.h"
#include "world/world_ptrs.h"

namespace {

// Ages open transport requests and matches them with stores. The 16-step pass raises each open
// request at a flag in use by one, lists the most urgent and then tries to serve the listed ones.
// Serving looks for a source, asks the building pool to send from it, and either marks the request
// as served or pushes its priority down so that others get a place next time. The 240-step pass
// feeds the same pool with the input orders of complete buildings. Both passes reach the shared
// pools through WORLD_PTRS and do nothing without flags.
constexpr uint16_t serve_limit = 250;
constexpr uint8_t max_priority = 100;
constexpr uint8_t no_building_priority = 10;
constexpr uint8_t expedition_priority = 90;
// A ware request falls by this amount after a failed attempt, while a figure request is set to
// this very value.
constexpr uint8_t failed_fall = 40;
constexpr uint8_t busy_rise = 5;
constexpr uint8_t scout_job = 21;
constexpr uint8_t explorer_job = 27;
constexpr uint8_t source_options =
    route_option::weigh_load | route_option::weigh_congestion | route_option::allow_water;

// The index is 0xFFFF if the flag is not in use; otherwise it is what the flag names, even when no
// building in use stands there. Test the returned pointer, not the index, to learn whether there
// is a building.
BUILDING* BuildingAtFlag(uint16_t flag, uint16_t& index)
{
    index = 0xFFFF;
    if (WORLD_PTRS.flags == nullptr || !WORLD_PTRS.flags->IsUsed(flag))
        return nullptr;
    index = FLAG_POOL::At(flag)->GetBuilding();
    BUILDING_POOL* buildings = WORLD_PTRS.buildings;
    return buildings != nullptr && buildings->IsInUse(index) ? buildings->GetRecord(index) : nullptr;
}

// The priority of a ware request at the flag; the full rules add a
// military building's threat and an expedition's urgency.
uint8_t WarePriority(uint16_t flag, uint8_t kind, uint8_t origin, bool full_rules)
{
    uint16_t index = 0xFFFF;
    const BUILDING* building = BuildingAtFlag(flag, index);
    const uint8_t owner = FLAG_POOL::At(flag)->owner;
    // Besides giving the default, this test keeps the owner, the ware and the building type within
    // the tables indexed below.
    if (building == nullptr || WORLD_PTRS.settings == nullptr || owner >= PLAYER_SETTINGS::player_count ||
        kind >= PLAYER_SETTINGS_BLOCK::ware_kinds || building->type >= building_type::count)
        return no_building_priority;
    const PLAYER_SETTINGS_BLOCK& block = *WORLD_PTRS.settings->GetBlock(owner);
    // A site is ranked by ware alone. This comes before the expedition and threat rules, so
    // neither of them touches a site's requests.
    if (building->IsConstructionSite())
        return block.site_priority[kind];
    if (full_rules && origin == REQUEST_POOL::origin_expedition)
        return expedition_priority;
    int priority = block.input_priority[building->type][kind];
    const GARRISON_POOL* garrisons = WORLD_PTRS.garrisons;
    // Each step of threat adds 40: an input priority of 30 at threat 2 makes 110, which is cut to
    // 100. The sum is held in an int, so it is cut before it is narrowed to a byte.
    if (full_rules && building->IsComplete() && WORLD_PTRS.buildings->GetCategory(index) == building_category::military &&
        garrisons != nullptr && garrisons->IsInUse(building->GetGarrison()))
        priority = std::min<int>(priority + 40 * garrisons->GetRecord(building->GetGarrison())->threat, max_priority);
    return static_cast<uint8_t>(priority);
}

uint8_t Raise(uint8_t priority, uint8_t by)
{
    // 98 raised by 5 is 103 as an int and ends at 100.
    return static_cast<uint8_t>(std::min<int>(priority + by, max_priority));
}

uint8_t Lower(uint8_t priority, uint8_t by)
{
    // 12 lowered by 40 is -28 as an int and ends at 0; narrowed to a byte first, it would become
    // 228.
    return static_cast<uint8_t>(std::max<int>(priority - by, 0));
}

}  // namespace

void REQUEST_POOL::ReaddressToHarbour(REQUEST& request, const BUILDING* destination)
{
    HARBOUR_POOL* harbours = WORLD_PTRS.harbours;
    if (destination == nullptr || destination->type != building_type::harbour || !destination->IsComplete() ||
        harbours == nullptr)
        return;
    // With no other harbour connected, this is the harbour's own flag, and the request stays where
    // it is.
    const uint16_t flag = harbours->NextConnectedHarbourFlag(destination->GetHarbour());
    if (flag != none && WORLD_PTRS.flags->IsUsed(flag))
        request.flag = flag;
}

// Takes back the demand that the request had entered at a harbour, then clears the link, so a
// second call changes nothing. It reads the request's harbour and ware or job, so it has to run
// before the record is freed.
void REQUEST_POOL::ReleaseHarbour(REQUEST& request, bool figure)
{
    HARBOUR_POOL* harbours = WORLD_PTRS.harbours;
    if (request.harbour != none && harbours != nullptr) {
        if (figure)
            harbours->DropFigureDemand(request.harbour, request.what);
        else
            harbours->DropWareDemand(request.harbour, request.what);
    }
    request.harbour = none;
}

uint16_t REQUEST_POOL::CreateWareRequest(uint16_t flag, uint8_t kind, uint8_t origin)
{
    // The full rules apply here, so an expedition or a threatened garrison can start a request far
    // above its usual value.
    const uint8_t priority = WarePriority(flag, kind, origin, true);
    const uint16_t index = CreateRecord();
    if (index == none)
        return none;
    *GetRecord(index) =
        REQUEST{flag, priority, kind_ware, purpose_ware, kind, none, none, origin, FLAG_POOL::At(flag)->owner};
    return index;
}

// Makes a request for a ware that already exists. It starts as served, so the 16-step pass neither
// ages nor lists it, and its priority leaves out threat and expedition. Request and ware name each
// other by index; if the pool has no record to give, the ware is left unchanged.
uint16_t REQUEST_POOL::CreateForWare(uint16_t flag, uint16_t ware, uint8_t origin)
{
    WARE_POOL* wares = WORLD_PTRS.wares;
    if (wares == nullptr || !wares->IsInUse(ware))
        return none;
    const uint8_t kind = wares->GetRecord(ware)->kind;
    const uint8_t priority = WarePriority(flag, kind, origin, false);
    const uint16_t index = CreateRecord();
    if (index == none)
        return none;
    *GetRecord(index) =
        REQUEST{flag, priority, kind_served, purpose_ware, kind, ware, none, origin, FLAG_POOL::At(flag)->owner};
    wares->GetRecord(ware)->request = index;
    return index;
}

void REQUEST_POOL::Tick16()
{
    if (WORLD_PTRS.flags == nullptr)
        return;
    // The list is built anew in each pass, and all ageing is done before the first request is
    // served. Requests created while serving therefore wait for the next pass.
    ClearBest();
    size_t listed = 0;
    // Once the list is full, the first place of the lowest priority; it only
    // moves when that place is given to a more urgent request.
    size_t lowest = 0;
    // The counter is wider than an index, so a capacity above 65535 could not make it wrap and
    // loop forever.
    for (uint32_t i = 0; i < GetCapacity(); ++i) {
        const auto index = static_cast<uint16_t>(i);
        if (!IsInUse(index))
            continue;
        REQUEST& request = *GetRecord(index);
        // A request whose flag has gone waits for its building to drop it.
        if ((request.kind != kind_ware && request.kind != kind_figure) || !WORLD_PTRS.flags->IsUsed(request.flag))
            continue;
        request.priority = Raise(request.priority, 1);
        if (listed < best_count) {
            SetBest(listed++, index, request.priority);
            if (listed == best_count)
                lowest = LowestBestPlace();
            continue;
        }
        // Only a strictly higher priority takes a place. Among equals the lower index stays
        // listed, and the others get their turn once the listed ones have failed and fallen.
        if (request.priority > best_priorities_[lowest]) {
            SetBest(lowest, index, request.priority);
            lowest = LowestBestPlace();
        }
    }
    for (size_t place = 0; place < best_count; ++place) {
        const uint16_t index = best_requests_[place];
        // Use and kind are read again because serving an earlier place can free and create
        // records.
        if (!IsInUse(index))
            continue;
        if (GetRecord(index)->kind == kind_ware)
            ServeWare(index);
        else if (GetRecord(index)->kind == kind_figure)
            ServeFigure(index);
    }
}

size_t REQUEST_POOL::LowestBestPlace() const
{
    // The strict comparison picks the first of several equal places, which settles which request
    // is pushed out.
    size_t lowest = 0;
    for (size_t place = 1; place < best_count; ++place) {
        if (best_priorities_[place] < best_priorities_[lowest])
            lowest = place;
    }
    return lowest;
}

void REQUEST_POOL::ServeWare(uint16_t index)
{
    REQUEST& request = *GetRecord(index);
    const uint16_t source = FindWareSource(index, serve_limit);
    uint16_t destination_index = none;
    BUILDING* destination = BuildingAtFlag(request.flag, destination_index);
    // An expedition may take the ware from the destination building itself. That happens only when
    // no store can supply it, and the request is then finished and freed.
    if (source == none && request.origin == origin_expedition && destination != nullptr &&
        GiveExpeditionWare(*destination, request.what)) {
        ReleaseHarbour(request, false);
        FreeRecord(index);
        return;
    }
    // A refusal by the reserve skips the sending but is still a failed attempt: the priority
    // falls, and the request keeps its flag because a source does exist.
    if (source != none && !ConstructionWareReserve(request.what, destination_index, source)) {
        bool busy = false;
        const uint16_t ware = WORLD_PTRS.buildings->SendWare(index, source, request.what, busy);
        // The rise comes before the fall below, and the cap acts in between: 51 goes to 56 and
        // then 16, but 96 goes to 100 and then 60.
        if (busy)
            request.priority = Raise(request.priority, busy_rise);
        if (ware != none) {
            request.kind = kind_served;
            request.assigned = ware;
            ReleaseHarbour(request, false);
            if (destination != nullptr && destination->IsConstructionSite() && (request.what == 1 || request.what == 2))
                destination->OrderPlaced(destination->SlotOfWare(request.what));
            return;
        }
    }
    if (source == none)
        ReaddressToHarbour(request, destination);
    request.priority = Lower(request.priority, failed_fall);
}

void REQUEST_POOL::ServeFigure(uint16_t index)
{
    REQUEST& request = *GetRecord(index);
    uint16_t destination_index = none;
    BUILDING* destination = BuildingAtFlag(request.flag, destination_index);
    if (request.origin == origin_expedition && request.purpose != purpose_ware && request.what == job_builder &&
        destination != nullptr && GiveExpeditionBuilder(*destination)) {
        ReleaseHarbour(request, true);
        FreeRecord(index);
        return;
    }
    // This replaces the old priority, whatever it was. A request whose source sends nothing ends
    // at 40, or at 45 if the source was busy; one without a source is set to 0 further down.
    request.priority = failed_fall;
    // The search may change the requested job to one that can stand in for it, so the job tests
    // below see the changed value.
    const uint16_t source = FindWorkerSource(index, serve_limit, source_options);
    if (source == none) {
        // These two jobs are not kept waiting: without a source the request is dropped, unless it
        // is tied to a harbour or stands at one.
        if ((request.what == scout_job || request.what == explorer_job) && request.harbour == none &&
            (destination == nullptr || destination->type != building_type::harbour)) {
            FreeRecord(index);
            return;
        }
        if (request.purpose != purpose_road)
            ReaddressToHarbour(request, destination);
        // The water carrier's request moves to the other end of its road, so the next search
        // starts there. The road is the one at this flag that names this request, which is why its
        // request field must be kept in step.
        if (request.purpose == purpose_road && request.what == job_water_carrier) {
            const FLAG* flag = FLAG_POOL::At(request.flag);
            for (int direction = 0; direction < 6; ++direction) {
                if (!WORLD_PTRS.roads->IsUsed(flag->road[direction]))
                    continue;
                const ROAD& road = *WORLD_PTRS.roads->GetRecord(flag->road[direction]);
                if (road.request == index && flag->neighbour[direction] != FLAG::open_road) {
                    request.flag = flag->neighbour[direction];
                    break;
                }
            }
        }
        request.priority = 0;
        return;
    }
    bool busy = false;
    const uint16_t figure = WORLD_PTRS.buildings->SendFigure(index, source, busy);
    if (busy)
        request.priority = Raise(request.priority, busy_rise);
    request.assigned = figure;
    if (figure != none) {
        request.kind = kind_served;
        ReleaseHarbour(request, true);
    }
    const BUILDING_TYPE* type = destination == nullptr ? nullptr : GetBuildingType(destination->type);
    // Wares are ordered along with the site's builder, even if the store was busy and no figure
    // left. The check of the total keeps a later attempt from ordering the whole set again.
    if (type == nullptr || !destination->IsConstructionSite() || request.what != job_builder ||
        destination->ordered_total > 1)
        return;
    const uint16_t flag = request.flag;
    for (uint8_t ware = 1; ware <= 2; ++ware) {
        for (uint8_t n = 0; n < type->construction_wares[ware - 1]; ++n) {
            // One request is made per ware needed: 3 of ware 1 and 5 of ware 2 make eight. Only
            // requests that got a record are counted, and the count stops at 255.
            if (CreateWareRequest(flag, ware, origin_ordinary) != none && destination->ordered_total < 255)
                ++destination->ordered_total;
        }
    }
}

void REQUEST_POOL::Tick240()
{
    BUILDING_POOL* buildings = WORLD_PTRS.buildings;
    if (buildings == nullptr || WORLD_PTRS.flags == nullptr)
        return;
    for (uint32_t i = 0; i < buildings->GetCapacity(); ++i) {
        const auto index = static_cast<uint16_t>(i);
        if (!buildings->IsInUse(index) || buildings->GetCategory(index) == building_category::storehouse)
            continue;
        BUILDING& building = *buildings->GetRecord(index);
        const BUILDING_TYPE* type = GetBuildingType(building.type);
        if (type == nullptr || !building.IsComplete() || (building.state & building_state::stopped) != 0 ||
            !WORLD_PTRS.flags->IsUsed(building.flag))
            continue;
        // A garrison that holds only the top rank orders no input.
        if (type->category == building_category::military && WORLD_PTRS.garrisons != nullptr &&
            WORLD_PTRS.garrisons->IsInUse(building.GetGarrison())) {
            if (WORLD_PTRS.garrisons->GetRecord(building.GetGarrison())->OnlyTopRank())
                continue;
        }
        if (building.type >= 18 && building.type <= 21 && building.extra != 0)
            continue;
        uint8_t chosen = 255;
        int lowest = 0;
        for (uint8_t slot = 0; slot < 4 && type->inputs[slot] != BUILDING_TYPE::none; ++slot) {
            const int held = building.GetInputCount(slot) + building.GetOrdered(slot);
            // What is on its way counts like what is in stock, so a slot is not ordered beyond its
            // capacity. On equal amounts the lower slot wins.
            if (held < type->input_capacities[slot] && (chosen == 255 || held < lowest)) {
                chosen = slot;
                lowest = held;
            }
        }
        if (chosen == 255)
            continue;
        // An empty slot with nothing on its way orders at once; otherwise the building waits until
        // all its orders have arrived. With slots holding 1 and 0 the second orders, with 1 and 1
        // nothing is ordered while any order is open.
        if (lowest != 0 && building.ordered_total != 0)
            continue;
        building.OrderPlaced(chosen);
        CreateWareRequest(building.flag, type->inputs[chosen], origin_ordinary);
    }
}
