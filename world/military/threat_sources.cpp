// The threat sources of a garrison pass.
#include "world/military/threat_sources.h"

#include <algorithm>

#include "engine/gfx/map_layers.h"
#include "world/economy/building_types.h"
#include "world/hooks/world_record_hooks.h"
#include "world/map/map_type.h"
#include "world/pools/building_pool.h"
#include "world/pools/garrison_pool.h"

namespace {

// Gather lists the possible enemies with node, owner and region, and Weigh runs through that list
// for one garrison at a time. Gather has to come first, and again whenever places or owners have
// changed, as Weigh looks nothing up afresh. The order of the list matters too, because Weigh
// reports the last enemy in it.
constexpr int threat_reach = 24;

// The building's own node as SetCursorToBuilding finds it, without moving
// the map cursor.
bool BuildingNode(uint16_t building, MAPPOS& node)
{
    MAP_NODE flag_node;
    if (!WORLD_RECORDS.flag_node(WORLD_RECORDS.building_flag(building), &flag_node))
        return false;
    // Only the map's width and height come from the cursor; its position is neither used nor
    // changed.
    node = MAPPOS(flag_node.x, flag_node.y, MAP_CURSOR.width, MAP_CURSOR.height);
    node.Step(DIR_BUILDING_OF_FLAG);
    return true;
}

}  // namespace

void THREAT_SOURCES::Gather(const GARRISON_POOL& garrisons, const BUILDING_POOL* buildings)
{
    sources_.clear();
    const auto add = [this](uint16_t building, uint16_t garrison, uint8_t owner) {
        MAPPOS node;
        if (BuildingNode(building, node))
            sources_.push_back({building, garrison, node.x, node.y, owner, GetNodeRegion(node.x, node.y)});
    };
    // The 32-bit index can't wrap, even if the highest index were 65535.
    for (uint32_t i = 0; i <= garrisons.GetHighest() && i < garrisons.GetCapacity(); ++i) {
        const GARRISON& garrison = *garrisons.GetRecord(static_cast<uint16_t>(i));
        if (garrison.IsUsed())
            add(garrison.building, static_cast<uint16_t>(i), garrison.owner);
    }
    if (buildings == nullptr)
        return;
    for (uint32_t i = 0; i <= buildings->GetHighest() && i < buildings->GetCapacity(); ++i) {
        const BUILDING& building = *buildings->GetRecord(static_cast<uint16_t>(i));
        // Headquarters carry no garrison index, so they are added with none in its place.
        if (building.IsUsed() && building.type == building_type::headquarters)
            add(static_cast<uint16_t>(i), GARRISON_POOL::none, building.GetOwner());
    }
}

THREAT_SOURCES::NEARNESS THREAT_SOURCES::Weigh(uint16_t garrison, uint8_t owner, const MAPPOS& node,
                                               uint8_t region) const
{
    NEARNESS result{0, GARRISON_POOL::none};
    for (const THREAT_SOURCE& source : sources_) {
        if (source.garrison == garrison || source.owner == owner)
            continue;
        // Set before the region test, so an enemy in another region is still reported here while
        // adding nothing to the nearness.
        result.last_building = source.building;
        if (source.region != region)
            continue;
        const int dx = source.x - node.x;
        const int dy = source.y - node.y;
        // The distance is the square root rounded down: below the reach
        // exactly when its square is.
        if (dx * dx + dy * dy < threat_reach * threat_reach)
            result.nearness = std::max(result.nearness, threat_reach - node.EuclidDistance(source.x, source.y));
    }
    return result;
}
