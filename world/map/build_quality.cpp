// Computation of the build-quality byte and its update forms.
#include "world/map/build_quality.h"

#include <cstdlib>
#include <cstring>

#include "world/map/decor_object_table.h"
#include "world/map/map_node.h"
#include "world/map/map_object_type.h"
#include "world/map/node_queries.h"
#include "world/map/terrain_rules.h"
#include "world/map/terrain_type.h"
#include "world/hooks/world_record_hooks.h"

namespace {

namespace bq = build_quality;
namespace tp = terrain_props;

// Derives one byte per node, made of a kept footprint bit, several prohibition bits and a building
// level. ComputeQualityByte starts from the most forbidding value and lifts prohibitions step by
// step until the terrain, the node's object, its neighbours or its flag place stops it.
// ComputeBuildQuality folds the coordinates and, under the editor's rules, also rewrites the
// resources and harbour data; the Update functions all go through it. RULES is shared by every
// computation. A node's result also reads the stored byte of its flag place, so the order in which
// nodes are computed matters.
constexpr uint8_t HEIGHT_MASK = 0x7F;
constexpr uint8_t FLAG_KIND_NO_BUILDING = 3;
constexpr uint8_t EDITOR_RESOURCE_KEPT = 0x1F;   // kind and amount
constexpr uint8_t EDITOR_MINING_GROUND = 0x40;  // ground class

// The top bit of the stored byte is not part of the height and would add 128 to the comparisons
// below. An int is returned so that differences may go negative.
int HeightAt(MAP_NODE n)
{
    return NodeByte(MapLayer::Height, n) & HEIGHT_MASK;
}

BuildQualityRules RULES = BuildQualityRules::Game;

// Under the editor's rules no code counts as a flag, so a node holding one is judged by its ground
// like an empty node.
bool IsFlagCode(uint16_t code)
{
    return RULES == BuildQualityRules::Game && (code & map_object::CLASS_MASK) == map_object::FLAG;
}

bool IsBuildingCode(uint16_t code)
{
    return (code & map_object::CLASS_MASK) == map_object::BUILDING;
}

bool IsKind(uint16_t code, uint16_t kind)
{
    return IsLandscapeObject(code) && ObjectKind(code) == kind;
}

// What the six neighbours hold, as far as the node's quality depends on it.
struct SURROUNDINGS {
    bool flag = false;
    bool hemmed_in = false;   // a building, rock, field or fire beside the node
    bool tree = false;
    // Looked up only at the south-east neighbour, where the building's flag would stand.
    bool border_at_flag_place = false;
};

SURROUNDINGS LookAround(MAP_NODE node)
{
    static constexpr int ORDER[6] = {DIR_NORTH_EAST, DIR_EAST, DIR_SOUTH_EAST, DIR_SOUTH_WEST, DIR_WEST, DIR_NORTH_WEST};
    SURROUNDINGS s;
    for (int d : ORDER) {
        const MAP_NODE n = NeighbourNode(node, d);
        const uint16_t code = NodeObject(n);
        if (IsFlagCode(code))
            s.flag = true;
        else if (IsBuildingCode(code) || IsKind(code, map_object::ROCK) || IsKind(code, map_object::FIELD) ||
                 IsKind(code, map_object::FIRE))
            s.hemmed_in = true;
        else if (IsKind(code, map_object::TREE))
            s.tree = true;
        if (d == DIR_SOUTH_EAST && (NodeByte(MapLayer::TerrainA, n) & TERRAIN_A_BORDER))
            s.border_at_flag_place = true;
    }
    return s;
}

// Terrain on which nothing at all may stand or walk.
bool IsClosedTerrain(uint32_t props)
{
    if (props & (tp::SOME_CLASS_11 | tp::SOME_CLASS_4 | tp::ALL_WATER | tp::ALL_CLASS_5 | tp::SOME_CLASS_13))
        return true;
    // An exact comparison: the node is closed when these two bits are the whole result. One
    // further bit, such as some meadow, leaves it open.
    return props == (tp::SOME_CLASS_5 | tp::SOME_WATER);
}

// The quality of building land, given the flag place F; a slope too steep
// for any building keeps the level found so far.
uint8_t BuildingLandLevel(MAP_NODE node, MAP_NODE flag_place, const SURROUNDINGS& around, uint8_t level_so_far)
{
    const int height = HeightAt(node);
    // With the node at height 10, a flag place at 11 passes and one at 12 leaves the level as it
    // was.
    if (HeightAt(flag_place) >= height + 2)
        return level_so_far;
    if (GetMaxSlope(node.x, node.y) > 3)
        return level_so_far;
    if (around.tree)
        return bq::LEVEL_SMALL;

    uint8_t level = bq::LEVEL_LARGE;
    WalkRingNodes(node, 2, [&](MAP_NODE n) {
        if (IsBuildingCode(NodeObject(n)))
            level = bq::LEVEL_MEDIUM;
        // The height test comes after the building test and ends with false, so that small is
        // final; a building met later in the ring would otherwise raise it to medium again.
        if (std::abs(HeightAt(n) - height) > 2) {
            level = bq::LEVEL_SMALL;
            return false;
        }
        return true;
    });
    if (level != bq::LEVEL_LARGE)
        return level;

    // A large building also covers the west, north-west and north-east nodes.
    MAP_NODE n = node;
    // Each step starts from the node reached before, not from the centre. From (8, 8) the path is
    // (7, 8), (7, 7), (8, 7), which are the west, north-west and north-east neighbours.
    for (int d : {DIR_WEST, DIR_NORTH_EAST, DIR_EAST}) {
        n = NeighbourNode(n, d);
        if (NodeByte(MapLayer::RoadMarks, n) != 0 || IsFlagCode(NodeObject(n)))
            return bq::LEVEL_MEDIUM;
    }
    return bq::LEVEL_LARGE;
}

}  // namespace

