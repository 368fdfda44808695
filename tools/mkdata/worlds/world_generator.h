// A world made from its plan with the world's own terrain, object and
// region operations, in the order a map maker works: heights, terrain,
// shading, woods and rocks, scattered objects, deposits, animals, build
// quality, regions, ground categories, harbour sites, headquarters.
#pragma once

#include "tools/mkdata/worlds/world_plan.h"
#include "world/map/world_file.h"

/** Makes the plan's world into `content`: a new landscape (published),
 *  header and region table. The world's random generator draws from the
 *  plan's seed and is given back as it was. Throws MKDATA_ERROR when the
 *  map would not be playable: more regions than the table holds, or a
 *  headquarters that the world check refuses. */
void GenerateWorld(const WORLD_PLAN& plan, WORLD_FILE& content);

/** The terrain type of a triangle whose corners have the mean elevation
 *  and moisture, in the climate. */
uint8_t TerrainTypeFor(int elevation, int moisture, int climate);

/** The node's height for its elevation, before the slopes are eased. */
uint8_t HeightForElevation(int elevation);
