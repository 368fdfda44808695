// For the long game of computer players: what each player holds at a step
// (land, finished buildings, soldiers, the stocks an army is made from, open
// sites, old tasks), and what it made and how often it attacked since the
// census began.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class WORLD;

namespace census_wares {
inline constexpr uint8_t stone = 2;
inline constexpr uint8_t coal = 11;
inline constexpr uint8_t iron = 14;
inline constexpr uint8_t gold = 15;
}  // namespace census_wares

inline constexpr int CENSUS_TYPES = 32;
inline constexpr int CENSUS_RANKS = 5;
/** A task this old counts as old in the table. */
inline constexpr uint32_t OLD_TASK_STEPS = 20000;
/** A task this old, unless it waits for its building's construction, is
 *  one that will never end. */
inline constexpr uint32_t STALE_TASK_STEPS = 50000;

struct PLAYER_CENSUS {
    bool headquarters = false;
    uint32_t land = 0;
    uint16_t buildings[CENSUS_TYPES] = {};  // finished, by type
    uint16_t soldiers[CENSUS_RANKS] = {};
    uint16_t stone = 0;
    uint16_t coal = 0;
    uint16_t iron = 0;
    uint16_t gold = 0;
    uint16_t sites = 0;
    // Since the census began.
    uint32_t attacks = 0;
    uint32_t attackers = 0;
    uint32_t coal_made = 0;
    uint32_t iron_made = 0;
    // Tasks older than OLD_TASK_STEPS, and older than STALE_TASK_STEPS
    // without a building of theirs under construction.
    uint16_t old_tasks = 0;
    uint16_t stale_tasks = 0;
    uint32_t oldest_task = 0;  // age in steps
    // Own mountain nodes that hold coal and iron ore.
    bool coal_deposit = false;
    bool iron_deposit = false;

    uint32_t Soldiers() const;
};

struct CENSUS_ROW {
    uint32_t step = 0;
    std::vector<PLAYER_CENSUS> players;
};

/** Counts what the game's attacks and production since it was made: the
 *  computer players' tick is watched for soldiers sent, and each step for
 *  coal and iron made. One at a time. */
class CENSUS {
public:
    explicit CENSUS(uint8_t players);
    ~CENSUS();
    CENSUS(const CENSUS&) = delete;
    CENSUS& operator=(const CENSUS&) = delete;

    /** Runs world steps one at a time, counting what is made. */
    void Run(WORLD& world, uint32_t steps);
    /** What every player holds now. */
    CENSUS_ROW Take(const WORLD& world, uint32_t step) const;

private:
    uint8_t players_;
    std::vector<uint16_t> last_made_;  // the player's made-since-sample counters at the last step
    std::vector<uint32_t> made_;       // coal then iron per player
};

/** One line per player of the row, after a heading line. */
std::string FormatCensus(const CENSUS_ROW& row);
