// The handlers of the mission-script commands that make, activate and
// complete the mission's triggers in the world's trigger table.
#include <cstdio>

#include "session/mission_command.h"
#include "world/control/game_control_block.h"
#include "world/map/map_object_type.h"
#include "world/map/map_pos.h"
#include "world/players/player_stats.h"
#include "world/world_ptrs.h"

namespace {

// Trigger numbers are bytes, and 255 marks a free record.
constexpr int32_t LAST_TRIGGER_NUMBER = TRIGGER::none - 1;
// Text ids are stored in 16-bit signed fields, so a larger one would change its value in the cast;
// -1 means no text.
constexpr int32_t LAST_TEXT = INT16_MAX;
constexpr int32_t LAST_WORD = 0xFFFF;
constexpr int32_t NO_MISSION = -1;
constexpr int HOUSE_ENABLINGS = 6;
constexpr int FOLLOW_UPS = 4;
constexpr int UNLOCKED_MISSIONS = 3;

// The index must come from a successful lookup or creation. TRIGGER::none has to be ruled out
// before this is called.
TRIGGER& Record(uint8_t index) { return *WORLD_PTRS.triggers->GetRecord(index); }

// Stores 16 bits with the low byte first in parameters[at] and parameters[at + 1]: 300 becomes 2C,
// 01. A negative value keeps its low 16 bits, so -2 and 65534 are stored alike.
void SetWord(TRIGGER& trigger, int at, int32_t value)
{
    trigger.parameters[at] = static_cast<uint8_t>(value & 0xFF);
    trigger.parameters[at + 1] = static_cast<uint8_t>((value >> 8) & 0xFF);
}

}  // namespace

// Checks the parameter at `first` and the one after it. The second is not looked at if the first
// fails, so a line is reported once.
bool MISSION_COMMAND::TextsInRange(int first)
{
    return InRange(first, -1, LAST_TEXT, "text id") && InRange(first + 1, -1, LAST_TEXT, "text id");
}

// Makes a record only after every check has passed, so a skipped line leaves no half-filled
// trigger. On failure the line has already been reported and the caller just returns. A negative
// `count_up_at` means the command has no such parameter, and the record then gets none.
uint8_t MISSION_COMMAND::NewTrigger(uint8_t kind, int number_at, int count_up_at)
{
    if (!InRange(number_at, 0, LAST_TRIGGER_NUMBER, "trigger number"))
        return TRIGGER::none;
    if (count_up_at >= 0 && !InRange(count_up_at, 0, TRIGGER::none, "collecting trigger"))
        return TRIGGER::none;
    if (!NeedWorld())
        return TRIGGER::none;
    TRIGGER_POOL& triggers = *WORLD_PTRS.triggers;
    const auto number = static_cast<uint8_t>(p_[number_at]);
    char reason[64];
    // Later commands find a trigger by its number alone, so a number may stand in the table only
    // once.
    if (triggers.FindByNumber(number) != TRIGGER::none) {
        std::snprintf(reason, sizeof reason, "trigger %d exists already", number);
        Skip(reason);
        return TRIGGER::none;
    }
    const uint8_t index = triggers.Create();
    if (index == TRIGGER::none) {
        Skip("the trigger table is full");
        return TRIGGER::none;
    }
    TRIGGER& trigger = Record(index);
    trigger.number = number;
    trigger.kind = kind;
    trigger.count_up = count_up_at >= 0 ? static_cast<uint8_t>(p_[count_up_at]) : TRIGGER::none;
    return index;
}

// A text of -1 is not written; the field keeps the value the new record came with.
void MISSION_COMMAND::SetTexts(uint8_t index, int first)
{
    TRIGGER& trigger = Record(index);
    if (p_[first] != TRIGGER::no_text)
        trigger.first_text = static_cast<int16_t>(p_[first]);
    if (p_[first + 1] != TRIGGER::no_text)
        trigger.second_text = static_cast<int16_t>(p_[first + 1]);
}

