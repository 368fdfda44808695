/*
 * Holds the label spacing of each time scale and the ware group colours.
 */
#include "ui/windows/statistics_chart.h"

const TIME_SCALE TIME_SCALES[CHART_SCALES] = {{3, 6}, {10, 7}, {60, 5}, {240, 5}};

const uint8_t WARE_GROUP_COLOURS[CHART_GROUPS] = {128, 4, 58, 45, 109, 141, 121, 61, 27, 138, 41, 105, 143, 96};
