// Transport requests: the list of the best open requests.
#include "world/pools/request_pool.h"

#include "world/figures/figure_pool.h"
#include "world/transport/flag_pool.h"
#include "world/transport/node_figures.h"
#include "world/world_ptrs.h"

// Checks a loaded request table, opens requests for workers and drops those a player sent to a
// flag that goes away. LinksSound judges the raw records it is handed, since the pool has not
// adopted them yet. DropAtFlag lets ReleaseAssignedFigure detach the figure of a served request
// before the record is freed. The list of the best requests is kept beside the records and emptied
// separately.
bool REQUEST_POOL::LinksSound(const uint8_t* records, uint32_t capacity) const
{
    constexpr uint8_t ware_kinds = 31;
    constexpr uint8_t job_rows = 72;
    constexpr uint8_t max_owner = 7;
    const auto* requests = reinterpret_cast<const REQUEST*>(records);
    for (uint32_t index = 0; index < capacity; ++index) {
        const REQUEST& request = requests[index];
        if (!request.IsUsed())
            continue;
        if (request.kind < kind_ware || request.kind > kind_served || request.owner > max_owner)
            return false;
        // The purpose picks the bound: for purpose 255 a `what` of 30 passes and 31 fails, for any
        // other 71 passes and 72 fails.
        if (request.what >= (request.purpose == purpose_ware ? ware_kinds : job_rows))
            return false;
    }
    return true;
}

void REQUEST_POOL::ClearBest()
{
    best_requests_.fill(none);
    best_priorities_.fill(0);
}

uint16_t REQUEST_POOL::CreateWorkerRequest(uint16_t flag, uint8_t job, uint8_t purpose, uint8_t origin)
{
    constexpr uint8_t worker_priority = 50;
    constexpr uint8_t carrier_priority = 70;
    const uint16_t index = CreateRecord();
    if (index == none)
        return none;
    // A new record comes filled with 0xCF, so every field must be set here; a skipped link would
    // read as index 0xCFCF instead of none.
    REQUEST& request = *GetRecord(index);
    request.flag = flag;
    request.priority = job == job_carrier || job == job_second_carrier ? carrier_priority : worker_priority;
    request.kind = kind_figure;
    request.purpose = purpose;
    request.what = job;
    request.assigned = none;
    request.harbour = none;
    request.origin = origin;
    request.owner = FLAG_POOL::At(flag)->owner;
    return index;
}

void REQUEST_POOL::ReleaseAssignedFigure(uint16_t request, uint16_t figure_index)
{
    constexpr int door_request = 13;
    constexpr uint8_t action_leave_for_request = 3;
    FIGURE_POOL* figures = WORLD_PTRS.figures;
    if (figures == nullptr || !figures->IsInUse(figure_index))
        return;
    FIGURE& figure = *figures->GetRecord(figure_index);
    if (figure.GetKind() == FIGURE::road_walker) {
        figures->SendToNearestTaker(figure_index);
    } else if (figure.GetKind() == FIGURE::at_door &&
               (figure.GetByte(road_figure::door_action) & road_figure::action_bits) == action_leave_for_request &&
               figure.GetWord(door_request) == request) {
        // The figure must still name this very request; left in place, the index could later mean
        // another request that reuses the record.
        figure.SetWord(door_request, none);
    }
}

void REQUEST_POOL::DropAtFlag(uint16_t flag)
{
    for (uint32_t i = 0; i < GetCapacity(); ++i) {
        // FreeRecord overwrites its argument with 0xFFFF, so it gets this copy and the loop
        // counter stays intact.
        auto index = static_cast<uint16_t>(i);
        const REQUEST& request = *GetRecord(index);
        if (IsInUse(index) && request.flag == flag && request.origin == origin_player &&
            request.purpose != purpose_road && request.purpose != purpose_ware) {
            // This has to precede FreeRecord, while the index still names the request.
            if (request.kind == kind_served)
                ReleaseAssignedFigure(index, request.assigned);
            FreeRecord(index);
        }
    }
}
