// World-wide values that the map rules share with the world step.
#pragma once

#include <cstdint>

#include "engine/core/random.h"

// The generator of every random choice of the world; seeded with 1234 once
// at program start and neither reseeded nor saved.
extern RANDOM WORLD_RANDOM;

// While set, the landscape's redraw requests to the map views do nothing
// (bulk changes: loading, splitting a road, capture).
extern uint16_t REDRAW_SUSPENDED;
