// Process-wide values of the game program.
#include "engine/core/game_values.h"

uint16_t GAME_LANGUAGE = 0;
uint16_t LOW_MEMORY_MODE = 0;
uint16_t SCREEN_RESOLUTION = 0;
