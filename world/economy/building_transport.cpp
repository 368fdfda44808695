// What the transport asks of buildings: stores send wares and figures out,
// wares enter the building they were ordered for, a ware found for a
// construction site serves one of its open requests, and a building lets go
// of the coins it asked for.
#include "world/economy/building_types.h"
#include "world/players/player_stats.h"
#include "world/pools/building_pool.h"
#include "world/figures/figure_pool.h"
#include "world/pools/player_settings.h"
#include "world/pools/request_pool.h"
#include "world/pools/store_pool.h"
#include "world/pools/ware_pool.h"
#include "world/shipping/shipping.h"
#include "world/transport/flag_pool.h"
#include "world/world_ptrs.h"

namespace {

// Moves wares and figures between buildings and the requests they answer. A store sends something
// out by creating it, taking it from stock and closing its door until door_free is set again; a
// door found closed is reported as busy. A ware and its request point at each other from the
// moment one serves the other, and delivery uses that link to free or reopen the request. Open
// requests are those of kind_ware, and changes to them are matched in the building's order counts,
// on which its demand rests.
constexpr uint8_t coins = 15;

}  // namespace

void BUILDING_POOL::AddWareToInput(uint16_t building, uint8_t ware)
{
    // A ware the building does not take gets slot 255, which AddInput ignores.
    if (IsInUse(building))
        GetRecord(building)->AddInput(GetRecord(building)->SlotOfWare(ware));
}

uint16_t BUILDING_POOL::SendWare(uint16_t request, uint16_t store_building, uint8_t kind, bool& busy)
{
    busy = false;
    if (GetCategory(store_building) != building_category::storehouse)
        return none;
    BUILDING& building = *GetRecord(store_building);
    STORE* store = building.GetStoreRecord();
    if (store == nullptr || !WORLD_PTRS.flags->IsUsed(building.flag) ||
        WORLD_PTRS.flags->GetRecord(building.flag)->ware_count >= FLAG_POOL::max_wares || store->GetWareCount(kind) == 0)
        return none;
    // Checked after stock and room at the flag, so busy tells the caller that nothing but the door
    // kept this ware back.
    if ((building.state & building_state::door_free) == 0) {
        busy = true;
        return none;
    }
    WARE_POOL* wares = WORLD_PTRS.wares;
    uint16_t ware = wares->Create(request, WARE::waiting, kind);
    if (ware == none)
        return none;
    // The bearer is created with the ware's index, so the ware has to exist first and is freed
    // again if no bearer can be had.
    if (WORLD_PTRS.figures == nullptr || WORLD_PTRS.figures->CreateWareBearer(store_building, ware) == none) {
        wares->Free(ware);
        return none;
    }
    // Stock and door change only once ware and bearer both exist, so a failure above leaves the
    // store as it was.
    store->TakeWare(kind);
    building.state = static_cast<uint16_t>(building.state & ~building_state::door_free);
    return ware;
}

uint16_t BUILDING_POOL::SendFigure(uint16_t request, uint16_t store_building, bool& busy)
{
    busy = false;
    REQUEST_POOL* requests = WORLD_PTRS.requests;
    if (GetCategory(store_building) != building_category::storehouse || requests == nullptr ||
        !requests->IsInUse(request))
        return none;
    BUILDING& building = *GetRecord(store_building);
    STORE* store = building.GetStoreRecord();
    if (store == nullptr)
        return none;
    // Unlike in SendWare, the door is checked before the supply, so busy does not say whether the
    // store has anyone for the job.
    if ((building.state & building_state::door_free) == 0) {
        busy = true;
        return none;
    }
    uint8_t& job = requests->GetRecord(request)->what;
    if (!store->CanSupply(job) || WORLD_PTRS.figures == nullptr)
        return none;
    const uint16_t figure = WORLD_PTRS.figures->CreateStoreLeaver(store_building, job, request);
    if (figure == none)
        return none;
    // If the store has no figure of the job itself, a carrier is converted to the job and then
    // taken.
    if (!store->TakeFigure(job)) {
        store->ConvertCarrier(job);
        store->TakeFigure(job);
    }
    building.state = static_cast<uint16_t>(building.state & ~building_state::door_free);
    return figure;
}

