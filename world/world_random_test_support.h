// For tests and benchmarks only: the world's generator back at its program
// start, so that a second run in one process draws what the first drew.
// The game never reseeds it.
#pragma once

#include "world/world_values.h"

inline void ReseedWorldRandom()
{
    WORLD_RANDOM = RANDOM(WORLD_RANDOM_SEED);
}
