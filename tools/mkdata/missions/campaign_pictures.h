// The campaign's pictures: the world map of nine regions of our own
// invention ("gfx\pics\world.lbm"), its mask ("worldmsk.lbm": 0 for sea,
// 1 + the region elsewhere) and each region's loading picture
// ("gfx\pics\mission\*.lbm"), a close view of its part of the world map.
// All are drawn in the colours of the temperate palette.
#pragma once

#include <cstdint>

inline constexpr int WORLD_MAP_WIDTH = 560;
inline constexpr int WORLD_MAP_HEIGHT = 320;

/** The mask value of a pixel of the world map: 0 for sea, 1 + the region
 *  (0 .. 8) whose land it is. Each region's marker of CAMPAIGN_TABLE lies
 *  inside its own land. */
uint8_t WorldMapRegionAt(int x, int y);

/** Writes "GFX\PICS\WORLD.LBM", "GFX\PICS\WORLDMSK.LBM" and the nine
 *  "GFX\PICS\MISSION\<name>.LBM" into the current game tree. */
void MakeCampaignPictures();
