// The builder at work on a construction site: an ownerless figure that walks
// between the work spots of the site's phases and works at each.
#pragma once

#include <cstdint>

class FIGURE_POOL;

/// The building-bound figure in CURRENT_FIGURE takes its step.
void BuildingBoundStep(FIGURE_POOL& pool);
/// The target pixel offset of the builder at the phase (0-5) of a site of
/// the nation and building type (the shared builder path table); false for
/// a nation, type or phase beyond it.
bool BuilderPathTarget(uint8_t nation, uint8_t type, uint8_t phase, int8_t& tx, int8_t& ty);
