// Whether the world can be played: every player of the header's count has
// a headquarters on a large site, none closer than the minimum to another;
// and how the mining resources divide among the four kinds.
#pragma once

#include <string>
#include <vector>

#include "world/map/map_header.h"

// Editor texts of the report.
inline constexpr int TEXT_CHECK_NO_HEADQUARTERS = 73;  // %d player
inline constexpr int TEXT_CHECK_BAD_SITE = 74;         // %d player
inline constexpr int TEXT_CHECK_TOO_CLOSE = 75;        // %d %d players
inline constexpr int TEXT_CHECK_PASSED = 77;
inline constexpr int TEXT_CHECK_RESOURCES = 78;
inline constexpr int TEXT_CHECK_NO_RESOURCES = 79;
inline constexpr int TEXT_RESOURCE_GOLD = 197;
inline constexpr int TEXT_RESOURCE_IRON = 198;
inline constexpr int TEXT_RESOURCE_COAL = 199;
inline constexpr int TEXT_RESOURCE_GRANITE = 200;

struct WORLD_CHECK_REPORT {
    bool failed = false;             // a headquarters problem; resources never fail
    std::vector<std::string> lines;  // one per finding, for the report window
};

/** Checks the published map with the header; texts come from the current
 *  world holder's text hook (empty without a holder or hook). */
WORLD_CHECK_REPORT CheckWorld(const MAP_HEADER& header);
