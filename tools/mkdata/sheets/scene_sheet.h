// A scene for a person to look at: a nation's buildings at node spacing
// with their flags in the eight player colours, wares at the flags, what
// the painter draws at the layout offsets (smoke, glow, garrison flags,
// pennants, yard animals, harbour wares), and rows of trees and animals of
// the climate, all with shadows.
#pragma once

#include "tools/mkdata/art/sprite_set.h"
#include "tools/mkdata/sheets/contact_sheet.h"

/// `nation` is the list of nation `nation_index`, whose layout rows apply.
SHEET SceneSheet(const SPRITE_SET& landscape, const SPRITE_SET& nation, int climate, int nation_index);
