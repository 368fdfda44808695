// The player counters and the statistics history.
#include "world/players/player_stats.h"

#include <cstring>

#include "world/economy/job_table.h"
#include "world/control/game_control_block.h"
#include "world/players/player_stats_table.h"

// Keeps the per-player counters in eight packed blocks and condenses them into a history at four
// time scales. Calls reach a block through Block, so for a player number above 7 a change does
// nothing and a query answers 0. Additions raise a per-kind count and its total together, and
// subtractions pass through Takeable so that neither drops below 0. ShiftStatistics makes room in
// the history and has TakeStatisticsSample fill the newest place: scale 0 drains the production
// counters, and each coarser scale adds up samples of the next finer one. InitPlayerStats has to
// run before the parameters hold their defaults.
PLAYER_STATS PLAYER_STATISTICS[STATS_PLAYERS];

namespace {

constexpr uint16_t max_u16 = 0xFFFF;

// The block of a player 0 .. 7, null for any other number.
PLAYER_STATS* Block(uint8_t p)
{
    return p < STATS_PLAYERS ? &PLAYER_STATISTICS[p] : nullptr;
}

// What can be taken of `n` from a counter holding `count`. The counters sit
// in a packed block, so they are read and written by value, never bound to
// references.
uint16_t Takeable(uint16_t count, uint16_t n)
{
    // With 3 in stock and 5 asked for this gives 3, so the caller's subtraction cannot wrap around
    // below 0.
    return n < count ? n : count;
}

// The sum arrives in 32 bits so that it can pass 65535 before it is cut: 40000 + 25536 = 65536
// becomes 65535 and not 0.
uint16_t Capped(uint32_t sum)
{
    return sum > max_u16 ? max_u16 : static_cast<uint16_t>(sum);
}

// Jobs 22 .. 26 are ranks 0 .. 4, each weighing its rank + 1. Three soldiers of job 22 and two of
// job 26 give 3 x 1 + 2 x 5 = 13.
uint32_t SoldierStrength(const PLAYER_STATS& stats)
{
    uint32_t strength = 0;
    for (int rank = 0; rank < SOLDIER_RANKS; ++rank)
        strength += static_cast<uint32_t>(rank + 1) * stats.figures[FIRST_SOLDIER_JOB + rank];
    return strength;
}

// Each listed type with a finished building weighs the same, however many buildings it has. Types
// at 50 and 81 percent average to 131 / 2 = 65, rounded down.
uint32_t AverageProductivity(const PLAYER_STATS& stats)
{
    uint32_t sum = 0;
    uint32_t types = 0;
    for (uint8_t type : PRODUCTIVITY_TYPES) {
        if (stats.buildings[type] == 0)
            continue;
        sum += stats.productivity[type];
        ++types;
    }
    // A player without a building of the listed types gets 0; the test also keeps the division
    // from dividing by zero.
    return types == 0 ? 0 : sum / types;
}

}  // namespace

void InitPlayerStats()
{
    std::memset(PLAYER_STATISTICS, 0, sizeof PLAYER_STATISTICS);
    // The parameters come after the memset, which would wipe them; the history is cleared along
    // with the counters.
    for (uint8_t p = 0; p < STATS_PLAYERS; ++p)
        ResetPlayerParameters(p);
}

void ResetPlayerParameters(uint8_t p)
{
    if (PLAYER_STATS* stats = Block(p))
        std::memcpy(stats->parameters, DEFAULT_PLAYER_PARAMETERS, sizeof stats->parameters);
}

void SavePlayerStats(engine::FILE& stream)
{
    // All eight blocks go out in one write of 8 x 10053 bytes, so a change to the fields of
    // PLAYER_STATS changes the stream as well.
    stream.Write(PLAYER_STATISTICS, sizeof PLAYER_STATISTICS);
}

void LoadPlayerStats(engine::FILE& stream)
{
    stream.ReadExact(PLAYER_STATISTICS, sizeof PLAYER_STATISTICS);
}

