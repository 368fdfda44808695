// Folding of coordinates on the wrapping world: both map axes are rings, so
// positions are reduced into the world and differences taken the short way.
#pragma once

#include <cstdint>

/// Folds `value` into 0 .. size - 1 (size must be above 0); -1 gives size - 1.
int32_t WrapCoordinate(int32_t value, int32_t size);

/// The difference end - start folded to the shortest signed step on a ring of
/// `size`: a difference above half the size goes the other way round.
int32_t WrapDelta(int32_t start, int32_t end, int32_t size);
