// The idle animations a resting carrier may start, by a draw of 0 .. 2000.
#pragma once

#include <cstdint>

struct CARRIER_IDLE_PROGRAM {
    uint16_t highest_draw;  // this row serves draws up to here
    uint16_t program;       // first step of the animation program
};

inline constexpr int carrier_idle_program_count = 5;
/// Row 0 for carriers whose index has both low bits set, row 1 for the rest;
/// draws beyond the last row start nothing.
extern const CARRIER_IDLE_PROGRAM CARRIER_IDLE_PROGRAMS[2][carrier_idle_program_count];
