// The work animation of a building: started when work starts, advanced by
// the two-step pass, with the program set of the building's owner.
#pragma once

#include <cstdint>

struct BUILDING;

/** Starts the building type's work animation (if it has one) at the
 *  building's node and runs its first step. */
void StartWorkAnimation(uint16_t building);
/** Starts the animation program at the building's node in place of the one
 *  running there, and runs its first step. */
void StartBuildingAnimation(uint16_t building, uint16_t program);
/** One step of the building's running animation at its node; false when
 *  it ended (the word is then 0xFFFF). An owner without a program set ends
 *  it at once. */
bool StepWorkAnimation(uint16_t building);
