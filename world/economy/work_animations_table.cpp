// The first nation's work animations by building type.
#include "world/economy/production_tables.h"

const int16_t WORK_ANIMATIONS[building_type::count] = {
    -1, -1,   -1,  -1,   -1,   147,  -1, 1026, 3446, 1163, 1336, 1621, 345, 1783, 49, 273,
    -1, 0,    304, 304,  304,  304,  -1, -1,   -1,   -1,   -1,   -1,   -1,  -1,   3544, -1,
};
