// What an owned figure lets go of before it changes role: the ware a carrier
// brings, its idle animation, the request a road walker answers, the
// animation cursor of a figure at work, the route of a walker.
#include "world/figures/figure_fields.h"
#include "world/figures/figure_pool.h"
#include "world/players/player_stats.h"
#include "world/pools/anim_cursor_pool.h"
#include "world/pools/request_pool.h"
#include "world/pools/ware_pool.h"
#include "world/transport/node_figures.h"
#include "world/transport/route_pool.h"
#include "world/world_ptrs.h"

namespace {

// The carrier's state decides what its words mean, so one branch at most runs. The state itself is
// left as it is; the caller has to change the figure's role afterwards.
void ReleaseCarrierHold(FIGURE& figure)
{
    WARE_POOL* wares = WORLD_PTRS.wares;
    const uint8_t state = figure.GetByte(road_figure::carrier_state) & road_figure::state_bits;
    uint16_t ware = figure.GetWord(road_figure::carrier_ware);
    if (state == road_figure::state_carrying && wares != nullptr && wares->IsInUse(ware)) {
        WARE& record = *wares->GetRecord(ware);
        // The ware is lost with its carrier, so it leaves the owner's count. This needs the
        // record's kind and must come before Free.
        SubPlayerWares(figure.GetOwner(), record.kind, 1);
        if (record.state != WARE::carried_out_no_destination)
            wares->GiveUpDestination(ware);
        wares->Free(ware);
        // The local word was assembled from two bytes, so whatever Free leaves in it must be
        // stored back in the figure.
        figure.SetWord(road_figure::carrier_ware, ware);
    } else if (state == road_figure::state_idle_animation && figure.GetByte(road_figure::carrier_variant) == 0) {
        uint16_t cursor = figure.GetWord(road_figure::carrier_animation);
        if (WORLD_PTRS.anim_cursors != nullptr)
            WORLD_PTRS.anim_cursors->FreeRecord(cursor);
        figure.SetWord(road_figure::carrier_animation, cursor);
    } else if (state == road_figure::state_fetching && wares != nullptr && wares->IsInUse(ware)) {
        WARE& record = *wares->GetRecord(ware);
        // A ware being fetched is not yet in the carrier's hands, so it survives and may be chosen
        // again. In another state it is left alone.
        if (record.state == WARE::chosen_by_carrier)
            record.state = WARE::waiting;
    }
}

void ReleaseWalkerRequest(FIGURE& figure)
{
    REQUEST_POOL* requests = WORLD_PTRS.requests;
    // A walker bound for a store keeps a flag in its request word, whichever
    // way it heads.
    const uint8_t purpose = figure.GetByte(road_walker_figure::purpose) & road_walker_figure::purpose_bits;
    // Taking a flag for a request index would reopen an unrelated request.
    if (purpose == road_walker_figure::purpose_to_store || requests == nullptr)
        return;
    const uint16_t request = figure.GetWord(road_walker_figure::request);
    if (requests->IsInUse(request)) {
        REQUEST& record = *requests->GetRecord(request);
        // The request is reopened rather than freed, so that another figure can be assigned to it.
        record.kind = REQUEST_POOL::kind_figure;
        record.assigned = REQUEST_POOL::none;
    }
    figure.SetWord(road_walker_figure::request, REQUEST_POOL::none);
}

}  // namespace

void FIGURE::ReleaseHeld()
{
    // The kinds tested below are roles of owned figures; an ownerless figure is told apart by its
    // job byte.
    if (!IsOwned())
        return;
    if (GetKind() == road_carrier)
        ReleaseCarrierHold(*this);
    else if (GetKind() == road_walker)
        ReleaseWalkerRequest(*this);
}

void FIGURE::ReleaseCursorOrRoute()
{
    const uint8_t kind = GetKind();
    // Both kinds keep their index in this same word, so the kind alone tells which pool it belongs
    // to. Call this before the kind changes, or the index goes to the wrong pool or is never
    // freed.
    uint16_t word = GetWord(working_figure::cursor);
    if (kind == working && WORLD_PTRS.anim_cursors != nullptr)
        WORLD_PTRS.anim_cursors->FreeRecord(word);
    else if (kind == cross_country && WORLD_PTRS.routes != nullptr)
        WORLD_PTRS.routes->FreeRecord(word);
    else
        return;
    SetWord(working_figure::cursor, figure_field::none);
}

void FIGURE::DropFromRoad()
{
    const uint8_t kind = GetKind();
    if (!IsOwned() || (kind != road_carrier && kind != road_walker && kind != at_door))
        return;
    // The order matters: ReleaseHeld picks its work by the kind, which MakeHomeless replaces. A
    // door figure passes through it unchanged.
    ReleaseHeld();
    MakeHomeless();
}
