// The computer player's scheduler: modules in slots by type, tasks in a
// table of 300 slots linked into trees, and the lists that carry a task
// from being added through being dispatched and stepped to its removal.
#include "ai/framework/ai_player.h"

#include "ai/framework/ai_context.h"
#include "ai/framework/ai_slot_list.h"
#include "ai/personality/ai_personality.h"
#include "world/control/game_control_block.h"

namespace list = ai_slot_list;

namespace {

// Marks a kind without a module in the kind map. As a 16-bit word it reads 0xFFFF.
constexpr int16_t NO_MODULE = -1;

}  // namespace

// The pointers are nulled first because FreeSlotsAndModules deletes whatever they hold. The player
// counts as number 0 until Init gives it its own, and it is not made current here.
AI_PLAYER::AI_PLAYER()
{
    for (AI_TASK*& task : tasks_)
        task = nullptr;
    for (AI_MODULE*& module : modules_)
        module = nullptr;
    header_.player = 0;
    FreeSlotsAndModules();
}

// Removes the trees root by root through RemoveTask while the modules still exist, so that
// observers hear of each task going. FreeSlotsAndModules on its own would delete the tasks without
// telling them.
AI_PLAYER::~AI_PLAYER()
{
    MakeCurrent();
    while (header_.root_count != 0) {
        const int16_t root = header_.roots[0];
        if (GetTask(static_cast<uint16_t>(root)) != nullptr)
            RemoveTask(static_cast<uint16_t>(root));
        else
            list::Remove(header_.roots, AI_PLAYER_HEADER::root_capacity, header_.root_count, root);
    }
    FreeSlotsAndModules();
    if (CURRENT_AI_PLAYER == this)
        CURRENT_AI_PLAYER = nullptr;
}

// Deletes tasks and modules directly, with no unlinking and no word to observers, then resets the
// lists, cursor and kind map so that nothing names a freed slot. Needs each pointer to be null or
// owned.
void AI_PLAYER::FreeSlotsAndModules()
{
    for (AI_TASK*& task : tasks_) {
        delete task;
        task = nullptr;
    }
    for (AI_MODULE*& module : modules_) {
        delete module;
        module = nullptr;
    }
    list::Clear(header_.roots, AI_PLAYER_HEADER::root_capacity, header_.root_count);
    list::Clear(header_.new_tasks, AI_PLAYER_HEADER::new_capacity, header_.new_count);
    list::Clear(header_.active, AI_PLAYER_HEADER::active_capacity, header_.active_count);
    list::Clear(header_.finished, AI_PLAYER_HEADER::finished_capacity, header_.finished_count);
    header_.active_cursor = 0;
    for (int16_t& entry : header_.kind_map)
        entry = NO_MODULE;
}

// Throws away all tasks and modules, so it belongs before AddModule or a load, not after.
void AI_PLAYER::Init(uint8_t player_number)
{
    FreeSlotsAndModules();
    header_.player = player_number;
    MakeCurrent();
}

// Called again after each call into a module, since the module may have made another player
// current.
void AI_PLAYER::MakeCurrent()
{
    CURRENT_AI_PLAYER = this;
    CURRENT_AI_NUMBER = PlayerNumber();
    // A number outside the slot table falls back to slot 0 for the personality alone;
    // CURRENT_AI_NUMBER keeps the real number.
    const uint8_t slot = PlayerNumber() < CONTROL_PLAYERS ? PlayerNumber() : 0;
    CURRENT_PERSONALITY = &PersonalityBlock(GAME_CONTROL.slots[slot].personality);
}

// Thinking comes first, so that tasks created by it are dispatched in the same tick and, once
// activated, can be stepped in it. The manager calls this when time mod 10 is the player's number;
// with the mod 8 test here a think falls on every 40th step, for player 2 at 2, 42 and 82.
void AI_PLAYER::Tick(uint32_t game_time)
{
    MakeCurrent();
    if ((game_time & 7) == PlayerNumber())
        ThinkAll();
    DispatchNewTasks();
    StepNextTask();
}

// Takes ownership in every case. A module whose type is out of range or already present is
// deleted, so the caller must not use its pointer afterwards.
void AI_PLAYER::AddModule(AI_MODULE* module)
{
    MakeCurrent();
    if (module == nullptr)
        return;
    if (module->type >= AI_MODULE_TYPES || modules_[module->type] != nullptr) {
        delete module;
        return;
    }
    modules_[module->type] = module;
    EnterClaims(*module, header_.kind_map);
}

// The first claim of a kind stands and later ones are ignored, which makes the order of AddModule
// calls matter. Kinds outside the map are skipped, and the loop stops at the buffer's size even if
// the module reports a larger number.
void AI_PLAYER::EnterClaims(AI_MODULE& module, KIND_MAP& kind_map)
{
    uint16_t kinds[AI_MODULE::max_claims];
    const int claimed = module.ClaimTaskKinds(kinds);
    for (int i = 0; i < claimed && i < AI_MODULE::max_claims; ++i) {
        if (kinds[i] < AI_TASK_KINDS && kind_map[kinds[i]] == NO_MODULE)
            kind_map[kinds[i]] = static_cast<int16_t>(module.type);
    }
}