void SetBuildQualityRules(BuildQualityRules rules)
{
    RULES = rules;
}

BuildQualityRules GetBuildQualityRules()
{
    return RULES;
}

namespace {

// The early returns rely on the byte already being stored, so a change to b or level counts only
// after another call of store. The large footprint bit is carried over from the old byte because
// nothing here can work it out again.
void ComputeQualityByte(MAP_NODE node)
{
    uint8_t& quality = MapLayerBase(MapLayer::BuildQuality)[NodeIndex(node)];
    uint8_t b = static_cast<uint8_t>((quality & bq::LARGE_FOOTPRINT) | bq::ALL_PROHIBITIONS);
    uint8_t level = bq::LEVEL_NOTHING;
    auto store = [&] { quality = static_cast<uint8_t>(b | level); };
    store();

    const uint32_t props = GetNodeTerrainProps(node.x, node.y);
    if (IsClosedTerrain(props))
        return;

    const uint16_t code = NodeObject(node);
    if (IsKind(code, map_object::TREE)) {
        b &= ~bq::NOT_PASSABLE;
        store();
        return;
    }
    if (IsKind(code, map_object::DECOR) && DecorObjectRules(code & 0xFF).blocks_building)
        return;
    if (IsKind(code, map_object::ROCK) || IsKind(code, map_object::FIELD))
        return;
    if (IsFlagCode(code)) {
        b &= ~bq::NOT_PASSABLE;
        store();
        return;
    }
    // The footprint bit stands for a large building next door whose code is not on this node, so
    // it blocks like a building.
    if (IsKind(code, map_object::FIRE) || (b & bq::LARGE_FOOTPRINT) || IsBuildingCode(code) ||
        IsKind(code, map_object::SHIP_HULL))
        return;
    if (NodeByte(MapLayer::TerrainA, node) & TERRAIN_A_BORDER) {
        b &= ~bq::NOT_PASSABLE;
        store();
        return;
    }

    const SURROUNDINGS around = LookAround(node);
    // A neighbouring flag forbids another flag here and keeps the level at nothing, yet the node
    // may still become a building site if that flag stands on its flag place.
    if (!around.flag) {
        b &= ~bq::NO_FLAG;
        level = bq::LEVEL_FLAG;
    }
    b &= ~bq::NOT_PASSABLE;
    if (NodeByte(MapLayer::RoadMarks, node) != 0) {
        store();
        return;
    }

    b &= ~bq::NO_ROAD;
    if ((props & tp::ALL_MEADOW) && !around.hemmed_in)
        b &= ~bq::NO_PLANTING;

    const MAP_NODE flag_place = NeighbourNode(node, DIR_FLAG_OF_BUILDING);
    const uint16_t flag_place_code = NodeObject(flag_place);
    const bool flag_on_place = IsFlagCode(flag_place_code);
    // An existing flag serves the building unless its kind rules that out; without one, the flag
    // place must still allow a flag. That is read from its stored byte, which may be out of date.
    // NO_FLAG itself depends on no other node's byte, so a second pass over the same nodes settles
    // the result.
    if (around.border_at_flag_place || around.hemmed_in ||
        (flag_on_place && WORLD_RECORDS.flag_kind(flag_place_code & map_object::INDEX_MASK) == FLAG_KIND_NO_BUILDING) ||
        (!flag_on_place && (NodeByte(MapLayer::BuildQuality, flag_place) & bq::NO_FLAG))) {
        store();
        return;
    }

    if (props & tp::ALL_MOUNTAIN) {
        // A mine accepts a steeper flag place than a house: from height 10, a place at 13 still
        // gives a mine, while 14 leaves the earlier level.
        if (HeightAt(flag_place) < HeightAt(node) + 4)
            level = bq::LEVEL_MINE;
        store();
        return;
    }
    if (props & tp::ALL_BUILDING_LAND)
        level = BuildingLandLevel(node, flag_place, around, level);
    store();
}

/// The editor keeps the resources byte in step with the ground: mining
/// ground keeps the tool's kind and amount under its ground class, any
/// other ground has none until the save works it out.
void MarkMiningGround(MAP_NODE node)
{
    uint8_t& resources = MapLayerBase(MapLayer::Resources)[NodeIndex(node)];
    // For example, 0x93 on mountain becomes 0x13 | 0x40 = 0x53.
    resources = (GetNodeTerrainProps(node.x, node.y) & tp::ALL_MOUNTAIN)
                    ? static_cast<uint8_t>((resources & EDITOR_RESOURCE_KEPT) | EDITOR_MINING_GROUND)
                    : 0;
}

}  // namespace

