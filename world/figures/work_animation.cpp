// Animation cursors for the figures, over the world's cursor pool.
#include "world/figures/work_animation.h"

#include "world/economy/anim_program.h"
#include "world/pools/anim_cursor_pool.h"
#include "world/world_ptrs.h"

bool StepWorkAnimation(uint16_t& cursor, uint8_t player, uint16_t x, uint16_t y)
{
    // A player without programs shows nothing: the animation ends at once.
    const ANIMPROGRAM* program = GetPlayerAnimProgram(player);
    if (program != nullptr)
        return program->Step(cursor, static_cast<int16_t>(x), static_cast<int16_t>(y));
    if (WORLD_PTRS.anim_cursors != nullptr)
        WORLD_PTRS.anim_cursors->Free(cursor);
    cursor = ANIMCURSOR_POOL::none;
    return false;
}

uint16_t StartAnimation(uint16_t program)
{
    return WORLD_PTRS.anim_cursors != nullptr ? WORLD_PTRS.anim_cursors->Create(program) : ANIMCURSOR_POOL::none;
}
