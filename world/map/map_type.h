// Directions on the node grid and the numbering of the six triangles that
// touch a node.
#pragma once

#include <cstdint>

// Directions run clockwise from east; y grows downwards.
enum Direction : int {
    DIR_EAST = 0,
    DIR_SOUTH_EAST = 1,
    DIR_SOUTH_WEST = 2,
    DIR_WEST = 3,
    DIR_NORTH_WEST = 4,
    DIR_NORTH_EAST = 5,
};

inline constexpr int DIRECTION_COUNT = 6;
inline constexpr int NO_DIRECTION = -1;

// A building stands in this direction of its flag; the flag lies in the
// opposite one (south-east) of the building.
inline constexpr int DIR_BUILDING_OF_FLAG = DIR_NORTH_WEST;
inline constexpr int DIR_FLAG_OF_BUILDING = DIR_SOUTH_EAST;

// Largest map side; searches keep coordinates in single bytes.
inline constexpr int MAP_MAX_SIDE = 256;

/** A map size the grid can hold: each side 1 .. 256 and at most 65,536
 *  nodes, with an even number of rows so that the offset rows still meet
 *  across the top and bottom seam. */
inline constexpr bool IsValidMapSize(uint32_t width, uint32_t height)
{
    return width >= 1 && width <= MAP_MAX_SIDE && height >= 1 && height <= MAP_MAX_SIDE &&
           width * height <= 65536 && height % 2 == 0;
}

/** (d + 3) mod 6. */
inline constexpr int OppositeDirection(int d) { return (d + 3) % 6; }
