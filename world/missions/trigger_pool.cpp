// Making, finding, activating and counting up mission triggers.
#include "world/missions/trigger_pool.h"

#include <cstring>

#include "world/world_ptrs.h"

namespace {
constexpr uint16_t NO_MISSION = 0xFFFF;
}  // namespace

uint8_t TRIGGER_POOL::Create()
{
    const uint16_t index = CreateRecord();
    // The table holds at most 100 records, so every index fits a slot byte.
    if (index == none)
        return TRIGGER::none;
    TRIGGER& trigger = *GetRecord(index);
    std::memset(static_cast<void*>(&trigger), 0, sizeof trigger);
    trigger.first_text = TRIGGER::no_text;
    trigger.second_text = TRIGGER::no_text;
    trigger.count_up = TRIGGER::none;
    std::memset(trigger.activates, TRIGGER::none, sizeof trigger.activates);
    std::memset(trigger.building_types, TRIGGER::none, sizeof trigger.building_types);
    for (int i = 0; i < 3; ++i)
        trigger.missions[i] = NO_MISSION;
    return static_cast<uint8_t>(index);
}

void TRIGGER_POOL::Free(uint8_t& index)
{
    uint16_t record = index;
    FreeRecord(record);
    index = TRIGGER::none;
}

uint8_t TRIGGER_POOL::FindByNumber(uint8_t number) const
{
    if (number == TRIGGER::none)
        return TRIGGER::none;
    for (uint32_t index = 0; index < GetCapacity(); ++index) {
        if (GetRecord(static_cast<uint16_t>(index))->number == number)
            return static_cast<uint8_t>(index);
    }
    return TRIGGER::none;
}

void TRIGGER_POOL::ActivateTrigger(uint8_t number)
{
    const uint8_t index = FindByNumber(number);
    if (index == TRIGGER::none)
        return;
    // A trigger in two slots would fire twice, and the second slot would
    // keep the index of a freed record.
    size_t empty_slot = ACTIVE_TRIGGER_SLOTS::slot_count;
    for (size_t slot = 0; slot < ACTIVE_TRIGGER_SLOTS::slot_count; ++slot) {
        const uint8_t watched = ACTIVE_TRIGGERS.Get(slot);
        if (watched == index)
            return;
        if (watched == ACTIVE_TRIGGER_SLOTS::empty && empty_slot == ACTIVE_TRIGGER_SLOTS::slot_count)
            empty_slot = slot;
    }
    if (empty_slot < ACTIVE_TRIGGER_SLOTS::slot_count)
        ACTIVE_TRIGGERS.Set(empty_slot, index);
}

void TRIGGER_POOL::CountUp(uint8_t number)
{
    const uint8_t index = FindByNumber(number);
    if (index != TRIGGER::none)
        ++GetRecord(index)->parameters[0];
}
