// What production and animation programs ask of parts of the game that are
// not built yet. Each answer is the safe "none" until its part fills it in.
#pragma once

#include <cstdint>

/** The node is shown in the main map view of a game desktop. (The views'
 *  part: until then no node is shown, so programs play no sound.) */
bool IsNodeInMainView(int16_t x, int16_t y);

/** A stone-throwing building throws at an enemy military building; true
 *  when it threw. (The military part: until then it never throws.) */
bool ThrowStone(uint16_t building);
