// What the building and figure layers ask of a military building's
// garrison, by the building's index.
#pragma once

#include <cstdint>

/// A new garrison of a completed military building, with its first soldier
/// asked for; 0xFFFF when none is made.
uint16_t CreateGarrisonFor(uint16_t building);
/// The garrison of the military building counts one more soldier of the job.
void GarrisonAddSoldier(uint16_t building, uint8_t job);
/// The garrison of the building runs its upkeep at once.
void RunGarrisonUpkeep(uint16_t building);
