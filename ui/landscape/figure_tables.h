// Pixel tables of the figure painter.
#pragma once

#include <cstdint>

/// From a node back toward the node a walker came from, by its direction,
/// for a whole step (scaled by the part of the step still to go).
extern const int8_t WALK_BACK_X[6];
extern const int8_t WALK_BACK_Y[6];
/// Where a paddling carrier's load sits on the boat, by direction.
extern const int8_t BOAT_LOAD_X[6];
extern const int8_t BOAT_LOAD_Y[6];
/// The donkey's load, by direction x 8 + step, around (140, 80).
extern const uint8_t DONKEY_LOAD_X[48];
extern const uint8_t DONKEY_LOAD_Y[48];
inline constexpr int donkey_load_origin_x = 140;
inline constexpr int donkey_load_origin_y = 80;
