// A military building won in a fight changes hands with its land.
#pragma once

#include <cstdint>

/// The complete military building goes over to the new owner: its garrison
/// waits for the winner, its attackers nearby may join it, its flag is set
/// anew, and the land around is rebuilt. A building whose flag cannot be
/// set anew is destroyed instead.
void CaptureBuilding(uint16_t building, uint8_t new_owner);
