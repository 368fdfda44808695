// Fight records of soldiers that attack, defend or go home after a fight.
#pragma once

#include <cstdint>

#include "world/pools/world_record_pool.h"

#pragma pack(push, 1)
struct FIGHT {
    uint16_t kind;        // bits 0-2 phase, bits 10-12 side; 0x00FF free
    uint8_t hit_points;
    uint16_t figure;      // the soldier's own figure
    uint16_t opponent;    // the opponent in a duel, 0xFFFF none
    uint8_t blows;        // blows of the current duel
    uint16_t target;      // attacker: target building; defender: the attacker
    uint16_t called_out;  // attacker: 1 once it called defenders out

    bool IsUsed() const { return kind != 0x00FF; }
    void Clear() { kind = 0x00FF; }
};
#pragma pack(pop)
static_assert(sizeof(FIGHT) == 12);

class FIGHT_POOL final : public WORLD_RECORDPOOL<FIGHT, RECORD_CLASS::fights, 100, 4000, 25> {
public:
    /// The one word the fight table holds besides its records; not saved.
    uint16_t GetWord() const { return word_; }
    void SetWord(uint16_t value) { word_ = value; }

protected:
    void Loaded() override { word_ = 0; }

private:
    uint16_t word_ = 0;
};
