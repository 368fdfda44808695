// The thrower's start offsets and throw programs by direction.
#include "world/military/stone_thrower.h"

const THROW_OFFSET THROW_OFFSETS[6] = {{-7, -37}, {-7, -36}, {-7, -36}, {-7, -37}, {-10, -37}, {3, -37}};

const uint16_t THROW_PROGRAMS[6] = {3206, 3236, 3266, 3296, 3326, 3356};
