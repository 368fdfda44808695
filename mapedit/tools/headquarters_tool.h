// The headquarters marks that the editor sets for the players: one per
// player, stored as a map object and as the player's position in the header.
#pragma once

#include <cstdint>

struct MAP_HEADER;

/** Puts the player's mark on an empty node and takes it off the node where
 *  it stood before; a node with any object keeps it, and nothing moves. */
void PlaceHeadquarters(MAP_HEADER& header, int x, int y, uint8_t player);
/** The node holds some player's headquarters mark. */
bool IsHeadquartersMark(int x, int y);
