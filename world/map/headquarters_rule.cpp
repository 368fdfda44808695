// The headquarters rule, judged on the published map.
#include "world/map/headquarters_rule.h"

#include "engine/gfx/map_layers.h"
#include "world/map/build_predicates.h"
#include "world/map/map_pos.h"
#include "world/map/terrain_type.h"

// Walks the players of the header's count, at most MAP_HEADER_PLAYERS, and gives each either one
// site fault or a check against every other placed headquarters. The map the header belongs to
// must be published first, since site quality and map size come from the shared layers.
std::vector<HEADQUARTERS_FINDING> FindHeadquartersFaults(const MAP_HEADER& header)
{
    std::vector<HEADQUARTERS_FINDING> findings;
    const int count = header.player_count < MAP_HEADER_PLAYERS ? header.player_count : MAP_HEADER_PLAYERS;
    for (int p = 0; p < count; ++p) {
        const auto player = static_cast<uint8_t>(p);
        if (header.hq_x[p] == MAP_NO_POSITION) {
            findings.push_back({HeadquartersFault::Missing, player, player});
            continue;
        }
        // The position test above must come first: MAP_NO_POSITION is no node to look up.
        if (GetBuildQualityLevel(header.hq_x[p], header.hq_y[p]) != build_quality::LEVEL_LARGE) {
            findings.push_back({HeadquartersFault::NotLargeSite, player, player});
            continue;
        }
        const MAPPOS at(header.hq_x[p], header.hq_y[p], MAP_LAYERS.width, MAP_LAYERS.height);
        for (int other = 0; other < count; ++other) {
            // The other site's own quality is not asked, and a distance of exactly 10 passes.
            if (other != p && header.hq_x[other] != MAP_NO_POSITION &&
                at.Distance(header.hq_x[other], header.hq_y[other]) < HEADQUARTERS_MIN_DISTANCE)
                findings.push_back({HeadquartersFault::TooClose, player, static_cast<uint8_t>(other)});
        }
    }
    return findings;
}

bool HeadquartersCheckFails(const MAP_HEADER& header)
{
    return !FindHeadquartersFaults(header).empty();
}
