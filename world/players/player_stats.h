// The per-player counters that the economy keeps as it runs (buildings,
// sites, wares, figures, land, production, duels), the player parameters and
// the statistics history at four time scales; eight blocks that the world
// saves raw in its stream.
#pragma once

#include <cstdint>

#include "engine/core/file.h"

inline constexpr int STATS_PLAYERS = 8;
inline constexpr int STATS_BUILDING_TYPES = 32;
inline constexpr int STATS_WARE_KINDS = 31;
inline constexpr int STATS_JOBS = 30;
inline constexpr int STATS_RESOURCES = 5;
inline constexpr int STATS_SCALES = 4;
inline constexpr int STATS_SAMPLES = 40;
inline constexpr int STATS_WARE_GROUPS = 14;
inline constexpr int STATS_PARAMETERS = 7;
inline constexpr uint8_t STATS_NO_WARE = 255;
inline constexpr uint8_t HEADQUARTERS_TYPE = 24;

#pragma pack(push, 1)
/// One point of the statistics history.
struct STATISTICS_SAMPLE {
    uint16_t produced_per_group[STATS_WARE_GROUPS];  // capped at 65535
    uint32_t land_area;
    uint32_t buildings_total;
    uint32_t figures_total;
    uint32_t wares_total;
    uint32_t soldier_strength;   // sum over ranks r of (r + 1) x soldiers of rank r
    uint32_t ware_15_produced;
    uint32_t average_productivity;
    uint32_t duels_won;
};

/// The counters of one player.
struct PLAYER_STATS {
    uint16_t building_enabled[STATS_BUILDING_TYPES];   // 0: made available by the mission
    uint16_t buildings[STATS_BUILDING_TYPES];          // 64: finished, per type
    uint16_t buildings_total;                          // 128
    uint16_t sites[STATS_BUILDING_TYPES];              // 130: construction sites, per type
    uint16_t sites_total;                              // 194
    uint16_t wares[STATS_WARE_KINDS];                  // 196
    uint16_t wares_total;                              // 258
    uint16_t figures[STATS_JOBS];                      // 260
    uint16_t figures_total;                            // 320
    uint32_t land_area;                                // 322: nodes
    uint16_t resource_found[STATS_RESOURCES];          // 326: gold, iron, coal, granite, water
    uint16_t reserve_flag;                             // 336: construction-ware reserve
    uint16_t reserved_site_type_0;                     // 338
    uint16_t reserved_site_type_5;                     // 340
    STATISTICS_SAMPLE history[STATS_SCALES][STATS_SAMPLES];  // 342: newest first
    uint8_t productivity[STATS_BUILDING_TYPES];        // 9942: percent per type
    uint8_t parameters[STATS_PARAMETERS];              // 9974
    uint16_t produced_since_sample[STATS_WARE_KINDS];  // 9981
    uint32_t ware_15_produced_total;                   // 10043
    uint32_t duels_won;                                // 10047
    uint16_t ship_counter;                             // 10051: ships launched
};
#pragma pack(pop)
static_assert(sizeof(STATISTICS_SAMPLE) == 60);
static_assert(sizeof(PLAYER_STATS) == 10053);

/// The eight players' blocks, back to back as the world stream holds them.
extern PLAYER_STATS PLAYER_STATISTICS[STATS_PLAYERS];

/// Zeroes the eight blocks and puts the default parameters into each.
void InitPlayerStats();
/// The seven default parameters into player p's block.
void ResetPlayerParameters(uint8_t p);

/// The eight blocks, raw, as the world stream holds them.
void SavePlayerStats(engine::FILE& stream);
void LoadPlayerStats(engine::FILE& stream);

// Wares. Ware 255 (none) is ignored; subtraction never goes below 0.
void AddPlayerWares(uint8_t p, uint8_t ware, uint16_t n);
void SubPlayerWares(uint8_t p, uint8_t ware, uint16_t n);
uint16_t GetPlayerWareCount(uint8_t p, uint8_t ware);
uint16_t GetPlayerWareTotal(uint8_t p);

// Figures. Subtraction counts the job as its nation's figure row counts it
// (a job of 30 or more that no row counts is not counted).
void AddPlayerFigures(uint8_t p, uint8_t job, uint16_t n);
void SubPlayerFigures(uint8_t p, uint8_t job, uint16_t n);
uint16_t GetPlayerFigureCount(uint8_t p, uint8_t job);
uint16_t GetPlayerFigureTotal(uint8_t p);

// Finished buildings. Losing the last one puts the player out of the game
// (control type 3).
void AddPlayerBuilding(uint8_t p, uint8_t type, uint16_t n);
void SubPlayerBuilding(uint8_t p, uint8_t type, uint16_t n);
uint16_t GetPlayerBuildingCount(uint8_t p, uint8_t type);
uint16_t GetPlayerBuildingTotal(uint8_t p);
uint16_t GetPlayerHeadquartersCount(uint8_t p);
/// Finished storehouses, harbours and headquarters.
uint16_t GetPlayerStorehouseCount(uint8_t p);

// Construction sites.
void AddPlayerSite(uint8_t p, uint8_t type, uint16_t n);
void SubPlayerSite(uint8_t p, uint8_t type, uint16_t n);
uint16_t GetPlayerSiteCount(uint8_t p, uint8_t type);
uint16_t GetPlayerSiteTotal(uint8_t p);
/// Finished buildings plus sites of a type.
uint16_t GetPlayerBuildingAndSiteCount(uint8_t p, uint8_t type);

// Land, in nodes; never below 0.
void AddPlayerLand(uint8_t p, uint32_t n);
void SubPlayerLand(uint8_t p, uint32_t n);
uint32_t GetPlayerLandArea(uint8_t p);

// Productivity per building type in percent, and duels won.
uint8_t GetPlayerProductivity(uint8_t p, uint8_t type);
void SetPlayerProductivity(uint8_t p, uint8_t type, uint8_t percent);
uint32_t GetPlayerDuelsWon(uint8_t p);
void AddPlayerDuelWon(uint8_t p);

/// Writes sample 0 of scale s from the counters (scale 0) or from the four
/// newest samples of the finer scale (scales 1 .. 3).
void TakeStatisticsSample(uint8_t p, uint8_t scale);
/// Moves the history of scale s one place towards the old end, dropping
/// the oldest sample, and takes a new sample 0.
void ShiftStatistics(uint8_t p, uint8_t scale);

/// The end test of a campaign region: the first active player with no
/// other active player holding a finished headquarters wins.
void CheckEndPrepared();
/// The end test of a free game by the control block's victory rule.
void CheckEndFreeGame();

/// The node of the player's headquarters: the first headquarters in index
/// order whose flag the player owns. False, and (0, 0), when the player has
/// none.
bool FindPlayerHeadquarters(uint8_t p, uint16_t* x, uint16_t* y);
