// The defaults of a new player's economy settings.
#include "world/pools/player_settings_table.h"

// Supplies the values that the resets copy into a player's block, and the group rows that slider
// changes follow.
const DISTRIBUTION_GROUP DISTRIBUTION_GROUPS[distribution_group_count] = {
    {7, 4, {21, 20, 19, 18, 255}},
    {4, 4, {10, 7, 8, 17, 255}},
    {14, 2, {14, 13, 255, 255, 255}},
    {11, 3, {14, 12, 15, 255, 255}},
    {1, 3, {254, 13, 16, 255, 255}},
    {9, 4, {11, 17, 8, 7, 255}},
};

const uint8_t DEFAULT_TYPE_PRIORITY[32] = {
    0,  0,  0,  0,  0,  70, 0,  30, 20, 50, 50, 60, 70, 40, 80, 100,
    20, 30, 100, 70, 50, 30, 10, 40, 10, 40, 50, 60, 70, 40, 10, 80,
};

const uint8_t DEFAULT_TOOL_SHARES[12] = {10, 40, 20, 50, 70, 10, 30, 10, 20, 10, 20, 10};

// Each rank from 0 to 13 appears once, so no two groups start out sharing one.
const uint8_t DEFAULT_TRANSPORT_RANKS[transport_group_count] = {9, 7, 8, 11, 10, 2, 6, 5, 4, 3, 0, 12, 1, 13};
