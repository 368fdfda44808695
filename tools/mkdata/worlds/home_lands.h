// How far each player's home land reaches. An island home is its island, a
// disc in open sea. A home on a continent holds a core about its start and
// the places of its mountain, wood and quarry, and from there spreads like
// water over the cheapest ground around it, node by node, until it holds as
// many nodes as every other home: along open lowland far, into sea,
// mountains and thick wood hardly at all, and never so near another home
// that the two would run into one another. Where the starts stand so close
// that a home could not hold three quarters of its disc, the homes stay
// discs as on an island.
#pragma once

#include <cstdint>
#include <vector>

#include "tools/mkdata/worlds/world_fields.h"

/// The ground a home may spread over at each node of the map.
struct HOME_GROUND {
    std::vector<int> cost;  ///< per node: what a step onto it costs beyond a plain step, hundredths of a node
    std::vector<int> room;  ///< per node: how much nearer its home's start is than any other, hundredths of a node
};

/// The number of nodes of a home of radius `radius`: those of a disc.
int HomeArea(int radius);

struct HOME_LANDS {
    /// Per node: 256 on a home's own land, falling to 0 over the three
    /// nodes beyond its rim.
    std::vector<uint16_t> weight;
    bool grown = false;  ///< the homes spread over the land; else they are discs
};

/** The home lands of `fields` (its starts, layout and offsets set). */
HOME_LANDS GrowHomeLands(const WORLD_FIELDS& fields, WORLD_SHAPE shape, const HOME_GROUND& ground);
