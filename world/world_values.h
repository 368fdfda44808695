// World-wide values that the map rules share with the world step.
#pragma once

#include <cstdint>

#include "engine/core/random.h"

// The generator of every random choice of the world; seeded with
// WORLD_RANDOM_SEED once at program start and neither reseeded nor saved
// by the game.
inline constexpr int32_t WORLD_RANDOM_SEED = 1234;
extern RANDOM WORLD_RANDOM;

// While set, the landscape's redraw requests to the map views do nothing
// (bulk changes: loading, splitting a road, capture).
extern uint16_t REDRAW_SUSPENDED;

// World steps since the start of the game; +1 every step. Not saved with the
// world: the control block keeps it.
extern uint32_t GAME_TIME;

// The save reminders: GAME_TIME of the last save, load or start, and the
// two reminders the game desktop posts once each when 14400 and 28800 steps
// have passed since then.
extern uint32_t LAST_SAVE_TIME;
extern uint16_t SAVE_REMINDER_1;
extern uint16_t SAVE_REMINDER_2;

// While set, the frame loop takes no world steps; the desktops set and
// clear it, a new game or a loaded one starts unpaused.
extern uint16_t GAME_PAUSED;

// Period of the schedule counter: every periodic pass divides it.
inline constexpr uint16_t WORLD_PHASE_PERIOD = 11520;

// The schedule counter, 0 .. WORLD_PHASE_PERIOD - 1: +1 every step and
// wrapping to 0; saved with the world so passes keep their phase.
extern uint16_t WORLD_PHASE;

// Set by the first homeless figure that starts its expensive store search
// and cleared every 24 steps, so at most one such search runs per 24 steps.
extern uint16_t SEARCH_TOKEN;

// The figures' shared rotor of slope speeds (0 .. 3): each choice of a
// walking speed takes the next of four values; saved with the world.
extern uint16_t FIGURE_SPEED_ROTOR;
