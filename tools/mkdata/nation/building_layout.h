// The building layout rows measured on the models.
#pragma once

#include "tools/mkdata/nation/building_model.h"
#include "world/data_layout.h"

/// The row of a model: each used anchor's screen offset, 0 for the unused.
data_layout::BUILDING_LAYOUT_ROW LayoutOfModel(const BUILDING_MODEL& model);
