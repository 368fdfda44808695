// The 32 building types as models in a nation's style; each type has its
// own outline (towers, chimneys, wheels, pens, heaps) in every nation.
#pragma once

#include "tools/mkdata/nation/building_model.h"

constexpr int kBuildingTypeCount = 32;

/// Type 0-31 of nation 0-3. The type-7 and type-8 yards, the harbour's slip
/// and the military pennant staffs lie at the nation's fixed offsets.
BUILDING_MODEL BuildingModel(int type, int nation);

/// A headquarters in any style (the mission headquarters has its own).
BUILDING_MODEL HeadquartersModel(const NATION_STYLE& style);

/// The mill's sails turned to phase 0-7 (type 10 only).
BUILDING_MODEL MillModel(int nation, int phase);
/// The harbour's crane turned to phase 0-7 (type 23 only).
BUILDING_MODEL HarbourModel(int nation, int phase);
