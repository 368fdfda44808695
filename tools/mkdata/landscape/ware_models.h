// A model per ware kind (0-30), lying as it lies at a flag.
#pragma once

#include <vector>

#include "tools/mkdata/art/art_model.h"

std::vector<ART_PART> WareParts(int ware_kind);
