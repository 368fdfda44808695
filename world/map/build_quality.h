// The build-quality byte of every node (landscape layer 8): what may be
// built on, planted on, walked onto or laid across the node, recomputed
// from terrain, heights and what stands around it.
#pragma once

#include <cstdint>

/// Whose map the computation judges. A game's map holds flags whose codes
/// shape the ground around them. The map editor's has no flags, roads or
/// buildings of players: its flag codes are headquarters marks, which must
/// leave the ground as it is so that the site under a mark still reads as
/// one for a large building. In the editor every computation also sets the
/// node's resources byte to the mining ground class (keeping kind and
/// amount) or to 0 on any other ground, and clears its harbour-site bit,
/// which the game finds again on its own.
enum class BuildQualityRules : uint8_t { Game, Editor };
/** Switches the rules for every later computation; a game runs on Game. */
void SetBuildQualityRules(BuildQualityRules rules);
BuildQualityRules GetBuildQualityRules();

/** Recomputes and stores the node's build-quality byte. */
void ComputeBuildQuality(int x, int y);
/** The node, then its neighbours north-west, north-east, east, south-east,
 *  south-west and west. */
void UpdateBuildQualityAround(int x, int y);
/** The node, then the rings of radius 1 and 2 (19 nodes). */
void UpdateBuildQualityRings(int x, int y);
/** Every node of a rectangle of the map (folded), row by row, west to east. */
void UpdateBuildQualityRect(int x, int y, int width, int height);
/** Every node of the map. */
void UpdateBuildQualityAll();
/** Sets the whole build-quality layer to 0. */
void ClearBuildQualityLayer();
