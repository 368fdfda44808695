// For the framework tests: modules and tasks that record what the framework
// asks of them, plugged into the factories in place of the real ones, over
// a control block whose players are known.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "ai/framework/ai_context.h"
#include "ai/framework/ai_factory.h"
#include "ai/framework/ai_module.h"
#include "ai/framework/ai_player.h"
#include "engine/core/stream_io.h"
#include "world/control/game_control_block.h"
#include "world/world_values.h"

// What the fakes were asked, in order, as "what player type slot" words.
inline std::vector<std::string> AI_CALLS;

inline void LogAiCall(const std::string& what, uint16_t type, uint16_t slot)
{
    AI_CALLS.push_back(what + " p" + std::to_string(CURRENT_AI_NUMBER) + " m" + std::to_string(type) + " s" +
                       std::to_string(slot));
}

/// A task kind with one word of data of its own.
class FAKE_TASK : public AI_TASK {
public:
    explicit FAKE_TASK(uint16_t task_kind, uint16_t data = 0) : payload(data) { InitBase(task_kind); }
    ~FAKE_TASK() override
    {
        if (deleted != nullptr)
            *deleted = true;
    }
    void Load(engine::FILE& stream) override
    {
        AI_TASK::Load(stream);
        payload = ReadU16(stream);
    }
    void Save(engine::FILE& stream) override
    {
        AI_TASK::Save(stream);
        WriteU16(stream, payload);
    }
    uint16_t payload;
    bool* deleted = nullptr;
};

/// A building task (kinds 4 and 7) at a point.
class FAKE_BUILDING_TASK : public AI_BUILDING_TASK {
public:
    FAKE_BUILDING_TASK(uint16_t task_kind, uint16_t type, uint16_t at_x, uint16_t at_y)
    {
        InitBase(task_kind);
        building_type = type;
        x = at_x;
        y = at_y;
    }
};

/// A module of a type that claims the given kinds; a worker activates what
/// it takes and, when `finish_on_step`, finishes what it steps.
class FAKE_MODULE : public AI_MODULE {
public:
    FAKE_MODULE(uint16_t module_type, std::vector<uint16_t> claimed, bool observer = false, bool thinks = false)
        : AI_MODULE(module_type), kinds(std::move(claimed)), observes(observer), wants_think(thinks)
    {
    }
    int ClaimTaskKinds(uint16_t* out) override
    {
        for (size_t i = 0; i < kinds.size(); ++i)
            out[i] = kinds[i];
        return static_cast<int>(kinds.size());
    }
    uint16_t TakeTask(AI_TASK* task) override
    {
        LogAiCall("take", type, task->slot);
        CurrentAi().Activate(task);
        return 0;
    }
    uint16_t StepTask(AI_TASK* task) override
    {
        LogAiCall("step", type, task->slot);
        if (finish_on_step)
            CurrentAi().MarkFinished(task);
        return 0;
    }
    bool IsObserver() const override { return observes; }
    void OnTaskChanged(bool added, AI_TASK* task) override { LogAiCall(added ? "added" : "removed", type, task->slot); }
    bool WantsThink() const override { return wants_think; }
    void Think() override { LogAiCall("think t" + std::to_string(GAME_TIME), type, 0); }
    void Load(engine::FILE& stream) override { counter = ReadU16(stream); }
    void Save(engine::FILE& stream) override { WriteU16(stream, counter); }

    std::vector<uint16_t> kinds;
    bool observes;
    bool wants_think;
    bool finish_on_step = false;
    uint16_t counter = 0;
};

/// Module type t claims task kind t (types 0-10), type 5 observes kind 0
/// as the real one does, and every type from 9 on thinks.
inline AI_MODULE* MakeFakeModule(uint16_t type)
{
    if (type == 5)
        return new FAKE_MODULE(type, {0}, true);
    if (type <= 8)
        return new FAKE_MODULE(type, {type});
    return new FAKE_MODULE(type, {}, false, true);
}

inline AI_TASK* MakeFakeTask(uint16_t kind)
{
    return kind <= 8 ? new FAKE_TASK(kind) : nullptr;
}

class AI_FRAMEWORK_TEST : public ::testing::Test {
protected:
    void SetUp() override
    {
        GAME_CONTROL = InitialGameControlBlock();
        GAME_TIME = 0;
        AI_CALLS.clear();
        SetAiMakers(MakeFakeModule, MakeFakeTask);
    }
    void TearDown() override
    {
        SetAiMakers(nullptr, nullptr);
        GAME_CONTROL = InitialGameControlBlock();
        GAME_TIME = 0;
        AI_CALLS.clear();
    }
};
