/*
 * Maps each position of the building count window to a building type.
 */
#include "ui/windows/statistics_windows.h"

const uint8_t BUILDING_COUNT_TYPES[BUILDING_COUNT_WINDOW::positions] = {
    28, 31, 27, 26, 25, 29, 23, 22, 21, 20, 19, 18, 16, 15, 14, 13, 12, 8, 17, 7, 9, 6, 10, 11, 30, 4, 3, 5, 2, 1, 0,
};
