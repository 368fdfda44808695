// Wares in transit: a ware moves flag by flag toward the flag of the
// request it serves, asking the route search afresh at every flag, and
// waits without destination until the 80-step pass finds it a taker.
#include "world/economy/building_types.h"
#include "world/players/player_stats.h"
#include "world/pools/building_pool.h"
#include "world/pools/player_settings.h"
#include "world/pools/request_pool.h"
#include "world/pools/ware_pool.h"
#include "world/transport/flag_pool.h"
#include "world/transport/route_search.h"
#include "world/transport/store_searches.h"
#include "world/world_ptrs.h"

namespace {

// Moves wares over the flags and keeps each flag's chain of lying wares, linked through next_ware,
// in step with its ware_count. PutWareOnFlag delivers an arriving ware or chains it and asks for
// the next flag; carriers then pick from the chain by that next flag and by priority. A ware whose
// route or target fails gives up its request and becomes no_destination, with next_flag naming the
// flag it lies at. Tick relies on that to know where such a ware is when it looks for a new taker.
constexpr uint8_t carrier_turn_percent = 30;
// Used both when a ware is put down and when Tick sends it off, so the two weigh routes alike.
constexpr uint8_t route_options = route_option::weigh_load | route_option::weigh_congestion | route_option::allow_water;

REQUEST* RequestOf(const WARE& ware)
{
    REQUEST_POOL* requests = WORLD_PTRS.requests;
    if (requests == nullptr || !requests->IsInUse(ware.request))
        return nullptr;
    return requests->GetRecord(ware.request);
}

// Returns 0 when there are no settings or an index is out of range. The ware can still be chosen
// then, as ChooseWareForCarrier starts from -1.
uint8_t TransportPriority(uint8_t owner, uint8_t kind)
{
    const PLAYER_SETTINGS* settings = WORLD_PTRS.settings;
    if (settings == nullptr || owner >= PLAYER_SETTINGS::player_count || kind >= PLAYER_SETTINGS_BLOCK::ware_kinds)
        return 0;
    return settings->GetBlock(owner)->transport_priority[kind];
}

}  // namespace

uint16_t WARE_POOL::Create(uint16_t request, uint8_t state, uint8_t kind)
{
    const uint16_t index = CreateRecord();
    if (index == none)
        return none;
    *GetRecord(index) = WARE{kind, state, 0, none, request, none};
    return index;
}

// Collects the taken slots as bits and returns the lowest free one: slots 0, 1 and 3 give binary
// 1011, so the result is 2. A slot number of 8 or more is not counted, since it has no bit.
uint8_t WARE_POOL::FreeSlot(uint16_t flag_index)
{
    const FLAG* flag = FLAG_POOL::At(flag_index);
    uint8_t used = 0;
    ForEachInChain(flag->first_ware, flag->ware_count, [&](uint16_t, WARE& ware) {
        if (ware.slot < 8)
            used = static_cast<uint8_t>(used | 1U << ware.slot);
    });
    for (uint8_t slot = 0; slot < 8; ++slot) {
        if ((used & 1U << slot) == 0)
            return slot;
    }
    return no_slot;
}

// Returns false for a ware in state no_destination even when it lies in the chain, so a caller
// that wants such a ware out must change its state first, as Tick does.
bool WARE_POOL::Unlink(uint16_t flag_index, uint16_t ware_index)
{
    FLAG* flag = FLAG_POOL::At(flag_index);
    if (flag->ware_count == 0 || !IsInUse(ware_index) || GetRecord(ware_index)->state == WARE::no_destination)
        return false;
    // The records are packed: the links are read and written by value.
    uint16_t previous = none;
    uint16_t current = flag->first_ware;
    // Bounded by the count and by IsInUse, so the walk ends even if the chain is shorter than
    // ware_count or leads to a freed record.
    for (uint8_t i = 0; i < flag->ware_count && IsInUse(current); ++i) {
        const uint16_t next = GetRecord(current)->next_ware;
        if (current == ware_index) {
            if (previous == none)
                flag->first_ware = next;
            else
                GetRecord(previous)->next_ware = next;
            GetRecord(ware_index)->next_ware = none;
            --flag->ware_count;
            return true;
        }
        previous = current;
        current = next;
    }
    return false;
}

