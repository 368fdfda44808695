// The map picture's colours.
#pragma once

#include "platform/host/host.h"

namespace map_picture {
inline constexpr int terrain_types = 23;
inline constexpr int shades = 8;
inline constexpr int mark_count = 17;
// Marks, in the order of MAP_MARK_COLOURS.
inline constexpr int tree = 0, rock = 1, object = 2, land_animal = 3, water_animal = 4, harbour = 5;
inline constexpr int first_ore = 6;
inline constexpr int first_headquarters = 10;
// Palette: terrain type t in shade s at t x shades + s, marks after them.
inline constexpr int first_mark_colour = terrain_types * shades;
}  // namespace map_picture

extern const HostColour MAP_TERRAIN_COLOURS[map_picture::terrain_types];
extern const HostColour MAP_MARK_COLOURS[map_picture::mark_count];
