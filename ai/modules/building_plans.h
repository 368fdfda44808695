// Building plans (module type 16, task kind 8): short recipes of buildings
// placed one after another, each beside the site of the one before, with
// companions ordered on the side; and the storehouse planner (type 11).
#pragma once

#include <cstdint>

#include "ai/framework/ai_module.h"
#include "ai/framework/ai_task.h"

/// Kind 8: one plan under way.
class AI_PLAN_TASK final : public AI_TASK {
public:
    static constexpr uint16_t plan_count = 9;
    static constexpr uint16_t add_wood = 0x100;

    void Load(engine::FILE& stream) override;
    void Save(engine::FILE& stream) override;

    uint16_t Variant() const { return plan_flags & 0xFF; }

    uint16_t plan = 0;
    uint16_t x = 0;  // where the plan started
    uint16_t y = 0;
    uint16_t value = 100;
    uint16_t plan_flags = 0;
    uint16_t started = 0;
    uint16_t stage = 0;  // finished steps
    uint16_t wait = 0;
    uint16_t anchor_x = 0;  // where the next building goes
    uint16_t anchor_y = 0;
    uint16_t saved_x = 0;  // an anchor kept for a later stage
    uint16_t saved_y = 0;
    uint8_t unused[4] = {};
};

void InitPlanTask(AI_PLAN_TASK& task, uint16_t plan, uint16_t x, uint16_t y, uint16_t value, uint16_t plan_flags);

/** A plan for the current player as a root task; false when it had no room. */
bool StartPlan(uint16_t plan, uint16_t plan_flags, uint16_t x, uint16_t y);

/** Four buildings for wood at the point: types 5, 0, 1 and 0. */
void OrderWoodCluster(uint16_t x, uint16_t y);

/// Type 16: runs the plans.
class AI_PLAN_MODULE final : public AI_MODULE {
public:
    AI_PLAN_MODULE() : AI_MODULE(16) {}
    int ClaimTaskKinds(uint16_t* kinds) override;
    uint16_t TakeTask(AI_TASK* task) override;
    uint16_t StepTask(AI_TASK* task) override;
    void OnChildResult(AI_TASK* parent, AI_TASK* task, uint16_t result, uint32_t value) override;

    /// Runs the plan's current stage.
    void RunStage(AI_PLAN_TASK* plan);
};

/// Type 11: places new storehouses on good land.
class AI_STOREHOUSE_MODULE final : public AI_MODULE {
public:
    AI_STOREHOUSE_MODULE() : AI_MODULE(11) {}
    bool WantsThink() const override { return true; }
    void Think() override;
    void Load(engine::FILE& stream) override;
    void Save(engine::FILE& stream) override;

    uint16_t think_counter = 0;
    uint8_t unused[4] = {};
    uint16_t column = 0;
    uint16_t row = 0;
};