void BUILDING_POOL::DeliverWare(uint16_t building_index, uint16_t ware_index, bool close_request)
{
    WARE_POOL* wares = WORLD_PTRS.wares;
    REQUEST_POOL* requests = WORLD_PTRS.requests;
    if (!IsInUse(building_index) || wares == nullptr || !wares->IsInUse(ware_index))
        return;
    BUILDING& building = *GetRecord(building_index);
    WARE& ware = *wares->GetRecord(ware_index);
    if (building.IsConstructionSite()) {
        // A site uses the ware up: it leaves the player's ware count and its request is freed,
        // whatever close_request says. The ordered count stays, because NeedsConstructionWare
        // compares it with the full need.
        building.AddInput(building.SlotOfWare(ware.kind));
        SubPlayerWares(building.GetOwner(), ware.kind, 1);
        uint16_t request = ware.request;
        requests->Free(request);
    } else {
        if (GetCategory(building_index) == building_category::storehouse) {
            // A ware answering an expedition request joins the expedition
            // of the harbour preparing it, not the harbour's store.
            if (!wares->IsExpedition(ware_index) || !GatherExpeditionWare(building, ware.kind))
                WORLD_PTRS.stores->AddWare(building.GetStore(), ware.kind);
        } else
            building.AddInput(building.SlotOfWare(ware.kind));
        if (close_request) {
            // A request is reopened only while it is still assigned to this very ware; one that
            // has passed to another ware is left alone. Back at kind_ware with nothing assigned,
            // it can be served again.
            wares->LoseTarget(ware_index);
        } else if (requests->IsInUse(ware.request) && requests->GetRecord(ware.request)->assigned == ware_index) {
            REQUEST& request = *requests->GetRecord(ware.request);
            request.kind = REQUEST_POOL::kind_ware;
            request.assigned = none;
        }
    }
    // Freed last, because the steps above still read the record and look it up by its index.
    wares->Free(ware_index);
}

// Takes the first open request, in index order, that has the site's flag and the ware's kind. One
// ware serves one request; without a match nothing changes.
void BUILDING_POOL::AttachWareToSite(uint16_t site, uint16_t ware_index)
{
    REQUEST_POOL* requests = WORLD_PTRS.requests;
    WARE_POOL* wares = WORLD_PTRS.wares;
    if (!IsInUse(site) || requests == nullptr || wares == nullptr || !wares->IsInUse(ware_index))
        return;
    BUILDING& building = *GetRecord(site);
    WARE& ware = *wares->GetRecord(ware_index);
    const uint8_t owner = building.GetOwner();
    for (uint32_t i = 0; i < requests->GetCapacity(); ++i) {
        const auto index = static_cast<uint16_t>(i);
        if (!requests->IsInUse(index))
            continue;
        REQUEST& request = *requests->GetRecord(index);
        if (request.flag != building.flag || request.kind != REQUEST_POOL::kind_ware || request.what != ware.kind)
            continue;
        request.kind = REQUEST_POOL::kind_served;
        request.assigned = ware_index;
        request.purpose = REQUEST_POOL::purpose_ware;
        if (owner < PLAYER_SETTINGS::player_count && WORLD_PTRS.settings != nullptr && ware.kind < 31)
            request.priority = WORLD_PTRS.settings->GetBlock(owner)->site_priority[ware.kind];
        REQUEST_POOL::ReleaseHarbour(request, false);
        // This closes the link from the ware's side; DeliverWare follows it to find the request to
        // free.
        ware.request = index;
        // Booking the order here makes NeedsConstructionWare count the ware before it arrives.
        if (ware.kind == 1 || ware.kind == 2)
            building.OrderPlaced(building.SlotOfWare(ware.kind));
        return;
    }
}

void BUILDING::CancelCoinRequests()
{
    REQUEST_POOL* requests = WORLD_PTRS.requests;
    if (requests == nullptr)
        return;
    for (uint32_t i = 0; i < requests->GetCapacity(); ++i) {
        auto index = static_cast<uint16_t>(i);
        if (!requests->IsInUse(index))
            continue;
        REQUEST& request = *requests->GetRecord(index);
        // A served request is no longer kind_ware and is passed over, so a coin on its way stays
        // ordered.
        if (request.flag != flag || request.kind != REQUEST_POOL::kind_ware || request.what != coins)
            continue;
        // The harbour has to be released while the request is still in use, since the request
        // holds the link to it.
        REQUEST_POOL::ReleaseHarbour(request, false);
        requests->Free(index);
        // No coin arrives: the call just takes one order off slot 0, where the coins lie, and off
        // the total.
        OrderArrived(0);
    }
}