uint16_t WARE_POOL::GetTarget(uint16_t ware_index) const
{
    if (!IsInUse(ware_index))
        return none;
    const WARE& ware = *GetRecord(ware_index);
    if (ware.HasNoDestination())
        return none;
    const REQUEST* request = RequestOf(ware);
    if (request == nullptr || WORLD_PTRS.flags == nullptr || !WORLD_PTRS.flags->IsUsed(request->flag))
        return none;
    return request->flag;
}

uint16_t WARE_POOL::ChooseWareForCarrier(uint16_t a, uint16_t b)
{
    const FLAG* flag = FLAG_POOL::At(a);
    uint16_t best = none;
    int best_priority = -1;
    // The chain starts with the ware put down last, so among equals the
    // later one in the chain has waited longest.
    ForEachInChain(flag->first_ware, flag->ware_count, [&](uint16_t index, WARE& ware) {
        if (ware.next_flag != b || ware.state == WARE::no_destination || ware.state == WARE::chosen_by_carrier)
            return;
        const int priority = TransportPriority(flag->owner, ware.kind);
        // With priorities 5, 3, 5 along the chain the third ware wins, because an equal priority
        // replaces the earlier pick.
        if (priority >= best_priority) {
            best_priority = priority;
            best = index;
        }
    });
    return best;
}

uint16_t WARE_POOL::PeekForCarrier(uint16_t a, uint16_t b, bool& chosen)
{
    const uint16_t ware = ChooseWareForCarrier(a, b);
    chosen = ware != none && GetRecord(ware)->state == WARE::chosen_by_carrier;
    return ware;
}

uint16_t WARE_POOL::TakeForCarrier(uint16_t a, uint16_t b, bool& at_first, uint8_t percent)
{
    // With percent drawn from 0 to 99, b is looked at first in 70 cases of 100. The other end is
    // tried when the first has nothing, so the draw sets the order and does not send a carrier off
    // empty.
    const bool b_first = percent >= carrier_turn_percent;
    const uint16_t first_flag = b_first ? b : a;
    const uint16_t other_flag = b_first ? a : b;
    uint16_t ware = ChooseWareForCarrier(first_flag, other_flag);
    uint16_t lying_at = first_flag;
    if (ware == none) {
        ware = ChooseWareForCarrier(other_flag, first_flag);
        lying_at = other_flag;
    }
    if (ware == none)
        return none;
    // Reserves the ware, so that the next call of ChooseWareForCarrier skips it. It stays in the
    // flag's chain until it is unlinked.
    GetRecord(ware)->state = WARE::chosen_by_carrier;
    at_first = lying_at == a;
    return ware;
}

bool WARE_POOL::IsExpedition(uint16_t ware_index) const
{
    if (!IsInUse(ware_index))
        return false;
    const REQUEST* request = RequestOf(*GetRecord(ware_index));
    return request != nullptr && request->origin == REQUEST_POOL::origin_expedition;
}

void WARE_POOL::ReopenRequest(uint16_t ware_index)
{
    if (!IsInUse(ware_index))
        return;
    REQUEST* request = RequestOf(*GetRecord(ware_index));
    if (request != nullptr)
        request->kind = REQUEST_POOL::kind_ware;
}

// An expedition's request stays alive and is opened again, while another request goes through
// LoseTarget. The expedition branch leaves the ware's state alone, so a caller that keeps the ware
// sets no_destination itself.
void WARE_POOL::GiveUpDestination(uint16_t ware_index)
{
    if (IsExpedition(ware_index))
        ReopenRequest(ware_index);
    else
        LoseTarget(ware_index);
}