// The kind map keeps the removed type, but ModuleForKind then finds an empty slot and answers
// null, so new tasks of its kinds are removed at dispatch.
void AI_PLAYER::RemoveModule(AI_MODULE* module)
{
    MakeCurrent();
    if (module == nullptr || module->type >= AI_MODULE_TYPES || modules_[module->type] != module)
        return;
    modules_[module->type] = nullptr;
    delete module;
}

// Uses the lowest free slot. On false the caller still owns the task; on true the player does, and
// the task waits in the new list until DispatchNewTasks.
bool AI_PLAYER::AddTask(AI_TASK* task, uint16_t parent_slot, uint16_t requester)
{
    MakeCurrent();
    if (task == nullptr)
        return false;
    uint16_t slot = 0;
    while (slot < AI_TASK_SLOTS && tasks_[slot] != nullptr)
        ++slot;
    // Every check first: a task that is refused leaves no trace, and its
    // creator, which still owns it, can treat it as failed.
    if (slot == AI_TASK_SLOTS || header_.new_count >= AI_PLAYER_HEADER::new_capacity)
        return false;
    AI_TASK* parent = nullptr;
    if (parent_slot == AI_NONE) {
        if (header_.root_count >= AI_PLAYER_HEADER::root_capacity)
            return false;
    } else {
        parent = GetTask(parent_slot);
        if (parent == nullptr)
            return false;
    }
    tasks_[slot] = task;
    task->slot = slot;
    if (parent == nullptr) {
        list::Append(header_.roots, AI_PLAYER_HEADER::root_capacity, header_.root_count, static_cast<int16_t>(slot));
    } else {
        // Children go in at the front, so the newest comes first: after adding slots 1 and 2 under
        // slot 0, the chain runs 2, then 1.
        task->next_sibling = parent->first_child;
        parent->first_child = slot;
    }
    task->parent = parent_slot;
    task->requester = requester;
    task->flags = 0;
    AI_MODULE* module = ModuleForKind(task->kind);
    if (module != nullptr && module->IsObserver())
        module->OnTaskChanged(true, task);
    list::Append(header_.new_tasks, AI_PLAYER_HEADER::new_capacity, header_.new_count, static_cast<int16_t>(slot));
    return true;
}

bool AI_PLAYER::AddTask(AI_TASK* task, AI_TASK* parent, uint16_t requester)
{
    return AddTask(task, parent != nullptr ? parent->slot : AI_NONE, requester);
}

// For callers with no use for a refused task: it is deleted and their pointer set to null, so it
// cannot dangle.
bool AI_PLAYER::AddTaskOrDelete(AI_TASK*& task, AI_TASK* parent, uint16_t requester)
{
    if (AddTask(task, parent, requester))
        return true;
    delete task;
    task = nullptr;
    return false;
}

// Removes a task with its whole subtree: it is unlinked from its parent or the root list, its
// children go by recursion, then an observer is told while the task can still be read, and the
// lists and slot are cleared last.
void AI_PLAYER::RemoveTask(uint16_t slot)
{
    MakeCurrent();
    AI_TASK* task = GetTask(slot);
    if (task == nullptr)
        return;
    if (task->parent == AI_NONE) {
        list::Remove(header_.roots, AI_PLAYER_HEADER::root_capacity, header_.root_count, static_cast<int16_t>(slot));
    } else if (AI_TASK* parent = GetTask(task->parent); parent != nullptr) {
        if (parent->first_child == slot) {
            parent->first_child = task->next_sibling;
        } else {
            AI_TASK* sibling = GetTask(parent->first_child);
            // The step limit ends the search even if the sibling links form a ring.
            for (uint16_t steps = 0; sibling != nullptr && steps < AI_TASK_SLOTS; ++steps) {
                if (sibling->next_sibling == slot) {
                    sibling->next_sibling = task->next_sibling;
                    break;
                }
                sibling = GetTask(sibling->next_sibling);
            }
        }
    }
    while (task->first_child != AI_NONE) {
        const uint16_t child = task->first_child;
        // A child is removed only if it names this task as its parent. Otherwise the recursion
        // would not move first_child on, and the loop would never end.
        if (GetTask(child) == nullptr || GetTask(child)->parent != slot) {
            task->first_child = AI_NONE;
            break;
        }
        RemoveTask(child);
    }
    AI_MODULE* module = ModuleForKind(task->kind);
    if (module != nullptr && module->IsObserver())
        module->OnTaskChanged(false, task);
    // Every entry goes, so no list can name the slot once it is free.
    const auto entry = static_cast<int16_t>(slot);
    while (list::Remove(header_.new_tasks, AI_PLAYER_HEADER::new_capacity, header_.new_count, entry)) {
    }
    while (list::Remove(header_.active, AI_PLAYER_HEADER::active_capacity, header_.active_count, entry)) {
    }
    task->flags = static_cast<uint16_t>(task->flags & ~task_active);
    tasks_[slot] = nullptr;
    delete task;
    MakeCurrent();
}

