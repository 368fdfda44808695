// The stone thrower: it throws at enemy military buildings nearby, and a
// stone that lands on one costs it a soldier.
#pragma once

#include <cstdint>

/// Where a thrown stone sets out, from the building's screen position, by
/// the direction of the throw (0-5).
struct THROW_OFFSET {
    int8_t x;
    int8_t y;
};
extern const THROW_OFFSET THROW_OFFSETS[6];
/// The throw animation program by the direction of the throw (0-5).
extern const uint16_t THROW_PROGRAMS[6];

/// The stone thrower uses a stone on an enemy military building in its
/// work area: a throw that may miss by a node, and a stone in the air (one
/// that finds no room hits at once); false when it has no stone or no
/// enemy in reach.
bool ThrowStone(uint16_t building);
/// A complete, occupied military building at the node loses a soldier of
/// its lowest rank; one left without soldiers is demolished.
void StoneHits(int16_t x, int16_t y);
