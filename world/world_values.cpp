// Storage of the world-wide values.
#include "world/world_values.h"

// Defines once the globals that the header only declares extern; all but the seeded generator
// start at zero.
RANDOM WORLD_RANDOM(WORLD_RANDOM_SEED);
uint16_t REDRAW_SUSPENDED = 0;
uint32_t GAME_TIME = 0;
uint16_t WORLD_PHASE = 0;
uint16_t SEARCH_TOKEN = 0;
uint16_t FIGURE_SPEED_ROTOR = 0;
uint32_t LAST_SAVE_TIME = 0;
uint16_t SAVE_REMINDER_1 = 0;
uint16_t SAVE_REMINDER_2 = 0;
uint16_t GAME_PAUSED = 0;
