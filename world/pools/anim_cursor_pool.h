// Animation cursors: the step a running animation program stands on and its
// one return position.
#pragma once

#include <cstdint>

#include "world/pools/world_record_pool.h"

#pragma pack(push, 1)
struct ANIMCURSOR {
    uint16_t current_step;  // 0xFFFF free
    uint16_t return_step;

    bool IsUsed() const { return current_step != 0xFFFF; }
    void Clear() { current_step = 0xFFFF; }
};
#pragma pack(pop)
static_assert(sizeof(ANIMCURSOR) == 4);

class ANIMCURSOR_POOL final : public WORLD_RECORDPOOL<ANIMCURSOR, RECORD_CLASS::anim_cursors, 200, 2000, 50> {
public:
    /// A new cursor standing on step s (the first step run is s + 1), with
    /// no return position yet; 0xFFFF when the pool is full.
    uint16_t Create(uint16_t step);
    /// Frees the cursor the word names and sets the word to 0xFFFF.
    void Free(uint16_t& cursor) { FreeRecord(cursor); }
};
