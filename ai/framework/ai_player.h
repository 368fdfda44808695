// One computer player: a small scheduler of 22 modules and up to 300 tasks.
// Each tick hands new tasks to the modules that claim their kinds and steps
// one active task; on think steps every planner module thinks.
#pragma once

#include <cstdint>

#include "ai/framework/ai_module.h"
#include "ai/framework/ai_task.h"

namespace engine {
class FILE;
}

#pragma pack(push, 1)
/// The player's lists, kind map and number, stored as they stand.
struct alignas(2) AI_PLAYER_HEADER {
    static constexpr uint16_t root_capacity = 100;
    static constexpr uint16_t new_capacity = 50;
    static constexpr uint16_t active_capacity = 100;
    static constexpr uint16_t finished_capacity = 50;

    int16_t roots[root_capacity];  // task slots of the root tasks
    uint16_t root_count;
    int16_t new_tasks[new_capacity];  // added, not yet dispatched
    uint16_t new_count;
    int16_t active[active_capacity];  // stepped round-robin
    uint16_t active_count;
    uint16_t active_cursor;
    int16_t finished[finished_capacity];  // removed at the next purge
    uint16_t finished_count;
    int16_t kind_map[AI_TASK_KINDS];  // module type that handles each task kind, -1 none
    uint16_t player;
};
#pragma pack(pop)
static_assert(sizeof(AI_PLAYER_HEADER) == 634);

class AI_PLAYER {
public:
    /// An empty player; Init gives it its number and empty lists.
    AI_PLAYER();
    /// Makes the player current, removes its task trees, then its modules.
    virtual ~AI_PLAYER();
    AI_PLAYER(const AI_PLAYER&) = delete;
    AI_PLAYER& operator=(const AI_PLAYER&) = delete;

    /// Stores the number, makes the player current, empties every list and
    /// the kind map, frees every task and module slot.
    void Init(uint8_t player_number);
    /// Publishes this player, its number and its personality block as the
    /// current computer player.
    void MakeCurrent();
    /// One scheduling step at game time t: the modules think when t AND 7
    /// is the player number; new tasks are dispatched; one active task
    /// takes a step.
    void Tick(uint32_t game_time);

    /// Puts the module into the slot of its type (replacing none: a taken
    /// slot keeps its module and the new one is deleted); each task kind it
    /// claims that no module handles yet goes to it.
    void AddModule(AI_MODULE* module);
    /// Empties the module's slot and deletes it.
    void RemoveModule(AI_MODULE* module);
    /// Adds the task under the parent slot (AI_NONE: a root task) with the
    /// requesting module type (AI_NONE: none). It takes the lowest free
    /// slot, goes to the front of its parent's children (or to the root
    /// list), its kind's observer is told, and it waits in the new-task
    /// list. Refused, with nothing changed, when no slot, root-list entry
    /// or new-task entry is free or the parent slot holds no task: the
    /// caller still owns the task then and deletes it.
    bool AddTask(AI_TASK* task, uint16_t parent_slot, uint16_t requester);
    bool AddTask(AI_TASK* task, AI_TASK* parent, uint16_t requester);
    /// AddTask; a refused task is deleted and `task` set to null.
    bool AddTaskOrDelete(AI_TASK*& task, AI_TASK* parent, uint16_t requester);
    /// Removes the task with all its children (first the newest), telling
    /// the observer of each, and deletes them; nothing for a free slot.
    void RemoveTask(uint16_t slot);
    /// Appends the task to the active list and sets task_active.
    void Activate(AI_TASK* task);
    /// Takes it out of the active list when task_active is set.
    void Deactivate(AI_TASK* task);
    /// Appends its slot to the finished list (removed at the next purge).
    void MarkFinished(AI_TASK* task);

    /// Think of every module that wants it, in slot order.
    void ThinkAll();
    /// Hands every new task to the module of its kind (a kind without a
    /// module removes its task).
    void DispatchNewTasks();
    /// The next active task, round-robin, takes a step; then the finished
    /// tasks are removed.
    void StepNextTask();

    /// The task in a slot, null for a free or unknown slot.
    AI_TASK* GetTask(uint16_t slot) const;
    /// The module of a type, null when it has none.
    AI_MODULE* GetModule(uint16_t type) const;
    /// The module that handles a task kind, null when none does.
    AI_MODULE* ModuleForKind(uint16_t kind) const;
    uint8_t PlayerNumber() const { return static_cast<uint8_t>(header_.player); }
    const AI_PLAYER_HEADER& Header() const { return header_; }

    /// Writes the header, the 22 module records and the 300 task records.
    void Save(engine::FILE& stream);
    /// Reads what Save wrote over an Init'ed player of number `expected`.
    /// Every index, count, type and kind is checked, and the task tree must
    /// hang together; a damaged stream throws the file error.
    void Load(engine::FILE& stream);

private:
    using KIND_MAP = int16_t[AI_TASK_KINDS];

    void Dispatch(AI_TASK* task);
    void FreeSlotsAndModules();
    /// Each task kind the module claims that no module handles yet in the
    /// map goes to the module.
    static void EnterClaims(AI_MODULE& module, KIND_MAP& kind_map);
    /// The kind map that adding the player's modules in the order of their
    /// creation makes: the module that handles each kind.
    void HandlersOfKinds(KIND_MAP& handlers) const;
    void CheckLoadedTree(engine::FILE& stream, const KIND_MAP& handlers) const;

    AI_PLAYER_HEADER header_;
    AI_TASK* tasks_[AI_TASK_SLOTS];
    AI_MODULE* modules_[AI_MODULE_TYPES];
};