// The flag is set only when the list had room, so it tells whether the task is really listed. The
// task needs its slot from AddTask first.
void AI_PLAYER::Activate(AI_TASK* task)
{
    if (list::Append(header_.active, AI_PLAYER_HEADER::active_capacity, header_.active_count,
                     static_cast<int16_t>(task->slot)))
        task->flags |= task_active;
}

void AI_PLAYER::Deactivate(AI_TASK* task)
{
    if ((task->flags & task_active) == 0)
        return;
    list::Remove(header_.active, AI_PLAYER_HEADER::active_capacity, header_.active_count,
                 static_cast<int16_t>(task->slot));
    task->flags = static_cast<uint16_t>(task->flags & ~task_active);
}

// Only notes the task; StepNextTask deletes it after the module has returned. A module can
// therefore finish the very task it is stepping without losing it under its feet.
void AI_PLAYER::MarkFinished(AI_TASK* task)
{
    list::Append(header_.finished, AI_PLAYER_HEADER::finished_capacity, header_.finished_count,
                 static_cast<int16_t>(task->slot));
}

void AI_PLAYER::ThinkAll()
{
    MakeCurrent();
    // Goes by type number and not by the order of creation, so module 13 thinks before 14.
    for (AI_MODULE* module : modules_) {
        if (module != nullptr && module->WantsThink()) {
            module->Think();
            MakeCurrent();
        }
    }
}

void AI_PLAYER::DispatchNewTasks()
{
    MakeCurrent();
    // Runs until the list is empty, so tasks that a module adds while taking one are dispatched in
    // the same pass.
    while (header_.new_count != 0) {
        // The entry goes before its task is handed on, so that whatever the
        // module does to the list meanwhile the loop takes the next one.
        const int16_t slot = header_.new_tasks[0];
        list::Remove(header_.new_tasks, AI_PLAYER_HEADER::new_capacity, header_.new_count, slot);
        if (AI_TASK* task = GetTask(static_cast<uint16_t>(slot)); task != nullptr)
            Dispatch(task);
        MakeCurrent();
    }
}

// A task whose kind has no module is removed with its children. The flag is set before TakeTask
// because the module may remove the task, which must not be touched after that.
void AI_PLAYER::Dispatch(AI_TASK* task)
{
    AI_MODULE* module = ModuleForKind(task->kind);
    if (module == nullptr) {
        RemoveTask(task->slot);
        return;
    }
    task->flags |= task_dispatched;
    if (!module->IsObserver())
        module->TakeTask(task);
}

// Steps one task per tick, in turn. With tasks 4, 7 and 9 active the cursor goes 0, 1, 2; at 3 it
// meets a free entry, returns to 0 and task 4 is next again.
void AI_PLAYER::StepNextTask()
{
    MakeCurrent();
    if (header_.active_cursor >= AI_PLAYER_HEADER::active_capacity || header_.active[header_.active_cursor] < 0)
        header_.active_cursor = 0;
    const int16_t slot = header_.active[header_.active_cursor];
    if (slot < 0)
        return;
    ++header_.active_cursor;
    AI_TASK* task = GetTask(static_cast<uint16_t>(slot));
    AI_MODULE* module = task != nullptr ? ModuleForKind(task->kind) : nullptr;
    if (module == nullptr)
        return;
    if (!module->IsObserver())
        module->StepTask(task);
    MakeCurrent();
    while (header_.finished_count != 0) {
        const int16_t finished = header_.finished[0];
        // The entry is taken out first, so the loop moves on even when the task has already gone
        // and RemoveTask does nothing.
        list::Remove(header_.finished, AI_PLAYER_HEADER::finished_capacity, header_.finished_count, finished);
        RemoveTask(static_cast<uint16_t>(finished));
    }
}

// The range test also covers free list entries: -1 cast to uint16_t is 65535, which yields null.
AI_TASK* AI_PLAYER::GetTask(uint16_t slot) const
{
    return slot < AI_TASK_SLOTS ? tasks_[slot] : nullptr;
}

AI_MODULE* AI_PLAYER::GetModule(uint16_t type) const
{
    return type < AI_MODULE_TYPES ? modules_[type] : nullptr;
}

// Null has three causes: a kind out of range, a kind nobody claimed, or a mapped type whose module
// slot is empty.
AI_MODULE* AI_PLAYER::ModuleForKind(uint16_t kind) const
{
    if (kind >= AI_TASK_KINDS || header_.kind_map[kind] == NO_MODULE)
        return nullptr;
    return GetModule(static_cast<uint16_t>(header_.kind_map[kind]));
}
