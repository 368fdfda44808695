// The computer player's military planners: attacks on enemy buildings
// (module type 13), defence buildings beside valuable ones (type 15), and
// the cycling of the player parameters that the world reads (type 17).
#pragma once

#include <cstdint>

#include "ai/framework/ai_module.h"

/// Type 13: attacks.
class AI_ATTACK_MODULE final : public AI_MODULE {
public:
    AI_ATTACK_MODULE() : AI_MODULE(13) {}
    bool WantsThink() const override { return true; }
    void Think() override;
    void Load(engine::FILE& stream) override;
    void Save(engine::FILE& stream) override;

    /// Every AttackPeriod thinks: the best of up to AttackCandidates enemy
    /// garrisons that the player can beat is attacked.
    void DecideAttack();
    /// Every HqAttackPeriod thinks: the headquarters of the next player in
    /// turn is attacked when enough soldiers are near.
    void AttackHeadquarters();

    uint16_t attack_counter = 0;
    uint16_t garrison_cursor = 0;
    uint16_t hq_attack_counter = 0;
    uint16_t target_player = 0;
};

/// Type 15: defence buildings.
class AI_DEFENCE_MODULE final : public AI_MODULE {
public:
    AI_DEFENCE_MODULE() : AI_MODULE(15) {}
    bool WantsThink() const override { return true; }
    void Think() override;
    void Load(engine::FILE& stream) override;
    void Save(engine::FILE& stream) override;

    /// Moves to the next sector and orders what its own buildings need.
    void CheckSector();

    uint16_t think_counter = 0;
    uint16_t column = 0;
    uint16_t row = 0;
    uint8_t unused[14] = {};
};

/// Type 17: player-parameter cycling.
class AI_PARAMETER_MODULE final : public AI_MODULE {
public:
    static constexpr int32_t thinks_per_pattern = 120;
    static constexpr int32_t burst_thinks = 30;

    /// Normal phase, pattern 0; Start puts the first burst a new interval
    /// away.
    AI_PARAMETER_MODULE();
    void Start() override;
    bool WantsThink() const override { return true; }
    void Think() override;
    void Load(engine::FILE& stream) override;
    void Save(engine::FILE& stream) override;

    int32_t think_counter = 0;
    int32_t phase = 0;  // 0 normal, 1 burst
    int32_t countdown = 0;
    int32_t drawn_index = 0;
    int32_t pattern = 0;
    int32_t pattern_counter = 0;
    uint8_t unused[16] = {};
};

/** The soldiers an attack on the garrison's building needs (its soldiers
 *  present, adjusted by the building's type), or -1 when the current player
 *  passes it over: a garrison too little threatened, a building not yet
 *  occupied, one of the player or of an ally, a candidate left out by
 *  chance, or too few attackers near it. `available` gets what the player
 *  could send. */
int AttackNeed(uint16_t garrison_index, int& available);

/** Thinks from one burst to the next: BurstIntervalMin plus a random share
 *  of the span to BurstIntervalMax. */
int32_t NewBurstInterval();

/** How many soldiers to send: `available` capped at the maximum; from there
 *  the need plus a random share of what is left above it. When the cap lies
 *  below the need, all that the cap allows. */
uint8_t AttackerCount(uint8_t available, int need, int maximum, uint16_t draw);
