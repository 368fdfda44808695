// The seen map of players 0 and 1: two marks per node in the owner byte,
// one per triangle of the node, only ever set during a game.
#pragma once

#include <cstdint>

namespace visibility {
inline constexpr uint8_t views = 2;
inline constexpr uint8_t all = 63;  // the answer for a player without seen marks
inline constexpr uint8_t triangle_b = 0x01;
inline constexpr uint8_t triangle_a = 0x02;
inline constexpr uint8_t any = 0x20;
}  // namespace visibility

/** Marks rings 1 .. n around (x, y) as seen for view 0 or 1 (a player's
 *  desktop), skipping what lies across the map's seam; MAP_CURSOR ends where
 *  the last ring's walk ends. Nothing for another view or n = 0. In a
 *  mission, view 0 seeing a node of another owner gives contact with it. */
void RevealAround(int x, int y, uint8_t view, int n);
/** Which triangles at (x, y) and which edges beside them the view has seen:
 *  0x01 triangle B, 0x02 triangle A, 0x10 the edge to the south-west
 *  neighbour, 0x08 to the south-east one, 0x04 to the east one, 0x20 any;
 *  63 for a view above 1. */
uint8_t GetTriangleVisibility(int x, int y, uint8_t view);
/** The painter's fringe mask: the visibility, with 0x40 and 0x80 added
 *  where a neighbouring triangle has been seen; 63 for a view above 1. */
uint8_t GetTriangleVisibilityMask(int x, int y, uint8_t view);
