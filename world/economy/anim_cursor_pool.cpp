// Animation cursors: a new cursor stands before the first step it runs.
#include "world/pools/anim_cursor_pool.h"

uint16_t ANIMCURSOR_POOL::Create(uint16_t step)
{
    if (step == none)
        return none;
    const uint16_t index = CreateRecord();
    if (index != none)
        *GetRecord(index) = ANIMCURSOR{step, none};
    return index;
}