void ComputeBuildQuality(int x, int y)
{
    const MAP_NODE node = FoldNode(x, y);
    if (RULES == BuildQualityRules::Game) {
        ComputeQualityByte(node);
        return;
    }
    MarkMiningGround(node);
    ComputeQualityByte(node);
    uint8_t& triangle_b = MapLayerBase(MapLayer::TerrainB)[NodeIndex(node)];
    triangle_b = static_cast<uint8_t>(triangle_b & ~TERRAIN_B_HARBOUR_SITE);
}

void UpdateBuildQualityAround(int x, int y)
{
    const MAP_NODE node = FoldNode(x, y);
    ComputeBuildQuality(node.x, node.y);
    for (int d : {DIR_NORTH_WEST, DIR_NORTH_EAST, DIR_EAST, DIR_SOUTH_EAST, DIR_SOUTH_WEST, DIR_WEST}) {
        const MAP_NODE n = NeighbourNode(node, d);
        ComputeBuildQuality(n.x, n.y);
    }
}

void UpdateBuildQualityRings(int x, int y)
{
    const MAP_NODE node = FoldNode(x, y);
    ComputeBuildQuality(node.x, node.y);
    for (int radius = 1; radius <= 2; ++radius) {
        WalkRingNodes(node, radius, [](MAP_NODE n) {
            ComputeBuildQuality(n.x, n.y);
            return true;
        });
    }
}

void UpdateBuildQualityRect(int x, int y, int width, int height)
{
    ForEachMapNode(x, y, width, height, [](int16_t node_x, int16_t node_y, uint32_t) {
        ComputeBuildQuality(node_x, node_y);
    });
}

void UpdateBuildQualityAll()
{
    UpdateBuildQualityRect(0, 0, MAP_LAYERS.width, MAP_LAYERS.height);
}

void ClearBuildQualityLayer()
{
    // This also wipes the large footprint bits, which a later computation keeps but does not set,
    // so footprints must be marked again.
    std::memset(MapLayerBase(MapLayer::BuildQuality), 0, static_cast<size_t>(MAP_LAYERS.width) * MAP_LAYERS.height);
}
