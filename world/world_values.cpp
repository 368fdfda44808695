// Storage of the world-wide values.
#include "world/world_values.h"

RANDOM WORLD_RANDOM(1234);
uint16_t REDRAW_SUSPENDED = 0;
uint32_t GAME_TIME = 0;
uint16_t WORLD_PHASE = 0;
uint16_t SEARCH_TOKEN = 0;
uint16_t FIGURE_SPEED_ROTOR = 0;
