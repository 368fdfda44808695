// The editor's build quality is the world's under BuildQualityRules::Editor
// (world/map/build_quality.h), which the world holder sets while it exists;
// these are the editor's own operations around it.
#pragma once

#include <cstdint>

class RANDOM;

namespace mapedit {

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
