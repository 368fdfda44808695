// Upkeep of a computer player's roads and flags: module type 10 looks at
// one flag every third think (removing what ran dry or leads nowhere,
// connecting what reaches no storehouse, ordering shortcuts), and module
// type 3 builds the shortcuts (task kind 3).
#pragma once

#include <cstdint>

#include "ai/framework/ai_module.h"
#include "ai/framework/ai_task.h"

/// Kind 3: a road between two flags over the player's land.
class AI_SHORTCUT_TASK final : public AI_TASK {
public:
    void Load(engine::FILE& stream) override;
    void Save(engine::FILE& stream) override;

    uint16_t from_flag = 0;
    uint16_t to_flag = 0;
    uint16_t reserved_word = 0;
    uint16_t step_limit = 0;
};

void InitShortcutTask(AI_SHORTCUT_TASK& task, uint16_t from_flag, uint16_t to_flag, uint16_t reserved_word,
                      uint16_t step_limit);

/// Type 3: builds shortcut roads.
class AI_SHORTCUT_MODULE final : public AI_MODULE {
public:
    AI_SHORTCUT_MODULE() : AI_MODULE(3) {}
    int ClaimTaskKinds(uint16_t* kinds) override;
    uint16_t TakeTask(AI_TASK* task) override;
    uint16_t StepTask(AI_TASK* task) override;
};

/// Type 10: road and flag upkeep.
class AI_ROAD_KEEPER_MODULE final : public AI_MODULE {
public:
    AI_ROAD_KEEPER_MODULE() : AI_MODULE(10) {}
    bool WantsThink() const override { return true; }
    void Think() override;
    void Load(engine::FILE& stream) override;
    void Save(engine::FILE& stream) override;

    uint16_t think_counter = 0;
    uint32_t flag_cursor = 0;

private:
    bool RemoveSpentBuilding(uint16_t building);
    void SearchShortcut(uint16_t flag);
};

/// The best shortcut from a flag: the flag met whose route cost, divided,
/// exceeds its distance by the most.
struct SHORTCUT_CHOICE {
    uint16_t flag = 0xFFFF;
    uint16_t step_limit = 0;
    bool storehouse_seen = false;
};

/** Walks the road network from the flag within the cost limit and weighs
 *  each flag met at route cost c (c at least `cost_minimum`) by the gain
 *  c / divisor - distance, keeping the largest positive gain (a shortcut's
 *  step limit is 1.5 times the distance); also tells whether some flag met
 *  has a storehouse. */
SHORTCUT_CHOICE ChooseShortcut(uint16_t flag, uint16_t cost_limit, uint16_t cost_minimum, uint16_t divisor);