void WARE_POOL::LoseTarget(uint16_t ware_index)
{
    if (!IsInUse(ware_index))
        return;
    WARE& ware = *GetRecord(ware_index);
    // A ware that has already lost its target stops here, so its order is not taken back twice.
    if (ware.state == WARE::no_destination)
        return;
    REQUEST* request = RequestOf(ware);
    BUILDING_POOL* buildings = WORLD_PTRS.buildings;
    uint16_t request_index = ware.request;
    if (request != nullptr) {
        const bool flag_used = WORLD_PTRS.flags != nullptr && WORLD_PTRS.flags->IsUsed(request->flag);
        const uint16_t building_index = flag_used ? FLAG_POOL::At(request->flag)->GetBuilding() : none;
        BUILDING* building =
            buildings != nullptr && buildings->IsInUse(building_index) ? buildings->GetRecord(building_index) : nullptr;
        if (building != nullptr && building->IsConstructionSite()) {
            // Kinds 1 and 2 use the site's slots 0 and 1. Their order is taken back and the
            // request goes back to asking for a ware, so the site can be served by another one;
            // for other kinds the request is freed.
            if (ware.kind == 1 || ware.kind == 2) {
                building->OrderArrived(static_cast<uint8_t>(ware.kind - 1));
                request->kind = REQUEST_POOL::kind_ware;
                request->assigned = none;
            } else {
                WORLD_PTRS.requests->Free(request_index);
            }
        } else {
            // Takes back the order that Tick placed for a finished building. Storehouses are left
            // out on both sides, since no order is placed for them.
            if (building != nullptr && buildings->GetCategory(building_index) != building_category::storehouse)
                building->OrderArrived(building->SlotOfWare(ware.kind));
            WORLD_PTRS.requests->Free(request_index);
        }
    }
    // The request is freed or serves another ware from now on.
    ware.request = none;
    ware.state = WARE::no_destination;
}

bool WARE_POOL::PutWareOnFlag(uint16_t a, uint16_t ware_index)
{
    WARE& ware = *GetRecord(ware_index);
    // Kept so that a full flag can hand the ware back exactly as it came; the lines below change
    // state and next_flag before the capacity is known.
    const uint8_t entry_state = ware.state;
    const uint16_t entry_next = ware.next_flag;
    if (ware.state == WARE::carried_out_no_destination) {
        ware.next_flag = a;
        ware.state = WARE::no_destination;
    }
    FLAG* flag = FLAG_POOL::At(a);
    if (ware.state != WARE::no_destination) {
        ware.state = WARE::waiting;
        // Tested before the capacity, so a ware for the building at this flag is delivered even
        // when the flag is full.
        if (GetTarget(ware_index) == a) {
            const uint16_t building = flag->GetBuilding();
            if (WORLD_PTRS.buildings != nullptr && WORLD_PTRS.buildings->IsInUse(building)) {
                WORLD_PTRS.buildings->DeliverWare(building, ware_index, true);
                return true;
            }
        }
    }
    if (flag->ware_count >= FLAG_POOL::max_wares) {
        ware.state = entry_state;
        ware.next_flag = entry_next;
        return false;
    }
    // The slot is chosen before the ware joins the chain; afterwards its own old slot would count
    // as taken.
    ware.slot = FreeSlot(a);
    ware.next_ware = flag->first_ware;
    flag->first_ware = ware_index;
    ++flag->ware_count;
    if (ware.state == WARE::no_destination)
        return true;
    const uint16_t target = GetTarget(ware_index);
    const uint16_t next = target == none ? none : NextFlagOnRoute(a, target, route_limit, route_options);
    if (next != none) {
        ware.next_flag = next;
        return true;
    }
    GiveUpDestination(ware_index);
    // Needed for expedition wares, whose state GiveUpDestination does not change. With next_flag
    // set to this flag, Tick can find the ware again.
    ware.state = WARE::no_destination;
    ware.next_flag = a;
    return true;
}

