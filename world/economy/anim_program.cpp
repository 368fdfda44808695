// Animation programs: loading with the checks that keep a cursor from
// looping without end, and the world's step of a cursor.
#include "world/economy/anim_program.h"

#include <cstring>
#include <vector>

#include "engine/core/stream_io.h"
#include "world/figures/screen_positions.h"
#include "world/control/game_control_block.h"
#include "world/map/map_objects.h"
#include "world/pools/anim_cursor_pool.h"
#include "world/hooks/ui_hooks.h"
#include "world/world_ptrs.h"

namespace {

const ANIMPROGRAM* PLAYER_PROGRAMS[CONTROL_PLAYERS] = {};

}  // namespace

ANIMPROGRAM::ANIMPROGRAM(const ANIMSTEP* steps, uint16_t count)
{
    Init();
    if (count == 0)
        return;
    steps_ = new MEMORY(count * static_cast<uint32_t>(sizeof(ANIMSTEP)));
    std::memcpy(steps_->GetPtr(), steps, count * sizeof(ANIMSTEP));
    count_ = count;
}

void ANIMPROGRAM::Done()
{
    DeleteAndClear(steps_);
    Init();
}

void ANIMPROGRAM::Init()
{
    count_ = 0;
    steps_ = nullptr;
}

const ANIMSTEP& ANIMPROGRAM::GetStep(uint16_t index) const
{
    return reinterpret_cast<const ANIMSTEP*>(steps_->GetPtr())[index];
}

// Only calls and returns jump, and a return goes back behind the last call.
// A call whose sub-sequence holds no further call and whose continuation
// shows, ends or calls before it meets a return can therefore only move
// forward between two shown steps, so every step of a cursor ends.
bool ANIMPROGRAM::CallsSound() const
{
    // The first call, return or end at or after each index; and the first
    // step at or after it that is not a tree or sound step.
    std::vector<uint16_t> next_jump(count_ + 1u, count_);
    std::vector<uint16_t> next_active(count_ + 1u, count_);
    for (uint32_t i = count_; i-- > 0;) {
        const uint8_t operation = GetStep(static_cast<uint16_t>(i)).operation;
        const bool jumps = operation == anim_call || operation == anim_return || operation == anim_end;
        next_jump[i] = jumps ? static_cast<uint16_t>(i) : next_jump[i + 1];
        const bool passive = operation == anim_tree_phase || operation == anim_sound;
        next_active[i] = passive ? next_active[i + 1] : static_cast<uint16_t>(i);
    }
    for (uint32_t i = 0; i < count_; ++i) {
        const ANIMSTEP& step = GetStep(static_cast<uint16_t>(i));
        if (step.operation != anim_call)
            continue;
        if (step.parameter >= count_)
            return false;
        const uint16_t sub_end = next_jump[step.parameter];
        if (sub_end < count_ && GetStep(sub_end).operation == anim_call)
            return false;
        const uint16_t after = next_active[i + 1];
        if (after < count_ && GetStep(after).operation == anim_return)
            return false;
    }
    return true;
}

void ANIMPROGRAM::Load(engine::FILE& stream)
{
    Done();
    const uint16_t count = ReadU16(stream);
    if (count == 0)
        return;
    steps_ = new MEMORY(count * static_cast<uint32_t>(sizeof(ANIMSTEP)));
    count_ = count;
    try {
        stream.ReadExact(steps_->GetPtr(), steps_->GetSize());
    } catch (...) {
        Done();
        throw;
    }
    if (!CallsSound()) {
        Done();
        ThrowBadData(stream);
    }
}

void ANIMPROGRAM::Save(engine::FILE& /*stream*/) {}

bool ANIMPROGRAM::Step(uint16_t& cursor, int16_t x, int16_t y) const
{
    ANIMCURSOR_POOL* pool = WORLD_PTRS.anim_cursors;
    if (pool == nullptr || !pool->IsInUse(cursor)) {
        cursor = ANIMCURSOR_POOL::none;
        return false;
    }
    ANIMCURSOR& position = *pool->GetRecord(cursor);
    for (;;) {
        const auto next = static_cast<uint16_t>(position.current_step + 1);
        if (next >= count_)
            break;
        position.current_step = next;
        const ANIMSTEP& step = GetStep(next);
        switch (step.operation) {
        case anim_call:
            position.return_step = next;
            position.current_step = static_cast<uint16_t>(step.parameter - 1);
            break;
        case anim_end:
            pool->Free(cursor);
            return false;
        case anim_return:
            // A return position comes from a call or from a save: one that
            // names no call could send the cursor round for ever.
            if (position.return_step >= count_ || GetStep(position.return_step).operation != anim_call) {
                pool->Free(cursor);
                return false;
            }
            position.current_step = position.return_step;
            break;
        case anim_tree_phase:
            SetTreeFallPhase(x, y, step.parameter - 1);
            break;
        case anim_sound:
            if (IsNodeVisible(x, y))
                WORLD_UI.play_sound_effect(step.parameter);
            break;
        default:
            return true;
        }
    }
    pool->Free(cursor);
    return false;
}

STORABLE* ANIMPROGRAM::Create(engine::FILE& stream)
{
    return CreateAndLoad<ANIMPROGRAM>(stream);
}

void RegisterAnimProgramClass()
{
    static CLASS_RECORD record;
    RegisterClass(record, class_id_animprogram, &ANIMPROGRAM::Create);
}

void SetPlayerAnimProgram(uint8_t player, const ANIMPROGRAM* program)
{
    if (player < CONTROL_PLAYERS)
        PLAYER_PROGRAMS[player] = program;
}

const ANIMPROGRAM* GetPlayerAnimProgram(uint8_t player)
{
    return player < CONTROL_PLAYERS ? PLAYER_PROGRAMS[player] : nullptr;
}
