// Node brightness from the heights of the node and six nodes around it.
#include "world/map/node_shading.h"

#include <algorithm>

#include "engine/gfx/map_layers.h"
#include "world/map/map_node.h"

namespace {

constexpr uint8_t HEIGHT_MASK = 0x7F;
constexpr int FLAT_BRIGHTNESS = 64;
constexpr int MAX_BRIGHTNESS = 128;
constexpr int SLOPE_WEIGHT = 3;

int HeightAt(MAP_NODE n)
{
    return NodeByte(MapLayer::Height, n) & HEIGHT_MASK;
}

}  // namespace

uint8_t NodeBrightness(int x, int y)
{
    const MAP_NODE p = FoldNode(x, y);
    const MAP_NODE w = NeighbourNode(p, DIR_WEST);
    const MAP_NODE sw = NeighbourNode(p, DIR_SOUTH_WEST);
    const int hp = HeightAt(p);
    const int hw = HeightAt(w);
    const int hnw = HeightAt(NeighbourNode(p, DIR_NORTH_WEST));
    const int hne = HeightAt(NeighbourNode(p, DIR_NORTH_EAST));
    const int hsw = HeightAt(sw);
    const int ht = HeightAt(NeighbourNode(sw, DIR_WEST));
    const int hu = HeightAt(NeighbourNode(w, DIR_WEST));
    // The differences of the six triangles around the node, each taken
    // against the light that falls from the north-west.
    const int s = (2 * hw - hnw - hp) + (hp + hnw - 2 * hne) + (hp - hne) + (2 * ht - hp - hsw) + (hsw - hp) +
                  (ht + hu - 2 * hp);
    return static_cast<uint8_t>(std::clamp(FLAT_BRIGHTNESS - SLOPE_WEIGHT * s, 0, MAX_BRIGHTNESS));
}

void ShadeRect(int x, int y, int width, int height)
{
    uint8_t* shading = MapLayerBase(MapLayer::Shading);
    ForEachMapNode(x, y, width, height, [shading](int16_t node_x, int16_t node_y, uint32_t index) {
        shading[index] = NodeBrightness(node_x, node_y);
    });
}

void ShadeMap()
{
    ShadeRect(0, 0, MAP_LAYERS.width, MAP_LAYERS.height);
}
