// What a building looks like before it is finished, and after.
#pragma once

#include <vector>

#include "tools/mkdata/art/art_model.h"

/// The timber frame of a building: posts at the corners of its walls and
/// beams along their tops and roof ridges.
std::vector<ART_PART> FrameParts(const std::vector<ART_PART>& building);
/// A site being levelled: its corner stakes around heaps of dug earth.
std::vector<ART_PART> LevellingSiteParts();
/// A levelled site with pegs and a few boards.
std::vector<ART_PART> SiteParts();
