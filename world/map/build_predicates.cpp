// Build predicates over the stored build-quality byte.
#include "world/map/build_predicates.h"

#include "world/map/map_node.h"
#include "world/map/map_object_type.h"
#include "world/map/map_objects.h"
#include "world/map/node_queries.h"
#include "world/map/terrain_type.h"
#include "world/hooks/world_record_hooks.h"

namespace {

namespace bq = build_quality;

// Answers placement questions from a node's stored build-quality byte, whose low three bits are a
// level and whose higher bits are separate flags. The simple predicates mask that byte; the wider
// ones add terrain, ownership, nearby objects and the records behind WORLD_RECORDS. The level is
// not worked out here, so an answer is as current as the stored byte. Only the two footprint
// setters write, and they change a single bit.
constexpr uint8_t OWNER_MASK = 0x07;
constexpr uint8_t NO_OWNER = 7;
constexpr uint8_t CATEGORY_STORE = 2;
constexpr uint8_t CATEGORY_MILITARY = 3;
constexpr uint8_t TYPE_HEADQUARTERS = 24;
constexpr uint16_t STATE_COMPLETE = 0x0100;

uint8_t QualityByte(int x, int y)
{
    return GetBuildQuality(static_cast<int16_t>(x), static_cast<int16_t>(y));
}

}  // namespace

uint8_t GetBuildQualityLevel(int x, int y)
{
    return QualityByte(x, y) & bq::LEVEL_MASK;
}

bool CanBuildSmall(int x, int y)
{
    const uint8_t level = GetBuildQualityLevel(x, y);
    // The upper bound matters: a mine's level 5 is above large but takes no ordinary building.
    return level >= bq::LEVEL_SMALL && level <= bq::LEVEL_LARGE;
}

bool CanBuildMedium(int x, int y)
{
    const uint8_t level = GetBuildQualityLevel(x, y);
    return level == bq::LEVEL_MEDIUM || level == bq::LEVEL_LARGE;
}

bool CanBuildMine(int x, int y)
{
    return GetBuildQualityLevel(x, y) == bq::LEVEL_MINE;
}

bool CanBuildLarge(int x, int y)
{
    return GetBuildQualityLevel(x, y) == bq::LEVEL_LARGE;
}

bool CanBuildSizeClass(uint8_t size_class, int x, int y)
{
    constexpr uint8_t size_small = 1;
    constexpr uint8_t size_medium = 2;
    constexpr uint8_t size_mine = 3;
    constexpr uint8_t size_large = 4;
    // Class numbers are not levels: class 3 is a mine and needs level 5, while class 4 is large
    // and needs level 4.
    switch (size_class) {
    case size_small:
        return CanBuildSmall(x, y);
    case size_medium:
        return CanBuildMedium(x, y);
    case size_mine:
        return CanBuildMine(x, y);
    case size_large:
        return CanBuildLarge(x, y);
    default:
        return false;
    }
}

bool IsNodeFlag08Clear(int x, int y)
{
    return (QualityByte(x, y) & bq::NO_PLANTING) == 0;
}

bool IsNodePassable(int x, int y)
{
    return (QualityByte(x, y) & bq::NOT_PASSABLE) == 0;
}

bool CanPlaceFlagAt(int x, int y)
{
    return (QualityByte(x, y) & bq::NO_FLAG) == 0;
}

bool IsNodeRoadBlocked(int x, int y)
{
    return (QualityByte(x, y) & bq::NO_ROAD) != 0;
}

bool IsLargeFootprint(int x, int y)
{
    return (QualityByte(x, y) & bq::LARGE_FOOTPRINT) != 0;
}

void SetLargeFootprint(int x, int y)
{
    SetBuildQuality(static_cast<int16_t>(x), static_cast<int16_t>(y), QualityByte(x, y) | bq::LARGE_FOOTPRINT);
}

void ClearLargeFootprint(int x, int y)
{
    // The complement is an int with its high bits set, so the result is cut back to a byte: 0x84
    // becomes 0x04, with the level kept.
    SetBuildQuality(static_cast<int16_t>(x), static_cast<int16_t>(y), QualityByte(x, y) & ~bq::LARGE_FOOTPRINT & 0xFF);
}

bool IsHarbourSite(int x, int y)
{
    return (GetTerrainB(static_cast<int16_t>(x), static_cast<int16_t>(y)) & TERRAIN_B_HARBOUR_SITE) != 0;
}

bool IsUnclaimedSite(int x, int y)
{
    // The node, then the walk that a headquarters' first claim covers.
    static constexpr int CLAIM_WALK[9] = {3, 5, 0, 1, 1, 2, 3, 4, 0};
    MAP_NODE n = FoldNode(x, y);
    if ((GetNodeOwnership(n.x, n.y) & OWNER_MASK) != NO_OWNER)
        return false;
    for (int d : CLAIM_WALK) {
        n = NeighbourNode(n, d);
        if ((GetNodeOwnership(n.x, n.y) & OWNER_MASK) != NO_OWNER)
            return false;
    }
    // By now n stands at the end of the walk, so the level is read at the original x and y.
    return CanBuildSmall(x, y);
}

bool IsMilitarySiteAllowed(int x, int y, uint8_t player)
{
    const MAP_NODE centre = FoldNode(x, y);
    // The rings start at 1, so a building on the centre node itself is not looked at. In the ring
    // test below, true means that the node raises no objection.
    for (int radius = 1; radius <= 4; ++radius) {
        const bool clear = WalkRingNodes(centre, radius, [player](MAP_NODE n) {
            const uint16_t building = GetBuildingAt(n.x, n.y);
            if (building == 0xFFFF)
                return true;
            // A headquarters forbids the site whoever owns it. It is tested before the category,
            // since the next test lets any non-military building pass.
            if (WORLD_RECORDS.building_type(building) == TYPE_HEADQUARTERS)
                return false;
            if (WORLD_RECORDS.building_category(building) != CATEGORY_MILITARY)
                return true;
            // The player's own military building counts even while under construction, so this
            // comes before the test for completion. Another owner's counts once bit 0x0100 is set:
            // state 0x0040 is no obstacle, 0x0100 is.
            if (WORLD_RECORDS.building_owner(building) == player)
                return false;
            return (WORLD_RECORDS.building_state(building) & STATE_COMPLETE) == 0;
        });
        if (!clear)
            return false;
    }
    return true;
}

bool IsNodeFreeForSign(int x, int y)
{
    return IsNodePassable(x, y) && !IsResourceSign(x, y) && GetFlagAt(x, y) == 0xFFFF && !IsTreeAt(x, y);
}

bool IsFlagFreeOfOccupiedStore(uint16_t flag)
{
    MAP_NODE node;
    // A flag without a known node has no door to look at and counts as free.
    if (!WORLD_RECORDS.flag_node(flag, &node))
        return true;
    const MAP_NODE door = NeighbourNode(FoldNode(node.x, node.y), DIR_BUILDING_OF_FLAG);
    const uint16_t building = GetBuildingAt(door.x, door.y);
    if (building == 0xFFFF)
        return true;
    // Both conditions are needed: a store still under construction leaves its flag free, and so
    // does a completed building of another category.
    return !(WORLD_RECORDS.building_category(building) == CATEGORY_STORE &&
             (WORLD_RECORDS.building_state(building) & STATE_COMPLETE));
}
