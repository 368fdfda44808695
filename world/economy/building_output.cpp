// A building's product leaves it: a new ware on its flag, bound for the
// building that takes it best, or back into an output slot when the flag is
// full.
#include "world/economy/building_types.h"
#include "world/pools/building_pool.h"
#include "world/pools/harbour_pool.h"
#include "world/pools/request_pool.h"
#include "world/pools/ware_pool.h"
#include "world/transport/flag_pool.h"
#include "world/transport/store_searches.h"
#include "world/world_ptrs.h"

namespace {

// Marks an output slot without a ware. Kind 0 can't serve as the mark, since the slot holds the
// kind itself.
constexpr uint8_t empty_slot = 255;

bool IsExpeditionWare(uint8_t kind)
{
    return kind == 1 || kind == 2;
}

// The order of the tests matters: the harbour index is read only from a complete harbour, as the
// same bytes hold other things in other buildings and on sites.
bool PreparesExpedition(const BUILDING& building)
{
    const HARBOUR_POOL* harbours = WORLD_PTRS.harbours;
    return building.type == building_type::harbour && building.IsComplete() && harbours != nullptr &&
           harbours->IsInUse(building.GetHarbour()) && harbours->GetRecord(building.GetHarbour())->expedition == 1;
}

// The first open expedition request of the harbour for the ware's kind now
// waits for this ware; false when it has none.
bool ServeExpeditionRequest(const BUILDING& harbour, uint16_t ware_index)
{
    REQUEST_POOL& requests = *WORLD_PTRS.requests;
    WARE& ware = *WORLD_PTRS.wares->GetRecord(ware_index);
    // Goes through the pool in index order, so the lowest matching request is served first.
    for (uint32_t i = 0; i < requests.GetCapacity(); ++i) {
        const auto index = static_cast<uint16_t>(i);
        if (!requests.IsInUse(index))
            continue;
        REQUEST& request = *requests.GetRecord(index);
        if (request.flag != harbour.flag || request.kind != REQUEST_POOL::kind_ware || request.what != ware.kind ||
            request.origin != REQUEST_POOL::origin_expedition)
            continue;
        // A served request no longer matches the search above, so the next ware takes another one.
        // Request and ware must point at each other.
        request.kind = REQUEST_POOL::kind_served;
        request.assigned = ware_index;
        ware.request = index;
        return true;
    }
    return false;
}

// The taker's order for the ware; true when the ware now has a destination.
bool SendToTaker(uint16_t taker, uint16_t ware_index, uint8_t kind)
{
    BUILDING_POOL& buildings = *WORLD_PTRS.buildings;
    BUILDING& building = *buildings.GetRecord(taker);
    // Asked first, because a site takes wares for its construction, whatever its type will do once
    // complete.
    if (building.IsConstructionSite()) {
        buildings.AttachWareToSite(taker, ware_index);
        return true;
    }
    // The answer is final: if no expedition request is open, no ordinary one is made and the ware
    // stays without a destination.
    if (IsExpeditionWare(kind) && PreparesExpedition(building))
        return ServeExpeditionRequest(building, ware_index);
    if (WORLD_PTRS.requests->CreateForWare(building.flag, ware_index, REQUEST_POOL::origin_ordinary) ==
        REQUEST_POOL::none)
        return false;
    // Other takers count what is on its way per input slot; a mill bound to get one grain shows 1
    // there. A storehouse has no such slot to count in.
    if (buildings.GetCategory(taker) != building_category::storehouse)
        building.OrderPlaced(building.SlotOfWare(kind));
    return true;
}

}  // namespace

// Returns 1 when the ware lies on the flag and 0 when nothing came of it. In the second case the
// ware and the taker's order are gone again, so the caller still has the product and can put it
// back with ReturnOutput.
uint8_t BUILDING_POOL::EmitWare(uint16_t index, uint8_t kind)
{
    WARE_POOL* wares = WORLD_PTRS.wares;
    if (!IsInUse(index) || wares == nullptr || WORLD_PTRS.requests == nullptr)
        return 0;
    const uint16_t flag = GetRecord(index)->flag;
    if (!WORLD_PTRS.flags->IsUsed(flag))
        return 0;
    // Created before the taker is sought, since the taker's order needs the ware's index.
    uint16_t ware = wares->Create(none, WARE::waiting, kind);
    if (ware == none)
        return 0;
    const uint16_t taker = FindBestAcceptor(flag, WARE_POOL::taker_limit, kind);
    // IsInUse also covers the search that found nobody.
    const bool bound = IsInUse(taker) && SendToTaker(taker, ware, kind);
    WARE& record = *wares->GetRecord(ware);
    // Set before the ware goes on the flag; one without a taker then lies there as no_destination.
    record.state = bound ? WARE::waiting : WARE::carried_out_no_destination;
    if (wares->PutWareOnFlag(flag, ware))
        return 1;
    // The flag was full, so the taker's side is undone while the ware record still exists. An
    // expedition's request is opened again for another ware, while an ordinary target is given up.
    if (wares->IsExpedition(ware)) {
        wares->ReopenRequest(ware);
        record.state = WARE::no_destination;
    } else {
        wares->LoseTarget(ware);
    }
    wares->Free(ware);
    return 0;
}

// Fills the first empty slot and goes on to see whether a second one is free. {7, 255, 7, 255}
// takes the ware in slot 1 and clears output_waiting because slot 3 is left; {7, 7, 7, 255} is
// full afterwards and keeps the bit.
void BUILDING::ReturnOutput(uint8_t ware)
{
    bool returned = false;
    bool empty_left = false;
    for (uint8_t& slot : output_slots) {
        if (slot != empty_slot)
            continue;
        if (returned) {
            empty_left = true;
        } else {
            slot = ware;
            returned = true;
        }
    }
    if (empty_left)
        ClearState(building_state::output_waiting);
}
