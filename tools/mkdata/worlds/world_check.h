// What a finished world must offer its players: what each player finds
// around their start. Whether the headquarters may stand where they do is
// the world's own rule (headquarters_rule.h), which the map editor applies
// too.
#pragma once

#include <array>
#include <cstdint>

#include "world/map/headquarters_rule.h"

/// What lies within a radius of a start position on the published map.
struct START_STATS {
    int land = 0;       ///< nodes where a small, medium or large building may stand
    int wood = 0;       ///< grown trees a woodcutter may fell
    int stone = 0;      ///< stones in the rocks
    int mountain = 0;   ///< mining ground nodes
    std::array<int, 4> ore{};  ///< deposit amounts by kind (coal, iron, gold, granite)
};

/** Counts over the node and the hexagonal rings 1 .. radius around it. */
START_STATS CountAroundStart(int x, int y, int radius);
