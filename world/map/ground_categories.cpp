// Ground categories of the resources byte, from the terrain around a node.
#include "world/map/map_node.h"
#include "world/map/terrain_generation.h"
#include "world/map/terrain_rules.h"
#include "world/map/terrain_type.h"

namespace {

namespace tp = terrain_props;

constexpr uint8_t KEEP_DEPOSIT = 0x1F;
constexpr uint8_t MOUNTAIN_GROUND = 0x40;
constexpr uint8_t BUILDING_GROUND = 0x20;
constexpr uint8_t BUILDING_GROUND_ENCLOSED = 0x21;
constexpr uint8_t CLASS_6_GROUND = 0xE0;
constexpr uint8_t SHORE_WATER = 0x87;
constexpr int LAND_RINGS = 3;
constexpr int ENCLOSED_ABOVE = 24;
constexpr int BUILDING_LAND_POINTS = 1;
constexpr int CLASS_5_POINTS = 10;

// Building land counts 1 for each node of the three rings around that is
// building land too and 10 for each that the rules count as enclosing.
uint8_t BuildingGround(MAP_NODE node, uint32_t enclosing_props)
{
    int count = 0;
    for (int ring = 1; ring <= LAND_RINGS; ++ring) {
        WalkRingNodes(node, ring, [&count, enclosing_props](MAP_NODE n) {
            const uint32_t props = GetNodeTerrainProps(n.x, n.y);
            if (props & tp::ALL_BUILDING_LAND)
                count += BUILDING_LAND_POINTS;
            else if (props & enclosing_props)
                count += CLASS_5_POINTS;
            return true;
        });
    }
    return count > ENCLOSED_ABOVE ? BUILDING_GROUND_ENCLOSED : BUILDING_GROUND;
}

// Water with a neighbour that is neither all water nor closed terrain is
// shore water.
uint8_t WaterGround(MAP_NODE node)
{
    for (int d : {DIR_NORTH_WEST, DIR_NORTH_EAST, DIR_EAST, DIR_SOUTH_EAST, DIR_SOUTH_WEST, DIR_WEST}) {
        const MAP_NODE n = NeighbourNode(node, d);
        if ((GetNodeTerrainProps(n.x, n.y) & (tp::ALL_WATER | tp::SOME_CLASS_13)) == 0)
            return SHORE_WATER;
    }
    return 0;
}

uint8_t GroundCategory(MAP_NODE node, uint8_t old, const GROUND_CATEGORY_RULES& rules)
{
    const uint32_t props = GetNodeTerrainProps(node.x, node.y);
    if (props & tp::ALL_MOUNTAIN)
        return static_cast<uint8_t>((old & KEEP_DEPOSIT) | MOUNTAIN_GROUND);
    if (props & tp::ALL_BUILDING_LAND)
        return BuildingGround(node, rules.enclosing_props);
    if ((props & tp::ALL_CLASS_6) && rules.class_6_ground)
        return CLASS_6_GROUND;
    if (props & tp::ALL_WATER)
        return rules.water_ground ? WaterGround(node) : old;
    return 0;
}

}  // namespace

const GROUND_CATEGORY_RULES GAME_GROUND_RULES{tp::ALL_CLASS_5, true, true};

void SetGroundCategoriesRect(int x, int y, int width, int height, const GROUND_CATEGORY_RULES& rules)
{
    uint8_t* resources = MapLayerBase(MapLayer::Resources);
    ForEachMapNode(x, y, width, height, [resources, &rules](int16_t node_x, int16_t node_y, uint32_t index) {
        resources[index] = GroundCategory(MAP_NODE{node_x, node_y}, resources[index], rules);
    });
}

void SetGroundCategories()
{
    SetGroundCategoriesRect(0, 0, MAP_LAYERS.width, MAP_LAYERS.height);
}
