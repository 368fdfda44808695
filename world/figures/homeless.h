// Homeless figures: owned figures that lost their task wander until one of
// them, at most one per 24 world steps, finds a way to a store of its owner,
// or until their patience runs out.
#pragma once

#include <cstdint>

class FIGURE_POOL;
struct FIGURE;

/// The store flag of the figure's owner, not stopping its job, nearest to
/// (x, y) by step distance (ties: the lowest store index); its position is
/// returned through x and y. False, leaving x and y, when there is none.
bool FindNearestStore(const FIGURE& figure, uint16_t& x, uint16_t& y);
/// The homeless figure in CURRENT_FIGURE takes its step: it dies once its
/// patience is out, searches a store when the search token is free, or
/// wanders to a passable neighbour, preferring to keep its heading.
void HomelessStep(FIGURE_POOL& pool);
