// The editor's build quality: the world's computation where no flags,
// roads, player buildings or figures exist and headquarters marks are no
// flags, and where every update also clears the harbour-site bit, which the
// game finds again on its own.
#pragma once

#include <cstdint>

class RANDOM;

namespace mapedit {

/** Build-quality byte of the node under the editor's rules. */
void ComputeBuildQuality(int x, int y);
/** ComputeBuildQuality, then clears the node's harbour-site bit. */
void ComputeBuildQualityAndHarbour(int x, int y);
/** The node and its six neighbours. */
void UpdateBuildQualityAround(int x, int y);
/** The node and the rings of radius 1 and 2. */
void UpdateBuildQualityRings(int x, int y);
/** Every node of a rectangle (folded into the map). */
void RecomputeBuildQualityRect(int x, int y, int width, int height);
void RecomputeBuildQualityAll();
/** The node takes a large building. */
bool IsLargeBuildingSite(int x, int y);
/** The largest height difference to one of the six neighbours. */
int MaxHeightStepAround(int x, int y);
/** The world's tree planting with the variant drawn from `random` (the
 *  editor's), then the build quality around it twice. */
void PlantTree(int x, int y, int species, bool grown, RANDOM& random);
/** Shading of the whole map. */
void UpdateShadingAll();

}  // namespace mapedit
