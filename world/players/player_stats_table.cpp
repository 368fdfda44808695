// Constant tables of the player statistics: default parameters, the group
// of each ware kind in the production history, and the building types
// whose productivity is averaged.
#include "world/players/player_stats_table.h"

const uint8_t DEFAULT_PLAYER_PARAMETERS[STATS_PARAMETERS] = {100, 50, 100, 50, 10, 30, 100};

const uint8_t WARE_GROUP_OF_KIND[STATS_WARE_KINDS] = {
    0, 1, 2, 3, 3, 3, 3, 3, 3, 4, 5, 6, 7, 8, 9, 10,
    11, 11, 11, 11, 11, 11, 11, 11, 11, 11, 11, 11, 12, 12, 13,
};

const uint8_t PRODUCTIVITY_TYPES[PRODUCTIVITY_TYPE_COUNT] = {
    0, 2, 3, 4, 5, 10, 11, 30, 6, 7, 9, 13, 14, 15, 17, 16, 18, 19, 20, 21,
};
