// A computer player in the "COMPY" file: its header as it stands, then its
// module slots and its task slots, each with a present word. The reader
// trusts nothing: every list entry, link, type and kind must fit the tables,
// and the task tree must hang together, before the player may run.
#include <algorithm>
#include <cstring>
#include <iterator>
#include <vector>

#include "ai/framework/ai_factory.h"
#include "ai/framework/ai_player.h"
#include "ai/framework/ai_slot_list.h"
#include "engine/core/stream_io.h"

namespace {

constexpr int16_t NO_MODULE = -1;
constexpr uint16_t ABSENT = 0;
constexpr uint16_t PRESENT = 1;

uint16_t ReadPresence(engine::FILE& stream)
{
    const uint16_t present = ReadU16(stream);
    if (present != ABSENT && present != PRESENT)
        ThrowBadData(stream);
    return present;
}

}  // namespace

void AI_PLAYER::Save(engine::FILE& stream)
{
    MakeCurrent();
    stream.Write(&header_, sizeof header_);
    for (AI_MODULE* module : modules_) {
        WriteU16(stream, module != nullptr ? PRESENT : ABSENT);
        if (module == nullptr)
            continue;
        WriteU16(stream, module->type);
        module->Save(stream);
    }
    for (AI_TASK* task : tasks_) {
        WriteU16(stream, task != nullptr ? PRESENT : ABSENT);
        if (task == nullptr)
            continue;
        WriteU16(stream, task->kind);
        task->Save(stream);
    }
}

void AI_PLAYER::Load(engine::FILE& stream)
{
    const uint8_t number = PlayerNumber();
    FreeSlotsAndModules();
    MakeCurrent();
    try {
        AI_PLAYER_HEADER header;
        stream.ReadExact(&header, sizeof header);
        namespace list = ai_slot_list;
        constexpr auto slots = static_cast<int16_t>(AI_TASK_SLOTS);
        bool sound = header.player == number &&
                     list::IsSound(header.roots, AI_PLAYER_HEADER::root_capacity, header.root_count, slots) &&
                     list::IsSound(header.new_tasks, AI_PLAYER_HEADER::new_capacity, header.new_count, slots) &&
                     list::IsSound(header.active, AI_PLAYER_HEADER::active_capacity, header.active_count, slots) &&
                     list::IsSound(header.finished, AI_PLAYER_HEADER::finished_capacity, header.finished_count,
                                   slots) &&
                     header.active_cursor <= AI_PLAYER_HEADER::active_capacity;
        if (!sound)
            ThrowBadData(stream);
        header_ = header;
        for (uint16_t type = 0; type < AI_MODULE_TYPES; ++type) {
            if (ReadPresence(stream) == ABSENT)
                continue;
            // A module always sits in the slot of its own type.
            if (ReadU16(stream) != type)
                ThrowBadData(stream);
            modules_[type] = CreateAiModule(type);
            if (modules_[type] == nullptr)
                ThrowBadData(stream);
            modules_[type]->Load(stream);
            MakeCurrent();
        }
        // A kind handed to a module that does not handle it would be taken,
        // stepped and executed as a task of another kind.
        KIND_MAP handlers;
        HandlersOfKinds(handlers);
        for (uint16_t kind = 0; kind < AI_TASK_KINDS; ++kind) {
            if (header_.kind_map[kind] != NO_MODULE && header_.kind_map[kind] != handlers[kind])
                ThrowBadData(stream);
        }
        for (uint16_t slot = 0; slot < AI_TASK_SLOTS; ++slot) {
            if (ReadPresence(stream) == ABSENT)
                continue;
            const uint16_t kind = ReadU16(stream);
            tasks_[slot] = CreateAiTask(kind);
            if (tasks_[slot] == nullptr)
                ThrowBadData(stream);
            tasks_[slot]->Load(stream);
            if (tasks_[slot]->kind != kind || tasks_[slot]->slot != slot)
                ThrowBadData(stream);
            MakeCurrent();
        }
        CheckLoadedTree(stream, handlers);
    } catch (...) {
        // The tree is not known to be sound, so nothing walks it: every
        // slot is simply emptied.
        FreeSlotsAndModules();
        throw;
    }
}

void AI_PLAYER::HandlersOfKinds(KIND_MAP& handlers) const
{
    std::fill(std::begin(handlers), std::end(handlers), NO_MODULE);
    for (const uint16_t type : AI_MODULE_CREATION_ORDER) {
        if (modules_[type] != nullptr)
            EnterClaims(*modules_[type], handlers);
    }
}

void AI_PLAYER::CheckLoadedTree(engine::FILE& stream, const KIND_MAP& handlers) const
{
    const auto occupied = [&](int16_t slot) { return slot >= 0 && tasks_[slot] != nullptr; };
    for (uint16_t i = 0; i < header_.root_count; ++i) {
        if (!occupied(header_.roots[i]) || tasks_[header_.roots[i]]->parent != AI_NONE)
            ThrowBadData(stream);
    }
    for (uint16_t i = 0; i < header_.new_count; ++i) {
        if (!occupied(header_.new_tasks[i]))
            ThrowBadData(stream);
    }
    for (uint16_t i = 0; i < header_.active_count; ++i) {
        if (!occupied(header_.active[i]))
            ThrowBadData(stream);
    }
    // Each task must be named exactly once: by the root list when it has no
    // parent, else in its parent's child chain; so chains end, and no task
    // hangs under two parents.
    std::vector<uint8_t> named(AI_TASK_SLOTS, 0);
    for (uint16_t i = 0; i < header_.root_count; ++i)
        ++named[header_.roots[i]];
    for (uint16_t slot = 0; slot < AI_TASK_SLOTS; ++slot) {
        const AI_TASK* task = tasks_[slot];
        if (task == nullptr)
            continue;
        for (uint16_t child = task->first_child; child != AI_NONE; child = tasks_[child]->next_sibling) {
            if (tasks_[child] == nullptr || tasks_[child]->parent != slot || named[child] != 0)
                ThrowBadData(stream);
            named[child] = 1;
        }
    }
    for (uint16_t slot = 0; slot < AI_TASK_SLOTS; ++slot) {
        if (tasks_[slot] == nullptr)
            continue;
        if (named[slot] != 1)
            ThrowBadData(stream);
        // The module that owns a task executes it, and the one that asked
        // for it hears its result with its parent: each must be the module
        // that handles the kind it takes the task, or its parent, to be.
        const AI_TASK& task = *tasks_[slot];
        const auto handler = [&](uint16_t kind) { return static_cast<uint16_t>(handlers[kind]); };
        if (task.owner != AI_NONE && task.owner != handler(task.kind))
            ThrowBadData(stream);
        if (task.requester != AI_NONE &&
            (task.parent == AI_NONE || task.requester != handler(tasks_[task.parent]->kind)))
            ThrowBadData(stream);
        // Following the parents must reach a root: a loop of parents would
        // never be removed and would recurse without end when it is.
        uint16_t ancestor = tasks_[slot]->parent;
        for (uint16_t steps = 0; ancestor != AI_NONE; ++steps) {
            if (steps == AI_TASK_SLOTS)
                ThrowBadData(stream);
            ancestor = tasks_[ancestor]->parent;
        }
    }
}
