// The building layout rows and builder rounds measured on the models.
#pragma once

#include "tools/mkdata/nation/building_model.h"
#include "world/data_layout.h"

/// The row of a model: each used anchor's screen offset, 0 for the unused.
data_layout::BUILDING_LAYOUT_ROW LayoutOfModel(const BUILDING_MODEL& model);

/// The builder's round about a model's footprint (the parts standing on
/// the ground): two places before its front, two by its west side, two by
/// its east side, each at least 20 px (across plus down) from every node
/// the building covers; `large` covers the west, north-west and north-east
/// nodes as well.
data_layout::BUILDER_PATH BuilderPathOfModel(const BUILDING_MODEL& model, bool large);
