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

    static constexpr uint16_t phase_bits = 0x0007;
    static constexpr uint16_t side_bits = 0x1C00;
    static constexpr uint16_t attacker = 0x0400;
    static constexpr uint16_t defender = 0x0800;
    static constexpr uint16_t going_home = 0x0C00;
    static constexpr uint16_t none = 0xFFFF;

    bool IsUsed() const { return kind != 0x00FF; }
    void Clear() { kind = 0x00FF; }
    uint16_t GetKind() const { return kind; }
    void SetKind(uint16_t value) { kind = value; }
    uint16_t GetSide() const { return kind & side_bits; }
    void SetPhase(uint8_t phase) { kind = static_cast<uint16_t>((kind & ~phase_bits) | (phase & phase_bits)); }
    bool IsPhase(uint8_t phase) const { return (kind & phase_bits) == phase; }
    bool HasOpponent() const { return opponent != none; }
    /// Side and phase agree: an attacker, defender or soldier going home
    /// in phases 0-4, a dying or dead soldier (its side cleared) in 5-7,
    /// and no other bit set.
    bool KindSound() const
    {
        const uint16_t side = GetSide();
        const uint16_t phase = kind & phase_bits;
        if ((kind & ~(side_bits | phase_bits)) != 0)
            return false;
        if (side == 0)
            return phase >= 5;
        return (side == attacker || side == defender || side == going_home) && phase <= 4;
    }
    /// An attacker or a soldier going home that has no duel.
    bool IsSeeking() const { return (GetSide() == attacker || GetSide() == going_home) && !HasOpponent(); }
};
#pragma pack(pop)
static_assert(sizeof(FIGHT) == 12);

class FIGHT_POOL final : public WORLD_RECORDPOOL<FIGHT, RECORD_CLASS::fights, 100, 4000, 25> {
public:
    /// An attacker's record for the soldier figure of the job against the
    /// target building; none when the pool is full or the job no soldier's.
    uint16_t CreateAttacker(uint8_t job, uint16_t figure, uint16_t target);
    /// A defender's record for the soldier figure of the job going out
    /// against the attacker figure; none when full or no soldier's job.
    uint16_t CreateDefender(uint8_t job, uint16_t figure, uint16_t attacker);
    /// Every defender going out against the attacker figure forgets it.
    void ForgetAttacker(uint16_t attacker_figure);

    /// The one word the fight table holds besides its records; not saved.
    uint16_t GetWord() const { return word_; }
    void SetWord(uint16_t value) { word_ = value; }

protected:
    void Loaded() override { word_ = 0; }

private:
    uint16_t word_ = 0;
};
