// What production and animation programs ask of parts of the game that are
// not built yet. Each answer is the safe "none" until its part fills it in.
#pragma once

#include <cstdint>

/** The node is shown in the main map view of a game desktop. (The views'
 *  part: until then no node is shown, so programs play no sound.) */
bool IsNodeInMainView(int16_t x, int16_t y);

/** A grown tree of the species may be felled. (The figures' part: until then
 *  no species may, so woodcutters find no tree.) */
bool MayFellTreeSpecies(uint16_t species);

/** The work animation of nation 1-3 for the building type, -1 none. (The
 *  figures' part: until then those nations' buildings work unseen.) */
int16_t OtherNationWorkAnimation(uint8_t nation, uint8_t type);

/** A stone-throwing building throws at an enemy military building; true
 *  when it threw. (The military part: until then it never throws.) */
bool ThrowStone(uint16_t building);
