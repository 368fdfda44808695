// Garrisons: the soldiers of a military building by rank, with the cursor
// that spreads the 32-step pass over the garrisons.
#pragma once

#include <cstdint>

#include "world/pools/world_record_pool.h"

#pragma pack(push, 1)
struct GARRISON {
    uint16_t building;   // the military BUILDING; 0xFFFF free
    uint16_t threat;     // 0, 1 or 2
    uint8_t owner;
    uint8_t away;        // requested or out attacking
    uint8_t present;
    uint8_t ranks[5];    // present per rank 0-4 (jobs 22-26)
    uint8_t capacity;    // garrison capacity of the building type

    bool IsUsed() const { return building != 0xFFFF; }
    void Clear() { building = 0xFFFF; }

    static constexpr uint8_t first_rank_job = 22;
    static constexpr uint8_t top_rank_job = 26;

    /// The job (22-26) of the lowest rank present, 255 when nobody is.
    uint8_t WeakestRank() const
    {
        for (uint8_t rank = 0; rank < 5; ++rank) {
            if (ranks[rank] != 0)
                return static_cast<uint8_t>(first_rank_job + rank);
        }
        return 255;
    }
    /// Soldiers are present and all of the top rank: coins are no use.
    bool OnlyTopRank() const { return present != 0 && WeakestRank() == top_rank_job; }
};
#pragma pack(pop)
static_assert(sizeof(GARRISON) == 13);

class GARRISON_POOL final : public WORLD_RECORDPOOL<GARRISON, RECORD_CLASS::garrisons, 100, 4000, 25> {
public:
    /// Where the next 32-step pass goes on; 0 at the start and after a load.
    uint16_t GetCursor() const { return cursor_; }
    void SetCursor(uint16_t index) { cursor_ = index; }

protected:
    void Loaded() override { cursor_ = 0; }

private:
    uint16_t cursor_ = 0;
};
