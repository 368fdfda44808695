// Territory expansion of a computer player: module type 9 decides when and
// from where to grow, module type 7 chooses a target point (task kind 6),
// and module type 6 pushes the border towards it one military building at
// a time (task kind 5).
#pragma once

#include <cstdint>

#include "ai/framework/ai_module.h"
#include "ai/framework/ai_task.h"

/// Kind 6: chooses an expansion target from a point.
class AI_TARGET_TASK final : public AI_TASK {
public:
    static constexpr uint16_t mode_nearby_land = 9;

    void Load(engine::FILE& stream) override;
    void Save(engine::FILE& stream) override;

    uint16_t x = 0;
    uint16_t y = 0;
    uint16_t mode = 0;  // 0, 1, 2: by the ore of the sectors around; 9: random land nearby
    uint16_t reserved_word = 0;
    uint16_t step_limit = 0;  // 0: the personality's
};

/// Kind 5: pushes the border towards a target node, one military building
/// after another, for a limited time.
class AI_PUSH_TASK final : public AI_TASK {
public:
    enum STATE : uint16_t { plan = 0, waiting_for_site = 1, placed = 2, failed = 3 };
    /// World steps from its creation after which a push orders no more
    /// buildings and waits only for one under construction.
    static constexpr uint32_t lifetime = 40000;

    void Load(engine::FILE& stream) override;
    void Save(engine::FILE& stream) override;

    uint16_t target_x = 0;
    uint16_t target_y = 0;
    uint16_t state = plan;
    uint16_t site_x = 0;
    uint16_t site_y = 0;
    uint16_t building = 0;
};

void InitTargetTask(AI_TARGET_TASK& task, uint16_t x, uint16_t y, uint16_t mode, uint16_t reserved_word,
                    uint16_t step_limit);
void InitPushTask(AI_PUSH_TASK& task, uint16_t x, uint16_t y);

/// Type 6: the border push.
class AI_PUSH_MODULE final : public AI_MODULE {
public:
    AI_PUSH_MODULE() : AI_MODULE(6) {}
    int ClaimTaskKinds(uint16_t* kinds) override;
    uint16_t TakeTask(AI_TASK* task) override;
    uint16_t StepTask(AI_TASK* task) override;
    void OnChildResult(AI_TASK* parent, AI_TASK* task, uint16_t result, uint32_t value) override;
    uint16_t Execute(AI_TASK* task) override;
};

/// Type 7: the choice of a target.
class AI_TARGET_MODULE final : public AI_MODULE {
public:
    AI_TARGET_MODULE() : AI_MODULE(7) {}
    int ClaimTaskKinds(uint16_t* kinds) override;
    uint16_t TakeTask(AI_TASK* task) override;
    uint16_t StepTask(AI_TASK* task) override;
};

/// Type 9: the expansion planner. Its counter starts at the player number
/// x 40, so that players expand out of step.
class AI_EXPANSION_MODULE final : public AI_MODULE {
public:
    explicit AI_EXPANSION_MODULE(uint8_t player);
    bool WantsThink() const override { return true; }
    void Think() override;
    void Load(engine::FILE& stream) override;
    void Save(engine::FILE& stream) override;

    uint16_t think_counter;
    uint32_t storehouse_cursor_a = 0;
    uint32_t storehouse_cursor_b = 0;
};

/** The node from which a military building pushes the border towards the
 *  target: the last of the player's nodes on the way from the player's best
 *  flag (by route to a storehouse) to the target. False when there is no
 *  such way. */
bool FindApproachSite(uint16_t target_x, uint16_t target_y, uint8_t player, uint16_t& site_x, uint16_t& site_y);