// Every ware added here also counts as produced, both for the next scale 0 sample and, for ware
// 15, in a running total.
void AddPlayerWares(uint8_t p, uint8_t ware, uint16_t n)
{
    PLAYER_STATS* stats = Block(p);
    if (stats == nullptr || ware >= STATS_WARE_KINDS)
        return;
    // The counters are 16 bits wide and wrap at 65536; only the history samples are capped.
    stats->wares[ware] = static_cast<uint16_t>(stats->wares[ware] + n);
    stats->wares_total = static_cast<uint16_t>(stats->wares_total + n);
    stats->produced_since_sample[ware] = static_cast<uint16_t>(stats->produced_since_sample[ware] + n);
    // This total is 32 bits wide and sampling does not reset it, unlike produced_since_sample.
    if (ware == COUNTED_WARE_15)
        stats->ware_15_produced_total += n;
}

void SubPlayerWares(uint8_t p, uint8_t ware, uint16_t n)
{
    PLAYER_STATS* stats = Block(p);
    if (stats == nullptr || ware >= STATS_WARE_KINDS)
        return;
    // The total falls by what the kind really had, not by what was asked. The production counters
    // stay as they are, since using up a ware does not undo its making.
    const uint16_t taken = Takeable(stats->wares[ware], n);
    stats->wares[ware] = static_cast<uint16_t>(stats->wares[ware] - taken);
    stats->wares_total = static_cast<uint16_t>(stats->wares_total - Takeable(stats->wares_total, taken));
}

uint16_t GetPlayerWareCount(uint8_t p, uint8_t ware)
{
    const PLAYER_STATS* stats = Block(p);
    return stats == nullptr || ware >= STATS_WARE_KINDS ? 0 : stats->wares[ware];
}

uint16_t GetPlayerWareTotal(uint8_t p)
{
    const PLAYER_STATS* stats = Block(p);
    return stats == nullptr ? 0 : stats->wares_total;
}

// The job is counted under the number given, without the nation lookup that SubPlayerFigures
// makes.
void AddPlayerFigures(uint8_t p, uint8_t job, uint16_t n)
{
    PLAYER_STATS* stats = Block(p);
    if (stats == nullptr || job >= STATS_JOBS)
        return;
    stats->figures[job] = static_cast<uint16_t>(stats->figures[job] + n);
    stats->figures_total = static_cast<uint16_t>(stats->figures_total + n);
}

void SubPlayerFigures(uint8_t p, uint8_t job, uint16_t n)
{
    PLAYER_STATS* stats = Block(p);
    if (stats == nullptr)
        return;
    // The null test above must come first, because p indexes the slots here. The range test below
    // applies to the translated job, so a number of 30 or more can still be counted when its
    // nation's row maps it to a lower one.
    const uint8_t counted = CountedJobOfNation(GAME_CONTROL.slots[p].nation, job);
    if (counted >= STATS_JOBS)
        return;
    const uint16_t taken = Takeable(stats->figures[counted], n);
    stats->figures[counted] = static_cast<uint16_t>(stats->figures[counted] - taken);
    stats->figures_total = static_cast<uint16_t>(stats->figures_total - Takeable(stats->figures_total, taken));
}

uint16_t GetPlayerFigureCount(uint8_t p, uint8_t job)
{
    const PLAYER_STATS* stats = Block(p);
    return stats == nullptr || job >= STATS_JOBS ? 0 : stats->figures[job];
}

uint16_t GetPlayerFigureTotal(uint8_t p)
{
    const PLAYER_STATS* stats = Block(p);
    return stats == nullptr ? 0 : stats->figures_total;
}

void AddPlayerBuilding(uint8_t p, uint8_t type, uint16_t n)
{
    PLAYER_STATS* stats = Block(p);
    if (stats == nullptr || type >= STATS_BUILDING_TYPES)
        return;
    stats->buildings[type] = static_cast<uint16_t>(stats->buildings[type] + n);
    stats->buildings_total = static_cast<uint16_t>(stats->buildings_total + n);
}

