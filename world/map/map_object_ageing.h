// The per-step ageing of landscape objects, row by row: remains decay,
// fires burn down to ruins, ruins vanish, trees grow, fields ripen and
// resource signs fade.
#pragma once

#include <cstdint>

// The five row cursors of the ageing, saved with the world.
struct MAP_AGEING_STATE {
    uint16_t cursor_a = 0;   // remains, fire, ruins: one row per step
    uint16_t counter_b = 0;  // phase B runs every second step
    uint16_t cursor_b = 0;   // trees
    uint16_t counter_c = 0;  // bits 0-3 count, bit 15 alternates
    uint16_t cursor_c = 0;   // fields and signs
};

extern MAP_AGEING_STATE MAP_AGEING;

/** Zeroes the cursors, as a new world starts. */
void ResetMapAgeing();
/** One world step of ageing. */
void AgeMapObjects();
