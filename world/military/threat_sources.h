// The enemy garrisons and headquarters a garrison's threat is weighed
// against, gathered once for a whole pass over the garrisons: their places
// and regions do not change while the pass keeps garrisons at strength, and
// looking each one up again for every garrison of the pass was most of the
// pass's work.
#pragma once

#include <cstdint>
#include <vector>

#include "world/map/map_pos.h"

class BUILDING_POOL;
class GARRISON_POOL;

struct THREAT_SOURCE {
    uint16_t building;
    uint16_t garrison;  // GARRISON_POOL::none for a headquarters
    int16_t x;          // the building's own node
    int16_t y;
    uint8_t owner;
    uint8_t region;
};

class THREAT_SOURCES {
public:
    /// Every used garrison in index order, then every headquarters in
    /// index order, each whose building has a node on the map.
    void Gather(const GARRISON_POOL& garrisons, const BUILDING_POOL* buildings);

    struct NEARNESS {
        int nearness;               // 24 less the distance of the nearest, 0 for none within 23
        uint16_t last_building;     // the last enemy weighed; 0xFFFF for none
    };
    /// How near the nearest enemy of the owner stands to the node in the
    /// same region; the garrison itself is left out.
    NEARNESS Weigh(uint16_t garrison, uint8_t owner, const MAPPOS& node, uint8_t region) const;

private:
    std::vector<THREAT_SOURCE> sources_;
};