void SubPlayerBuilding(uint8_t p, uint8_t type, uint16_t n)
{
    PLAYER_STATS* stats = Block(p);
    if (stats == nullptr || type >= STATS_BUILDING_TYPES)
        return;
    const uint16_t taken = Takeable(stats->buildings[type], n);
    stats->buildings[type] = static_cast<uint16_t>(stats->buildings[type] - taken);
    // Kept in a variable because the test below must know whether this call really lowered the
    // total.
    const uint16_t taken_from_total = Takeable(stats->buildings_total, taken);
    stats->buildings_total = static_cast<uint16_t>(stats->buildings_total - taken_from_total);
    // Only the call that removes the last finished building changes the control type; subtracting
    // from a player who had none leaves it alone. Construction sites do not count, so a player
    // left with sites only is out as well.
    if (taken_from_total > 0 && stats->buildings_total == 0)
        GAME_CONTROL.slots[p].control_type = control_out_of_game;
}

uint16_t GetPlayerBuildingCount(uint8_t p, uint8_t type)
{
    const PLAYER_STATS* stats = Block(p);
    return stats == nullptr || type >= STATS_BUILDING_TYPES ? 0 : stats->buildings[type];
}

uint16_t GetPlayerBuildingTotal(uint8_t p)
{
    const PLAYER_STATS* stats = Block(p);
    return stats == nullptr ? 0 : stats->buildings_total;
}

uint16_t GetPlayerHeadquartersCount(uint8_t p)
{
    return GetPlayerBuildingCount(p, HEADQUARTERS_TYPE);
}

uint16_t GetPlayerStorehouseCount(uint8_t p)
{
    constexpr uint8_t storehouse = 22;
    constexpr uint8_t harbour = 23;
    return static_cast<uint16_t>(GetPlayerBuildingCount(p, storehouse) + GetPlayerBuildingCount(p, harbour) +
                                 GetPlayerBuildingCount(p, HEADQUARTERS_TYPE));
}

// Sites and finished buildings are counted apart, and no call here moves a count from one to the
// other.
void AddPlayerSite(uint8_t p, uint8_t type, uint16_t n)
{
    PLAYER_STATS* stats = Block(p);
    if (stats == nullptr || type >= STATS_BUILDING_TYPES)
        return;
    stats->sites[type] = static_cast<uint16_t>(stats->sites[type] + n);
    stats->sites_total = static_cast<uint16_t>(stats->sites_total + n);
}

void SubPlayerSite(uint8_t p, uint8_t type, uint16_t n)
{
    PLAYER_STATS* stats = Block(p);
    if (stats == nullptr || type >= STATS_BUILDING_TYPES)
        return;
    const uint16_t taken = Takeable(stats->sites[type], n);
    stats->sites[type] = static_cast<uint16_t>(stats->sites[type] - taken);
    // Running out of sites has no effect on the control type, unlike losing the last building.
    stats->sites_total = static_cast<uint16_t>(stats->sites_total - Takeable(stats->sites_total, taken));
}

uint16_t GetPlayerSiteCount(uint8_t p, uint8_t type)
{
    const PLAYER_STATS* stats = Block(p);
    return stats == nullptr || type >= STATS_BUILDING_TYPES ? 0 : stats->sites[type];
}

uint16_t GetPlayerSiteTotal(uint8_t p)
{
    const PLAYER_STATS* stats = Block(p);
    return stats == nullptr ? 0 : stats->sites_total;
}

uint16_t GetPlayerBuildingAndSiteCount(uint8_t p, uint8_t type)
{
    return static_cast<uint16_t>(GetPlayerBuildingCount(p, type) + GetPlayerSiteCount(p, type));
}

void AddPlayerLand(uint8_t p, uint32_t n)
{
    if (PLAYER_STATS* stats = Block(p))
        stats->land_area += n;
}

void SubPlayerLand(uint8_t p, uint32_t n)
{
    // The area is unsigned, so the amount is limited first: taking 100 from 40 nodes takes 40.
    if (PLAYER_STATS* stats = Block(p))
        stats->land_area -= n < stats->land_area ? n : stats->land_area;
}

