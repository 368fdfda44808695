// What a finished world must offer its players: the check that every
// headquarters stands on a large site away from the others, and what each
// player finds around their start.
#pragma once

#include <array>
#include <cstdint>

#include "world/map/map_header.h"

/// The object code that marks where player p's headquarters will stand:
/// this plus p.
inline constexpr uint16_t HEADQUARTERS_MARK = 0x8000;
/// Headquarters closer than this (nodes, each axis the short way round)
/// fail the check.
inline constexpr int HEADQUARTERS_MIN_DISTANCE = 10;

/** True when a player of the header's count has no headquarters, when one
 *  stands on a node of the published map that does not take a large
 *  building, or when two stand closer than HEADQUARTERS_MIN_DISTANCE. */
bool HeadquartersCheckFails(const MAP_HEADER& header);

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