// t, c, x, y, text1, text2, v
void MISSION_COMMAND::NodeTrigger(uint8_t kind)
{
    Read(7);
    // The world is checked first because the limits for x and y come from the map's size: on a map
    // 32 wide x may be 0 .. 31. The value may be written signed or unsigned, as both forms fit 16
    // bits.
    if (!NeedWorld() || !InRange(2, 0, MAP_CURSOR.width - 1, "x") || !InRange(3, 0, MAP_CURSOR.height - 1, "y") ||
        !TextsInRange(4) || !InRange(6, INT16_MIN, LAST_WORD, "value"))
        return;
    const uint8_t index = NewTrigger(kind, 0, 1);
    if (index == TRIGGER::none)
        return;
    SetTexts(index, 4);
    TRIGGER& trigger = Record(index);
    SetWord(trigger, 0, p_[2]);
    SetWord(trigger, 2, p_[3]);
    SetWord(trigger, 4, p_[6]);
}

void MISSION_COMMAND::ActivateTrigger()
{
    // Has to stand before Read, so that a line with its parameter missing is no error while
    // placement is off.
    if (PlacementOff())
        return;
    Read(1);
    if (!InRange(0, 0, LAST_TRIGGER_NUMBER, "trigger number") || !NeedWorld())
        return;
    const auto number = static_cast<uint8_t>(p_[0]);
    if (WORLD_PTRS.triggers->FindByNumber(number) == TRIGGER::none) {
        char reason[64];
        std::snprintf(reason, sizeof reason, "no trigger %d", number);
        Skip(reason);
        return;
    }
    WORLD_PTRS.triggers->ActivateTrigger(number);
}

// t, c, target, f1 .. f4, text1, text2
void MISSION_COMMAND::EndEvent()
{
    Read(9);
    if (!InRange(2, 0, 255, "target"))
        return;
    // Only the range is checked, so a follow-up may name a trigger that is made later in the
    // script.
    for (int i = 0; i < FOLLOW_UPS; ++i)
        if (!InRange(3 + i, 0, TRIGGER::none, "follow-up trigger"))
            return;
    if (!TextsInRange(7))
        return;
    const uint8_t index = NewTrigger(trigger_kind::END_EVENT, 0, 1);
    if (index == TRIGGER::none)
        return;
    SetTexts(index, 7);
    TRIGGER& trigger = Record(index);
    // The first byte is the running count and the second the target it has to reach, which is why
    // the target may not exceed 255.
    trigger.parameters[0] = 0;
    trigger.parameters[1] = static_cast<uint8_t>(p_[2]);
    for (int i = 0; i < FOLLOW_UPS; ++i) trigger.activates[i] = static_cast<uint8_t>(p_[3 + i]);
}

// t, c, subject, count, text1, text2
void MISSION_COMMAND::AmountTrigger(uint8_t kind, int32_t highest_subject, const char* what)
{
    Read(6);
    if (!InRange(2, 0, highest_subject, what) || !InRange(3, 0, LAST_WORD, "count") || !TextsInRange(4))
        return;
    const uint8_t index = NewTrigger(kind, 0, 1);
    if (index == TRIGGER::none)
        return;
    SetTexts(index, 4);
    TRIGGER& trigger = Record(index);
    // The subject takes one byte, and the count follows in the next two, low byte first: 300 gives
    // 2C, 01.
    trigger.parameters[0] = static_cast<uint8_t>(p_[2]);
    trigger.parameters[1] = static_cast<uint8_t>(p_[3] & 0xFF);
    trigger.parameters[2] = static_cast<uint8_t>(p_[3] >> 8);
}

// t, c, size, text1, text2
void MISSION_COMMAND::LandSize()
{
    Read(5);
    if (!InRange(2, 0, LAST_WORD, "land size") || !TextsInRange(3))
        return;
    const uint8_t index = NewTrigger(trigger_kind::LAND_SIZE, 0, 1);
    if (index == TRIGGER::none)
        return;
    SetTexts(index, 3);
    SetWord(Record(index), 0, p_[2]);
}

