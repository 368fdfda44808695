// Constant tables that the player statistics read.
#pragma once

#include <cstdint>

#include "world/players/player_stats.h"

inline constexpr int PRODUCTIVITY_TYPE_COUNT = 20;
inline constexpr uint8_t COUNTED_WARE_15 = 15;
inline constexpr uint8_t FIRST_SOLDIER_JOB = 22;
inline constexpr int SOLDIER_RANKS = 5;

/// The seven player parameters of a new game.
extern const uint8_t DEFAULT_PLAYER_PARAMETERS[STATS_PARAMETERS];
/// The production-history group (0 .. 13) of each ware kind.
extern const uint8_t WARE_GROUP_OF_KIND[STATS_WARE_KINDS];
/// Building types whose productivity makes the average of a sample.
extern const uint8_t PRODUCTIVITY_TYPES[PRODUCTIVITY_TYPE_COUNT];
