// Questions that placement, the action menu, figures and the computer
// players ask of a node's build-quality byte and its surroundings.
#pragma once

#include <cstdint>

/** Quality level 0 .. 5 (bits 0-2). */
uint8_t GetBuildQualityLevel(int x, int y);
/** Level 2, 3 or 4. */
bool CanBuildSmall(int x, int y);
/** Level 3 or 4. */
bool CanBuildMedium(int x, int y);
/** Level 5. */
bool CanBuildMine(int x, int y);
/** Level 4. */
bool CanBuildLarge(int x, int y);
/** The level a building of the size class needs (1 small, 2 medium, 3
 *  mine, 4 large); false for any other class. */
bool CanBuildSizeClass(uint8_t size_class, int x, int y);
/** A tree may be planted or a field sown here (bit 0x08 clear). */
bool IsNodeFlag08Clear(int x, int y);
/** Figures may walk onto the node (bit 0x10 clear). */
bool IsNodePassable(int x, int y);
/** A flag may be set here (bit 0x20 clear). */
bool CanPlaceFlagAt(int x, int y);
/** No road may be built across the node (bit 0x40). */
bool IsNodeRoadBlocked(int x, int y);
/** The node belongs to a large building's footprint (bit 0x80). */
bool IsLargeFootprint(int x, int y);
void SetLargeFootprint(int x, int y);
void ClearLargeFootprint(int x, int y);
/** Building type 23 may stand here (bit 6 of the triangle B byte). */
bool IsHarbourSite(int x, int y);
/** The ten nodes a headquarters claims first are owned by nobody and a
 *  small building may stand at the node. */
bool IsUnclaimedSite(int x, int y);
/** No military building of the player, no completed one of another owner
 *  and no headquarters stands within four rings of the node. */
bool IsMilitarySiteAllowed(int x, int y, uint8_t player);
/** The geologist may put a sign here. */
bool IsNodeFreeForSign(int x, int y);
/** False when the building at the flag's door is a completed store. */
bool IsFlagFreeOfOccupiedStore(uint16_t flag);
