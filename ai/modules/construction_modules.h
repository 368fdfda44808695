// The worker modules of construction: they take the task kinds of one
// building's chain, step them, and carry out the placing of the building
// and the building of its road.
#pragma once

#include <cstdint>

#include "ai/framework/ai_module.h"

/// Type 0: steps acknowledgement tasks (kind 0).
class AI_ACK_MODULE final : public AI_MODULE {
public:
    AI_ACK_MODULE() : AI_MODULE(0) {}
    int ClaimTaskKinds(uint16_t* kinds) override;
    uint16_t TakeTask(AI_TASK* task) override;
    uint16_t StepTask(AI_TASK* task) override;
};

/// Type 1: the site search (kind 1) and the placing of the building.
class AI_SITE_MODULE final : public AI_MODULE {
public:
    AI_SITE_MODULE() : AI_MODULE(1) {}
    int ClaimTaskKinds(uint16_t* kinds) override;
    uint16_t TakeTask(AI_TASK* task) override;
    uint16_t StepTask(AI_TASK* task) override;
    void OnChildResult(AI_TASK* parent, AI_TASK* task, uint16_t result, uint32_t value) override;
    uint16_t Execute(AI_TASK* task) override;
};

/// Type 2: the road connection of a flag (kind 2).
class AI_CONNECT_MODULE final : public AI_MODULE {
public:
    AI_CONNECT_MODULE() : AI_MODULE(2) {}
    int ClaimTaskKinds(uint16_t* kinds) override;
    uint16_t TakeTask(AI_TASK* task) override;
    uint16_t StepTask(AI_TASK* task) override;
    uint16_t Execute(AI_TASK* task) override;
};

/// Type 4: site plus road of one building (kind 4).
class AI_BUILD_GROUP_MODULE final : public AI_MODULE {
public:
    AI_BUILD_GROUP_MODULE() : AI_MODULE(4) {}
    int ClaimTaskKinds(uint16_t* kinds) override;
    uint16_t TakeTask(AI_TASK* task) override;
    void OnChildResult(AI_TASK* parent, AI_TASK* task, uint16_t result, uint32_t value) override;
    uint16_t Execute(AI_TASK* task) override;
};

/// Type 5: counts the amounts of the acknowledgement tasks that come and go.
/// It claims kind 0 after type 0 does, so in a player it hears of none.
class AI_COUNTER_MODULE final : public AI_MODULE {
public:
    static constexpr int counter_count = 31;

    AI_COUNTER_MODULE() : AI_MODULE(5) {}
    int ClaimTaskKinds(uint16_t* kinds) override;
    bool IsObserver() const override { return true; }
    void OnTaskChanged(bool added, AI_TASK* task) override;
    void Load(engine::FILE& stream) override;
    void Save(engine::FILE& stream) override;

    int32_t counters[counter_count] = {};
};

/// Type 8: one building with retries (kind 7).
class AI_BUILD_MODULE final : public AI_MODULE {
public:
    AI_BUILD_MODULE() : AI_MODULE(8) {}
    int ClaimTaskKinds(uint16_t* kinds) override;
    uint16_t TakeTask(AI_TASK* task) override;
    uint16_t StepTask(AI_TASK* task) override;
    void OnChildResult(AI_TASK* parent, AI_TASK* task, uint16_t result, uint32_t value) override;
    uint16_t Execute(AI_TASK* task) override;
};

/** Whether a building of the type may go at (x, y) for the current player. */
bool IsBuildingSite(uint16_t building_type, uint16_t x, uint16_t y);
