// A computer player in the "COMPY" file: its header as it stands, then its
// module slots and its task slots, each with a present word. The reader
// trusts nothing: every list entry, link, type and kind must fit the tables,
// and the task tree must hang together, before the player may run.
#include <cstring>
#include <vector>

#include "ai/framework/ai_factory.h"
#include "ai/framework/ai_player.h"
#include "ai/framework/ai_slot_list.h"
#include "engine/core/stream_io.h"

namespace {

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
        for (const int16_t type : header.kind_map)
            sound = sound && type >= -1 && type < static_cast<int16_t>(AI_MODULE_TYPES);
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
        CheckLoadedTree(stream);
    } catch (...) {
        // The tree is not known to be sound, so nothing walks it: every
        // slot is simply emptied.
        FreeSlotsAndModules();
        throw;
    }
}

void AI_PLAYER::CheckLoadedTree(engine::FILE& stream) const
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