uint32_t GetPlayerLandArea(uint8_t p)
{
    const PLAYER_STATS* stats = Block(p);
    return stats == nullptr ? 0 : stats->land_area;
}

uint8_t GetPlayerProductivity(uint8_t p, uint8_t type)
{
    const PLAYER_STATS* stats = Block(p);
    return stats == nullptr || type >= STATS_BUILDING_TYPES ? 0 : stats->productivity[type];
}

// A value can be set for a type without a building, which is why AverageProductivity looks at the
// building count first.
void SetPlayerProductivity(uint8_t p, uint8_t type, uint8_t percent)
{
    PLAYER_STATS* stats = Block(p);
    if (stats != nullptr && type < STATS_BUILDING_TYPES)
        stats->productivity[type] = percent;
}

uint32_t GetPlayerDuelsWon(uint8_t p)
{
    const PLAYER_STATS* stats = Block(p);
    return stats == nullptr ? 0 : stats->duels_won;
}

void AddPlayerDuelWon(uint8_t p)
{
    if (PLAYER_STATS* stats = Block(p))
        ++stats->duels_won;
}

// Overwrites sample 0 without moving the others; ShiftStatistics calls it after making room. At
// scale 0 a second call in a row would replace the produced amounts with zeros, as the first has
// emptied the counters.
void TakeStatisticsSample(uint8_t p, uint8_t scale)
{
    PLAYER_STATS* stats = Block(p);
    if (stats == nullptr || scale >= STATS_SCALES)
        return;
    STATISTICS_SAMPLE& sample = stats->history[scale][0];
    // After a shift, place 0 still holds a copy of the previous sample, and the groups below are
    // added up from 0.
    std::memset(&sample, 0, sizeof sample);
    if (scale == 0) {
        for (int ware = 0; ware < STATS_WARE_KINDS; ++ware) {
            const uint8_t group = WARE_GROUP_OF_KIND[ware];
            // Several kinds share a group, so each adds to what is there: 100 of ware 4 and 50 of
            // ware 8 make 150 in group 3. Capping at each step gives the same result as capping
            // the final sum, since nothing is negative.
            sample.produced_per_group[group] =
                Capped(uint32_t{sample.produced_per_group[group]} + stats->produced_since_sample[ware]);
            stats->produced_since_sample[ware] = 0;
        }
    } else {
        // The four newest finer samples are read as they stand, so a finer scale due at the same
        // moment has to be shifted before this one.
        const STATISTICS_SAMPLE* finer = stats->history[scale - 1];
        for (int group = 0; group < STATS_WARE_GROUPS; ++group) {
            // Four capped samples reach at most 262140, which needs more than 16 bits.
            uint32_t sum = 0;
            for (int i = 0; i < 4; ++i)
                sum += finer[i].produced_per_group[group];
            sample.produced_per_group[group] = Capped(sum);
        }
    }
    // From here on every scale records the counters of this moment; only the produced amounts are
    // sums over time.
    sample.land_area = stats->land_area;
    sample.buildings_total = stats->buildings_total;
    sample.figures_total = stats->figures_total;
    sample.wares_total = stats->wares_total;
    sample.soldier_strength = SoldierStrength(*stats);
    sample.ware_15_produced = stats->ware_15_produced_total;
    sample.average_productivity = AverageProductivity(*stats);
    sample.duels_won = stats->duels_won;
}

void ShiftStatistics(uint8_t p, uint8_t scale)
{
    PLAYER_STATS* stats = Block(p);
    if (stats == nullptr || scale >= STATS_SCALES)
        return;
    STATISTICS_SAMPLE* samples = stats->history[scale];
    // Source and target overlap, so this has to be memmove. The 39 newer samples move up one place
    // and the oldest is overwritten.
    std::memmove(samples + 1, samples, (STATS_SAMPLES - 1) * sizeof(STATISTICS_SAMPLE));
    TakeStatisticsSample(p, scale);
}
