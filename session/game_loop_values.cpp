// Storage of the frame loop's shared values.
#include "session/game_loop_values.h"

// A game runs at normal speed until the player changes it.
uint16_t GAME_SPEED = 1;
uint16_t CHEAT_MODE = 0;
int16_t LOAD_SAVE_NUMBER = NO_SAVE_NUMBER;
