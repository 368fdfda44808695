// Storage of the frame loop's shared values.
#include "session/game_loop_values.h"

uint16_t GAME_PAUSED = 0;
// A game runs at normal speed until the player changes it.
uint16_t GAME_SPEED = 1;
