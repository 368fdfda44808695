// Values of the frame loop that the world container and the desktops share.
#pragma once

#include <cstdint>

// GAME_PAUSED lives with the world's values: a new game's control block
// clears it.
#include "world/world_values.h"

// Speed factor of the world: each batch of world steps due runs this many
// times (0 runs none); the desktops change it by key.
extern uint16_t GAME_SPEED;

// The cheat-mode word: the desktops' key sequence toggles it; the map
// views, the action popup and the object painters read it.
extern uint16_t CHEAT_MODE;

// The save game that the next world container is built from; -1 (none)
// builds a new game from the control block's map.
inline constexpr int16_t NO_SAVE_NUMBER = -1;
extern int16_t LOAD_SAVE_NUMBER;
// The save of the start menu's practice game, which the data set ships.
inline constexpr int16_t PRACTICE_SAVE_NUMBER = 800;
