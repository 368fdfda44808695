// The base of every computer-player task: its stored links and the calls
// that pass a result or an action to the modules named in them.
#include "ai/framework/ai_task.h"

#include "ai/framework/ai_context.h"
#include "ai/framework/ai_module.h"
#include "ai/framework/ai_player.h"
#include "engine/core/stream_io.h"
#include "world/world_values.h"

namespace {

// AI_NONE is 65535, far above the table, so it needs its own test beside the range.
bool IsSlotLink(uint16_t link)
{
    return link == AI_NONE || link < AI_TASK_SLOTS;
}

bool IsModuleLink(uint16_t link)
{
    return link == AI_NONE || link < AI_MODULE_TYPES;
}

}  // namespace

// Reads the fields in the order Save writes them: nine of 16 bits and one of 32 bits make the 22
// bytes.
void AI_TASK::Load(engine::FILE& stream)
{
    flags = ReadU16(stream);
    kind = ReadU16(stream);
    slot = ReadU16(stream);
    reserved = ReadU16(stream);
    created = ReadU32(stream);
    parent = ReadU16(stream);
    next_sibling = ReadU16(stream);
    first_child = ReadU16(stream);
    requester = ReadU16(stream);
    owner = ReadU16(stream);
    // The slot may not be AI_NONE, unlike the links, since a stored task sits in one. Only ranges
    // are checked here; whether the links fit together is checked once the whole table is loaded.
    if (kind >= AI_TASK_KINDS || slot >= AI_TASK_SLOTS || !IsSlotLink(parent) || !IsSlotLink(next_sibling) ||
        !IsSlotLink(first_child) || !IsModuleLink(requester) || !IsModuleLink(owner))
        ThrowBadData(stream);
}

void AI_TASK::Save(engine::FILE& stream)
{
    WriteU16(stream, flags);
    WriteU16(stream, kind);
    WriteU16(stream, slot);
    WriteU16(stream, reserved);
    WriteU32(stream, created);
    WriteU16(stream, parent);
    WriteU16(stream, next_sibling);
    WriteU16(stream, first_child);
    WriteU16(stream, requester);
    WriteU16(stream, owner);
}

// The slot and links stay AI_NONE until the task is added to a player.
void AI_TASK::InitBase(uint16_t task_kind)
{
    flags = 0;
    kind = task_kind;
    slot = AI_NONE;
    reserved = 0;
    created = GAME_TIME;
    parent = AI_NONE;
    next_sibling = AI_NONE;
    first_child = AI_NONE;
    requester = AI_NONE;
    owner = AI_NONE;
}

void AI_TASK::ReportToRequester(uint16_t result, uint32_t value)
{
    if (requester == AI_NONE)
        return;
    AI_PLAYER& player = CurrentAi();
    AI_MODULE* module = player.GetModule(requester);
    // For a root, parent is AI_NONE, which is no slot, so the module gets null as the parent.
    if (module != nullptr)
        module->OnChildResult(player.GetTask(parent), this, result, value);
}

// Searches the current player's table, so the player that holds this task must be the current one.
// New children go to the front of the chain, so the first match is the newest.
AI_TASK* AI_TASK::FindChild(uint16_t child_kind) const
{
    const AI_PLAYER& player = CurrentAi();
    // The table holds at most that many tasks, so a longer chain is a loop.
    uint16_t link = first_child;
    for (uint16_t steps = 0; link != AI_NONE && steps < AI_TASK_SLOTS; ++steps) {
        AI_TASK* child = player.GetTask(link);
        if (child == nullptr)
            return nullptr;
        if (child->kind == child_kind)
            return child;
        link = child->next_sibling;
    }
    return nullptr;
}

uint16_t AI_TASK::ExecuteByOwner()
{
    AI_MODULE* module = owner == AI_NONE ? nullptr : CurrentAi().GetModule(owner);
    // 0 differs from AI_DONE, so a task without a module never counts as succeeded.
    return module != nullptr ? module->Execute(this) : 0;
}

// The base comes first in the stream, then the 40 bytes kept unread: 62 in all.
void AI_RESERVED_TASK::Load(engine::FILE& stream)
{
    AI_TASK::Load(stream);
    stream.ReadExact(data, sizeof data);
}

void AI_RESERVED_TASK::Save(engine::FILE& stream)
{
    AI_TASK::Save(stream);
    stream.Write(data, sizeof data);
}