// t, c, player, text1, text2
void MISSION_COMMAND::ContactTrigger()
{
    Read(5);
    if (!InRange(2, 0, CONTROL_PLAYERS - 1, "player") || !TextsInRange(3))
        return;
    const uint8_t index = NewTrigger(trigger_kind::CONTACT_TO_PLAYER, 0, 1);
    if (index == TRIGGER::none)
        return;
    SetTexts(index, 3);
    // The player number fits a byte but is stored as a word, in the same place as the land size.
    SetWord(Record(index), 0, p_[2]);
}

// t, c, text1, text2
void MISSION_COMMAND::PlainTrigger(uint8_t kind)
{
    Read(4);
    if (!TextsInRange(2))
        return;
    const uint8_t index = NewTrigger(kind, 0, 1);
    if (index != TRIGGER::none)
        SetTexts(index, 2);
}

// t, e1 .. e6: building types, 255 (or -1) for none
void MISSION_COMMAND::HouseEnabling()
{
    Read(1 + HOUSE_ENABLINGS);
    for (int i = 1; i <= HOUSE_ENABLINGS; ++i) {
        // 255 lies outside the range of building types, so both ways of writing none are sorted
        // out before the check. Every entry is checked before the record is touched, so a bad one
        // leaves the trigger as it was.
        if (p_[i] == -1 || p_[i] == TRIGGER::none)
            p_[i] = TRIGGER::none;
        else if (!InRange(i, 0, STATS_BUILDING_TYPES - 1, "building type"))
            return;
    }
    if (!InRange(0, 0, LAST_TRIGGER_NUMBER, "trigger number") || !NeedWorld())
        return;
    const uint8_t index = WORLD_PTRS.triggers->FindByNumber(static_cast<uint8_t>(p_[0]));
    if (index == TRIGGER::none) {
        Skip("no trigger of that number was made before");
        return;
    }
    // All six entries are replaced, so a second line for the same trigger overrides the first
    // instead of adding to it.
    for (int i = 0; i < HOUSE_ENABLINGS; ++i) Record(index).building_types[i] = static_cast<uint8_t>(p_[1 + i]);
}

// t, m1, m2, m3: the missions to unlock
void MISSION_COMMAND::FinalEvent()
{
    Read(1 + UNLOCKED_MISSIONS);
    for (int i = 1; i <= UNLOCKED_MISSIONS; ++i)
        if (!InRange(i, NO_MISSION, LAST_WORD, "mission"))
            return;
    if (!InRange(0, 0, LAST_TRIGGER_NUMBER, "trigger number") || !NeedWorld())
        return;
    // The trigger must have been made by an earlier line, as this command only completes an
    // existing record.
    const uint8_t index = WORLD_PTRS.triggers->FindByNumber(static_cast<uint8_t>(p_[0]));
    if (index == TRIGGER::none) {
        Skip("no trigger of that number was made before");
        return;
    }
    TRIGGER& trigger = Record(index);
    trigger.final = 1;
    // -1 is stored as 0xFFFF, the same as a written 65535.
    for (int i = 0; i < UNLOCKED_MISSIONS; ++i) trigger.missions[i] = static_cast<uint16_t>(p_[1 + i]);
}

// t, x, y, element: a decorative object set when the trigger is activated
void MISSION_COMMAND::MapElement()
{
    Read(4);
    if (!NeedWorld() || !InRange(1, 0, MAP_CURSOR.width - 1, "x") || !InRange(2, 0, MAP_CURSOR.height - 1, "y") ||
        !InRange(3, 0, DECOR_OBJECT_COUNT - 1, "map element"))
        return;
    // The -1 says that this command names no collecting trigger, as its second parameter is
    // already x.
    const uint8_t index = NewTrigger(trigger_kind::SET_MAP_ELEMENT, 0, -1);
    if (index == TRIGGER::none)
        return;
    TRIGGER& trigger = Record(index);
    SetWord(trigger, 0, p_[1]);
    SetWord(trigger, 2, p_[2]);
    SetWord(trigger, 4, p_[3]);
}
