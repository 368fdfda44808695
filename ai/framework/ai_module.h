// A module of a computer player: planners think on the player's think
// steps and create tasks; workers claim task kinds and take, step and
// execute the tasks of those kinds. A module sits in the player's module
// slot numbered by its type.
#pragma once

#include <cstdint>

#include "ai/framework/ai_task.h"

class AI_MODULE {
public:
    /// Most task kinds one module may claim.
    static constexpr int max_claims = 50;

    explicit AI_MODULE(uint16_t module_type) : type(module_type) {}
    virtual ~AI_MODULE() = default;
    AI_MODULE(const AI_MODULE&) = delete;
    AI_MODULE& operator=(const AI_MODULE&) = delete;

    /// Called once when a new player gets the module, never when a save
    /// brings it back: what a new module draws by chance is drawn here, so
    /// that loading a game leaves the world's random sequence as it was.
    virtual void Start() {}
    /// Writes the task kinds it handles into `kinds` (room for max_claims)
    /// and returns their number.
    virtual int ClaimTaskKinds(uint16_t* kinds) { return (void)kinds, 0; }
    /// A new task of a claimed kind; AI_DONE when finished with it.
    virtual uint16_t TakeTask(AI_TASK* task) { return (void)task, 0; }
    /// One step of an active task; AI_DONE when finished.
    virtual uint16_t StepTask(AI_TASK* task) { return (void)task, 0; }
    /// An observer takes and steps nothing: it is told of the tasks of its
    /// kinds coming (added true) and going.
    virtual bool IsObserver() const { return false; }
    virtual void OnTaskChanged(bool added, AI_TASK* task) { (void)added, (void)task; }
    /// Think is called on the player's think steps when this is true.
    virtual bool WantsThink() const { return false; }
    virtual void Think() {}
    /// A task this module requested reports: its parent (null for a root),
    /// the task, its result and a value.
    virtual void OnChildResult(AI_TASK* parent, AI_TASK* task, uint16_t result, uint32_t value)
    {
        (void)parent, (void)task, (void)result, (void)value;
    }
    /// Carries out the world action of a task this module owns; AI_DONE
    /// when done.
    virtual uint16_t Execute(AI_TASK* task) { return (void)task, 0; }
    /// The module's own data after its type word in the file; a loader
    /// throws the file error for a value out of range.
    virtual void Load(engine::FILE& stream) { (void)stream; }
    virtual void Save(engine::FILE& stream) { (void)stream; }

    const uint16_t type;
};
