// A building's input slots and what it asks of the transport: orders,
// arrivals and how urgently it takes a ware.
#include <algorithm>

#include "world/economy/building_types.h"
#include "world/pools/building_pool.h"
#include "world/pools/garrison_pool.h"
#include "world/pools/player_settings.h"
#include "world/world_ptrs.h"

namespace {

// Counts the wares a building holds and has asked for, and turns the counts into a demand figure.
// Each input slot is one byte, ordered wares in the high nibble and present ones in the low, with
// ordered_total kept beside them for the whole building. SlotOfWare maps a ware to its slot or to
// 255, which the counting methods ignore. GetWareDemand weighs a slot's fill against the owner's
// priorities and, for a military building, its garrison.
constexpr uint8_t nibble_max = 15;
constexpr uint8_t input_slot_count = 4;

// Nothing is masked here, so callers must keep both values at 15 or below: a present count of 16
// would spill into the ordered nibble.
void SetSlot(uint8_t& slot, uint8_t present, uint8_t ordered)
{
    slot = static_cast<uint8_t>(ordered << 4 | present);
}

}  // namespace

bool BUILDING::IsConstructionSite() const
{
    return (state & building_state::site) != 0;
}

bool BUILDING::IsComplete() const
{
    return (state & building_state::complete) != 0;
}

void BUILDING::SetStore(uint16_t store)
{
    // The store index takes the place of the first two input slots, low byte first: 0x0102 becomes
    // 0x02 and 0x01. Counting wares in these slots would change the index.
    input_slots[0] = static_cast<uint8_t>(store);
    input_slots[1] = static_cast<uint8_t>(store >> 8);
}

void BUILDING::AddInput(uint8_t slot)
{
    if (slot < input_slot_count && GetInputCount(slot) < nibble_max)
        SetSlot(input_slots[slot], static_cast<uint8_t>(GetInputCount(slot) + 1), GetOrdered(slot));
}

void BUILDING::TakeInput(uint8_t slot)
{
    if (slot < input_slot_count && GetInputCount(slot) > 0)
        SetSlot(input_slots[slot], static_cast<uint8_t>(GetInputCount(slot) - 1), GetOrdered(slot));
}

void BUILDING::OrderPlaced(uint8_t slot)
{
    if (slot >= input_slot_count)
        return;
    if (GetOrdered(slot) < nibble_max)
        SetSlot(input_slots[slot], GetInputCount(slot), static_cast<uint8_t>(GetOrdered(slot) + 1));
    // The total rises even when the slot is stuck at 15, so it can exceed the sum of the nibbles.
    if (ordered_total < 255)
        ++ordered_total;
}

void BUILDING::OrderArrived(uint8_t slot)
{
    if (slot >= input_slot_count)
        return;
    if (GetOrdered(slot) > 0)
        SetSlot(input_slots[slot], GetInputCount(slot), static_cast<uint8_t>(GetOrdered(slot) - 1));
    if (ordered_total > 0)
        --ordered_total;
}

void BUILDING::ResetSlots()
{
    std::fill(std::begin(input_slots), std::end(input_slots), uint8_t{0});
    std::fill(std::begin(output_slots), std::end(output_slots), uint8_t{255});
    ordered_total = 0;
}

uint8_t BUILDING::SlotOfWare(uint8_t ware) const
{
    // A site has its own layout, ware 1 in slot 0 and ware 2 in slot 1, whatever the finished
    // building will take.
    if (IsConstructionSite())
        return ware == 1 || ware == 2 ? static_cast<uint8_t>(ware - 1) : 255;
    const BUILDING_TYPE* row = GetBuildingType(type);
    if (row == nullptr)
        return 255;
    // Inputs must be listed without gaps, because the first none ends the search.
    for (uint8_t slot = 0; slot < input_slot_count && row->inputs[slot] != BUILDING_TYPE::none; ++slot) {
        if (row->inputs[slot] == ware)
            return slot;
    }
    return 255;
}

bool BUILDING::NeedsConstructionWare(uint8_t ware) const
{
    const BUILDING_TYPE* row = GetBuildingType(type);
    if (row == nullptr || (ware != 1 && ware != 2))
        return false;
    // DeliverWare does not lower a site's ordered count, so it goes on covering wares that have
    // arrived. A site needing 2 stops asking after the second order.
    return GetOrdered(static_cast<uint8_t>(ware - 1)) < row->construction_wares[ware - 1];
}

uint8_t BUILDING::GetWareDemand(uint8_t ware) const
{
    const PLAYER_SETTINGS* settings = WORLD_PTRS.settings;
    if (settings == nullptr || ware >= PLAYER_SETTINGS_BLOCK::ware_kinds)
        return 0;
    const uint8_t owner = GetOwner();
    if (owner >= PLAYER_SETTINGS::player_count)
        return 0;
    const PLAYER_SETTINGS_BLOCK& block = *settings->GetBlock(owner);
    if (IsConstructionSite()) {
        if ((state & building_state::door_free) == 0)
            return 0;
        return NeedsConstructionWare(ware) ? block.site_priority[ware] : 0;
    }
    if (!IsComplete() || (state & building_state::stopped) != 0 || type >= building_type::count)
        return 0;
    const uint8_t slot = SlotOfWare(ware);
    const BUILDING_TYPE* row = GetBuildingType(type);
    if (slot == 255 || row == nullptr || row->input_capacities[slot] == 0)
        return 0;
    // Ordered wares count as if present, so demand sinks as soon as an order is placed. With 2 of
    // 6 the fill is 200 / 6 = 33.
    const int fill = (GetInputCount(slot) + GetOrdered(slot)) * 100 / row->input_capacities[slot];
    if (fill >= 100)
        return 0;
    // Fill is at most 99 here, so the result cannot be negative. Priority 80 and fill 33 give (240
    // - 33 + 100) / 4 = 76.
    const int demand = (3 * block.input_priority[type][ware] - fill + 100) / 4;
    if (row->category != building_category::military)
        return static_cast<uint8_t>(demand);
    const GARRISON_POOL* garrisons = WORLD_PTRS.garrisons;
    if (garrisons == nullptr || !garrisons->IsInUse(GetGarrison()))
        return static_cast<uint8_t>(demand);
    const GARRISON& garrison = *garrisons->GetRecord(GetGarrison());
    if (garrison.OnlyTopRank())
        return 0;
    // Threat adds 40 a step for two steps at most: 62 with threat 2 makes 142, cut to 100.
    return static_cast<uint8_t>(std::min(demand + 40 * std::min<int>(garrison.threat, 2), 100));
}
