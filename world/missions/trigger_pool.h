// Mission triggers, and the 40 slots naming the triggers that are watched.
// A trigger waits for a condition of player 0 and, when it fires, shows its
// texts, makes building types available and counts up or activates further
// triggers; the last one of a mission unlocks the next missions.
#pragma once

#include <array>
#include <cstdint>

#include "engine/core/file.h"
#include "engine/core/object.h"
#include "world/pools/world_record_pool.h"

#pragma pack(push, 1)
struct TRIGGER {
    uint8_t number;             // given by the script; 255 free
    uint8_t kind;
    int16_t first_text;         // text id, -1 none
    int16_t second_text;        // text id, -1 none
    uint16_t final;             // 1 when it ends the mission
    uint8_t count_up;           // trigger number counted up on firing, 255 none
    uint8_t activates[4];       // trigger numbers activated on firing, 255 none
    uint8_t building_types[6];  // types made available, 255 none
    uint16_t missions[3];       // missions unlocked by the final trigger
    uint8_t parameters[6];      // laid out by kind

    static constexpr uint8_t none = 255;  // in number, count_up, activates and building_types
    static constexpr int16_t no_text = -1;

    // The parameters by kind: a node (kinds 1, 2, 16) with a map element
    // (16); a counter and its target (0); a ware, building type or job
    // with a target count (3, 4, 6); a land size or player (5, 17).
    uint16_t ParameterWord(int at) const { return static_cast<uint16_t>(parameters[at] | (parameters[at + 1] << 8)); }
    uint16_t X() const { return ParameterWord(0); }
    uint16_t Y() const { return ParameterWord(2); }
    uint8_t MapElement() const { return parameters[4]; }
    uint8_t Counter() const { return parameters[0]; }
    uint8_t Target() const { return parameters[1]; }
    uint8_t Subject() const { return parameters[0]; }
    uint16_t TargetCount() const { return ParameterWord(1); }
    uint16_t Amount() const { return ParameterWord(0); }

    bool IsUsed() const { return number != none; }
    void Clear() { number = none; }
};
#pragma pack(pop)
static_assert(sizeof(TRIGGER) == 31);

// Trigger kinds, by what makes them fire.
namespace trigger_kind {
inline constexpr uint8_t END_EVENT = 0;          // its counter reached its target
inline constexpr uint8_t POSITION_OCCUPIED = 1;
inline constexpr uint8_t POSITION_EXPLORED = 2;
inline constexpr uint8_t WARE_AMOUNT = 3;
inline constexpr uint8_t HOUSE_AMOUNT = 4;
inline constexpr uint8_t LAND_SIZE = 5;
inline constexpr uint8_t PEOPLE_AMOUNT = 6;
inline constexpr uint8_t FOUND_GOLD = 9;          // to FOUND_WATER: a resource found
inline constexpr uint8_t FOUND_WATER = 13;
inline constexpr uint8_t DIRECT_EVENT = 14;       // at once
inline constexpr uint8_t SET_MAP_ELEMENT = 16;    // at once, silently
inline constexpr uint8_t CONTACT_TO_PLAYER = 17;
inline constexpr uint8_t LAST = 17;
}  // namespace trigger_kind

class TRIGGER_POOL final : public WORLD_RECORDPOOL<TRIGGER, RECORD_CLASS::triggers, 40, 100, 10> {
public:
    /// A new record with no building types, no texts, not final, counting
    /// up and activating nothing and unlocking no mission, for the script to
    /// fill; its index, or TRIGGER::none when the table is full.
    uint8_t Create();
    /// Frees the record and sets the caller's byte to TRIGGER::none.
    void Free(uint8_t& index);
    /// The lowest record index in use with the trigger number, else
    /// TRIGGER::none.
    uint8_t FindByNumber(uint8_t number) const;
    /// Puts the trigger of the number into the first empty watched slot;
    /// nothing when it is watched already, when no record has the number or
    /// when all slots are taken.
    void ActivateTrigger(uint8_t number);
    /// The counter of the trigger of the number rises by one, when there is
    /// such a trigger.
    void CountUp(uint8_t number);
    /// Tests every watched trigger in slot order and fires those whose
    /// condition holds (the mission's pass of the world step).
    void Tick();

private:
    /// Fires a trigger whose condition holds; false when it must wait for
    /// the mission text window to close.
    bool Fire(uint8_t index);
};

/// The triggers being watched: per slot 255 (empty) or a trigger record
/// index. Stream: the 40 slot bytes.
class ACTIVE_TRIGGER_SLOTS : public OBJECT {
public:
    static constexpr size_t slot_count = 40;
    static constexpr uint8_t empty = 255;

    /// Every slot empty.
    ACTIVE_TRIGGER_SLOTS() { Clear(); }

    /// Empties every slot.
    void Clear() { slots_.fill(empty); }
    uint8_t Get(size_t slot) const { return slots_.at(slot); }
    void Set(size_t slot, uint8_t trigger) { slots_.at(slot) = trigger; }

    void Save(engine::FILE& stream) const;
    /// Reads the 40 slots. Each must be empty or name a trigger in use in the
    /// published trigger table, which therefore is loaded first; otherwise
    /// the file error is thrown and the slots stay as they were.
    void Load(engine::FILE& stream);

private:
    std::array<uint8_t, slot_count> slots_{};
};
