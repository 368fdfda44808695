// Values of the frame loop that the world container and the desktops share.
#pragma once

#include <cstdint>

// While set, the frame loop takes no world steps; the desktops set and
// clear it.
extern uint16_t GAME_PAUSED;

// Speed factor of the world: each batch of world steps due runs this many
// times (0 runs none); the desktops change it by key.
extern uint16_t GAME_SPEED;
