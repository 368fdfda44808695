// The idle animations a resting carrier may start, by a draw of 0 .. 2000.
#include "world/figures/road_carrier_table.h"

const CARRIER_IDLE_PROGRAM CARRIER_IDLE_PROGRAMS[2][carrier_idle_program_count] = {
    {{0, 3095}, {2, 2970}, {6, 2986}, {9, 3005}, {16, 3095}},
    {{0, 3184}, {1, 3024}, {7, 3045}, {9, 3057}, {15, 3184}},
};
