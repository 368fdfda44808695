// Garrisons: the soldiers of a military building by rank, and the 32-step
// pass spread over them.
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
    /// The job (26-22) of the highest rank present, 255 when nobody is.
    uint8_t StrongestRank() const
    {
        for (int rank = 4; rank >= 0; --rank) {
            if (ranks[rank] != 0)
                return static_cast<uint8_t>(first_rank_job + rank);
        }
        return 255;
    }
    /// Owner 0-7, threat 0-2, and the ranks add up to the soldiers present.
    bool CountsSound() const
    {
        int sum = 0;
        for (const uint8_t rank : ranks)
            sum += rank;
        return owner <= 7 && threat <= 2 && sum == present;
    }
    /// Soldiers are present and all of the top rank: coins are no use.
    bool OnlyTopRank() const { return present != 0 && WeakestRank() == top_rank_job; }
};
#pragma pack(pop)
static_assert(sizeof(GARRISON) == 13);

class GARRISON_POOL;
class THREAT_SOURCES;

/// The world steps from one pass over garrisons to the next.
inline constexpr uint32_t GARRISON_PASS_PERIOD = 32;

/// With a coin in the building's input, every rank 3 down to 0 that has
/// soldiers moves one of them up a rank, for one coin in all.
void PromoteSoldiers(GARRISON& garrison);
/// How many soldiers the player can send against the target building from
/// its garrisons nearby: 0 when the target lies deeper inside its owner's
/// land than its territory reaches; at most 255.
uint8_t CountAvailableAttackers(const GARRISON_POOL& pool, uint16_t target, uint8_t player);

class GARRISON_POOL final : public WORLD_RECORDPOOL<GARRISON, RECORD_CLASS::garrisons, 100, 4000, 25> {
public:
    /// A garrison of the military building, empty, owned by its flag's
    /// owner, as large as its type holds; 0xFFFF when none is made.
    uint16_t Create(uint16_t building);
    /// Frees the record; the caller's word becomes 0xFFFF.
    void Free(uint16_t& index) { FreeRecord(index); }
    /// Soldiers present of the job (22-26); 0 for any other job.
    uint8_t GetSoldiers(uint16_t index, uint8_t job) const;
    /// One more soldier of the job is present (one fewer away).
    void AddSoldier(uint16_t index, uint8_t job);
    /// One soldier of the job is no longer present.
    void RemoveSoldier(uint16_t index, uint8_t job);
    /// One more soldier away, asked for at the building's flag: the
    /// weakest rank when the owner likes weak soldiers, else the strongest.
    void RequestSoldier(uint16_t index);
    /// Keeps the garrison at the strength its owner wants at its threat:
    /// surplus soldiers go to a store, missing ones are asked for. The last
    /// soldier always stays.
    void Upkeep(uint16_t index);
    /// The 32-step pass over the up to 40 garrisons from PassStart of
    /// GAME_TIME: promotion when the building's counter is due, then the
    /// upkeep.
    void Tick32();
    /// The first index the pass at the game time looks at: the table from
    /// index 0 to its highest used index, 40 garrisons a pass, then from 0
    /// again. The game time alone names it, so that a loaded game looks at
    /// the garrisons the saved one would have looked at.
    static uint16_t PassStart(uint32_t game_time, uint16_t highest);
    /// Sends up to `count` of the player's soldiers from the nearest
    /// garrisons against the target building and ends the alliance with
    /// its owner; the number sent.
    uint8_t LaunchAttack(uint16_t target, uint8_t count, uint8_t player, bool strongest_first);

private:
    /// The threat level from the nearest enemy garrison or headquarters in
    /// the same region: 0 none within 23, 1 within 18 to 23, 2 closer. The
    /// map cursor ends where looking up each enemy's node in turn leaves it.
    void ComputeThreat(uint16_t index, const THREAT_SOURCES& sources);
    /// Upkeep against enemies gathered beforehand.
    void Upkeep(uint16_t index, const THREAT_SOURCES& sources);
};
