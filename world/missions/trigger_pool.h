// Mission triggers, and the 40 slots naming the triggers that are watched.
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

    bool IsUsed() const { return number != 255; }
    void Clear() { number = 255; }
};
#pragma pack(pop)
static_assert(sizeof(TRIGGER) == 31);

class TRIGGER_POOL final : public WORLD_RECORDPOOL<TRIGGER, RECORD_CLASS::triggers, 40, 100, 10> {};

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