// Looks at the flag itself first, then at its used neighbours, and gives none when the ware lies
// at none of them.
uint16_t WARE_POOL::FindFlagHolding(uint16_t a, uint16_t ware_index)
{
    const auto holds = [&](uint16_t flag_index) {
        const FLAG* flag = FLAG_POOL::At(flag_index);
        bool found = false;
        ForEachInChain(flag->first_ware, flag->ware_count, [&](uint16_t index, WARE&) { found |= index == ware_index; });
        return found;
    };
    if (holds(a))
        return a;
    const FLAG* flag = FLAG_POOL::At(a);
    for (const uint16_t neighbour : flag->neighbour) {
        if (WORLD_PTRS.flags->IsUsed(neighbour) && holds(neighbour))
            return neighbour;
    }
    return none;
}

void WARE_POOL::Tick()
{
    BUILDING_POOL* buildings = WORLD_PTRS.buildings;
    FLAG_POOL* flags = WORLD_PTRS.flags;
    if (buildings == nullptr || flags == nullptr || WORLD_PTRS.requests == nullptr)
        return;
    // The counter is wider than an index, so the loop also ends when the capacity is beyond what
    // 16 bits can hold.
    for (uint32_t i = 0; i < GetCapacity(); ++i) {
        const auto index = static_cast<uint16_t>(i);
        if (!IsInUse(index))
            continue;
        WARE& ware = *GetRecord(index);
        const uint16_t f = ware.next_flag;
        if (ware.state != WARE::no_destination || !flags->IsUsed(f))
            continue;
        const uint16_t taker = FindBestAcceptor(f, taker_limit, ware.kind);
        if (taker == none)
            continue;
        BUILDING& building = *buildings->GetRecord(taker);
        if (building.IsConstructionSite()) {
            buildings->AttachWareToSite(taker, index);
        } else {
            WORLD_PTRS.requests->CreateForWare(building.flag, index, REQUEST_POOL::origin_ordinary);
            if (buildings->GetCategory(taker) != building_category::storehouse)
                building.OrderPlaced(building.SlotOfWare(ware.kind));
        }
        // Must come before the calls below: Unlink and LoseTarget both turn away a ware that is
        // still in state no_destination.
        ware.state = WARE::waiting;
        // The taker stands at the flag where the ware lies, so there is no route to ask for; the
        // ware leaves the chain and is handed over at once.
        if (building.flag == f) {
            Unlink(f, index);
            buildings->DeliverWare(taker, index, true);
            continue;
        }
        ware.next_flag = NextFlagOnRoute(f, building.flag, route_limit, route_options);
        if (ware.next_flag == none) {
            // The taker lies beyond the route limit after all: the ware waits
            // again, so that no carrier takes it toward nowhere.
            LoseTarget(index);
            ware.next_flag = f;
        }
    }
}

// Wares at a that were to go to b lose their destination but stay in the chain. Setting next_flag
// to a lets Tick seek a new taker from here.
void WARE_POOL::RedirectFrom(uint16_t a, uint16_t b)
{
    const FLAG* flag = FLAG_POOL::At(a);
    ForEachInChain(flag->first_ware, flag->ware_count, [&](uint16_t index, WARE& ware) {
        if (ware.HasNoDestination() || ware.next_flag != b)
            return;
        if (IsExpedition(index)) {
            ReopenRequest(index);
            ware.state = WARE::no_destination;
        } else {
            LoseTarget(index);
        }
        ware.next_flag = a;
    });
}

void WARE_POOL::DropFlagWares(uint16_t flag_index)
{
    FLAG* flag = FLAG_POOL::At(flag_index);
    ForEachInChain(flag->first_ware, flag->ware_count, [&](uint16_t index, WARE& ware) {
        // The request is given up while the ware's record is still in use, since LoseTarget and
        // ReopenRequest do nothing for a freed one. The player's count is lowered before the
        // record goes as well, because it needs the ware's kind.
        if (!ware.HasNoDestination())
            GiveUpDestination(index);
        SubPlayerWares(flag->owner, ware.kind, 1);
        FreeRecord(index);
    });
    // The chain is cleared as a whole at the end instead of unlinking ware by ware, which Unlink
    // would refuse for those without a destination.
    flag->first_ware = FLAG::none;
    flag->ware_count = 0;
}
