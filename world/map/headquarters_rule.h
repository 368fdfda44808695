// Where the players' headquarters may stand on a world that a game will
// start on: each player of the header's count needs one, on a node that
// takes a large building, no closer to another than the minimum distance.
// The map editor's check and the data set's world generator both judge
// their maps by this one rule.
#pragma once

#include <cstdint>
#include <vector>

#include "world/map/map_header.h"

/// The object code that marks where player p's headquarters will stand:
/// this plus p. A game clears the marks when it starts.
inline constexpr uint16_t HEADQUARTERS_MARK = 0x8000;
/// Headquarters closer than this (nodes, each axis the short way round)
/// break the rule.
inline constexpr int HEADQUARTERS_MIN_DISTANCE = 10;

enum class HeadquartersFault : uint8_t {
    Missing,       // the player has no headquarters position
    NotLargeSite,  // its node does not take a large building
    TooClose,      // another player's headquarters is nearer than the minimum
};

struct HEADQUARTERS_FINDING {
    HeadquartersFault fault;
    uint8_t player;  // 0-based
    uint8_t other;   // the other player of a TooClose finding

    friend bool operator==(const HEADQUARTERS_FINDING&, const HEADQUARTERS_FINDING&) = default;
};

/** Every breach of the rule on the published map, player by player; a pair
 *  too close is found from each side whose site takes a large building. */
std::vector<HEADQUARTERS_FINDING> FindHeadquartersFaults(const MAP_HEADER& header);
/** True when the map breaks the rule anywhere. */
bool HeadquartersCheckFails(const MAP_HEADER& header);
