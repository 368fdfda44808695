// Land held by military buildings and headquarters: influence that falls by
// one per ring, taken only by a strictly higher influence, a core that
// cannot be taken, and land given back and rebuilt when a building is lost.
#pragma once

#include <cstdint>

/** The land of a building that has just been completed or occupied (its
 *  node's owner claims it): its site becomes its core, its influence
 *  spreads over its radius (a harbour's removes nothing of others), borders
 *  and build quality follow, its owner sees around it, and land areas are
 *  counted; a player who lost land gets message 22. */
void ClaimTerritory(uint16_t building);
/** The land of a military building (or headquarters) that is destroyed or
 *  lost: it goes to nobody and is rebuilt from the owner's surviving
 *  buildings in the order of their occupation; the loser's flags,
 *  buildings and roads left outside its land or on the border are removed. */
void TerritoryLoss(uint16_t building);
/** The land of a military building that the winner has captured from the
 *  loser: its site becomes the winner's, flags on its edge go, the loser's
 *  land within its radius is rebuilt from every building nearby in the
 *  order of their occupation, land areas follow (a third player who lost
 *  land gets message 22), and what stands on land no longer its owner's
 *  is removed. */
void TerritoryCapture(uint16_t building, uint8_t loser, uint8_t winner);
/** Sets or clears the core bit on the ten nodes of the building's site. */
void SetCoreMarks(uint16_t building, bool on);
/** Gives the ten nodes of the site at MAP_CURSOR to the owner. */
void ClaimSite(uint8_t owner);
/** Spreads the influence of the node under MAP_CURSOR, when it is the
 *  owner's and at least 2, to its six neighbours (none across the seam);
 *  with remove_foreign, what stands beside a taken foreign node goes. */
void PropagateTerritory(uint8_t owner, bool remove_foreign);
/** Border marks around (x, y) for rings 1 .. r + 3, after clearing rings
 *  1 .. r + 1, and build quality for rings 1 .. r + 2. */
void UpdateBorders(int x, int y, int r);
/** The border marks and border bits that the triangles of node P give. */
void ComputeBorderMarks(int x, int y);
/** Removes a road through the node (not at a flag), or else a flag with
 *  its building, or else a building; MAP_CURSOR ends on the node. */
void ClearForeignObjects(int x, int y);
