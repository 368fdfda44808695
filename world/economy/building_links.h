// What a building asks of the military and shipping layers when it is
// completed or destroyed.
#pragma once

#include <cstdint>

/// Soldiers fighting at or for the building let it go and go on after their
/// fight. Joining (the building was just taken by the owner): the owner's
/// attackers of it within 5 nodes join its garrison while it has room.
void ReleaseFighters(uint16_t building, uint8_t owner, bool joining);
/// A new harbour record of a completed harbour; 0xFFFF when none is made.
uint16_t CreateHarbourFor(uint16_t building);
/// The ships and harbours learn that a complete harbour is gone, and an
/// expedition it prepared leaves the owner's counts.
void ForgetHarbour(uint16_t building);
