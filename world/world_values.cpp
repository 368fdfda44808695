// Storage of the world-wide values.
#include "world/world_values.h"

RANDOM WORLD_RANDOM(1234);
uint16_t REDRAW_SUSPENDED = 0;
