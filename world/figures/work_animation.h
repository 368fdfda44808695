// Running animation programs for the figures: a working figure's program and
// the builder's work at its spot on a construction site.
#pragma once

#include <cstdint>

/// Advances the cursor to its next shown step of the player's program at
/// the node; false (the cursor freed, the word 0xFFFF) once it has ended.
bool StepWorkAnimation(uint16_t& cursor, uint8_t player, uint16_t x, uint16_t y);
/// A new cursor standing on the program's entry; 0xFFFF when the cursor
/// pool is full.
uint16_t StartAnimation(uint16_t program);
