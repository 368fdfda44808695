// The owner map: a palette of the players' ramps and a few land colours,
// one colour a node.
#include "tools/view_sheets/owner_map.h"

#include "engine/gfx/map_layers.h"
#include "tools/mkdata/palette_layout.h"
#include "world/map/map_object_type.h"
#include "world/map/terrain_rules.h"
#include "world/map/terrain_type.h"
#include "world/territory/node_territory.h"

namespace {

// Palette indices: the players' ramps as the game's palette holds them,
// then the land.
constexpr uint8_t WATER = 200;
// Paints the current map as blocks of flat colour. NodeColour chooses a palette index from a
// node's owner, object, road marks and terrain, and OwnerMapPicture fills in the palette and
// spreads each index over a block. The two must agree on the indices, so a new colour needs an
// entry in both. The map has to be in place before the call, since its size is read from
// MAP_LAYERS.
constexpr uint8_t MOUNTAIN = 201;
constexpr uint8_t LAND = 202;
constexpr uint8_t TREE = 203;
constexpr uint8_t BACKGROUND = 204;
constexpr int PLAYERS = 7;
// Shades of a player's ramp: land, road, building or flag.
constexpr int LAND_SHADE = 0;
constexpr int ROAD_SHADE = 2;
constexpr int BUILDING_SHADE = 3;

uint8_t NodeColour(int16_t x, int16_t y)
{
    const uint16_t object = GetNodeObject(x, y);
    const uint8_t owner = GetNodeOwner(x, y);
    // Ownership goes before terrain, so an owned water node still shows its player; owners from 7
    // up count as none.
    if (owner < PLAYERS) {
        const uint16_t kind = object & map_object::CLASS_MASK;
        int shade = LAND_SHADE;
        // A building or flag wins over road marks on the same node.
        if (kind == map_object::BUILDING || kind == map_object::FLAG)
            shade = BUILDING_SHADE;
        else if (GetMapByte(MapLayer::RoadMarks, x, y) != 0)
            shade = ROAD_SHADE;
        // The shade must stay below player_shades, or the index would run into the next player's
        // ramp.
        return static_cast<uint8_t>(palette_layout::player_first + owner * palette_layout::player_shades + shade);
    }
    const uint32_t props = GetNodeTerrainProps(x, y);
    // One set bit of the mask is enough, and water is tested before mountain.
    if ((props & terrain_props::ALL_WATER) != 0)
        return WATER;
    if ((props & terrain_props::ALL_MOUNTAIN) != 0)
        return MOUNTAIN;
    return (object & map_object::KIND_MASK) == map_object::TREE ? TREE : LAND;
}

}  // namespace

HostPicture OwnerMapPicture(int scale)
{
    HostPicture picture;
    const int w = MAP_LAYERS.width;
    const int h = MAP_LAYERS.height;
    // The extra half node makes room for the shifted rows: 100 nodes at scale 3 give 301 pixels.
    picture.width = w * scale + scale / 2;
    picture.height = h * scale;
    picture.pixels.assign(static_cast<size_t>(picture.width) * picture.height, BACKGROUND);
    for (int i = 0; i < palette_layout::player_count * palette_layout::player_shades; ++i) {
        const RGB_COLOUR& c = palette_layout::PLAYER_COLOURS[i];
        picture.palette[size_t(palette_layout::player_first + i)] = HostColour{c.red, c.green, c.blue};
    }
    picture.palette[WATER] = HostColour{40, 70, 130};
    picture.palette[MOUNTAIN] = HostColour{120, 112, 104};
    picture.palette[LAND] = HostColour{92, 110, 64};
    picture.palette[TREE] = HostColour{56, 80, 40};
    picture.palette[BACKGROUND] = HostColour{0, 0, 0};
    for (int y = 0; y < h; ++y) {
        // Whole-number halving: scale 3 shifts odd rows by 1 pixel, scale 1 not at all.
        const int shift = (y % 2) * (scale / 2);
        for (int x = 0; x < w; ++x) {
            const uint8_t colour = NodeColour(static_cast<int16_t>(x), static_cast<int16_t>(y));
            for (int dy = 0; dy < scale; ++dy)
                for (int dx = 0; dx < scale; ++dx)
                    picture.pixels[size_t(y * scale + dy) * size_t(picture.width) + size_t(x * scale + dx + shift)] =
                        colour;
        }
    }
    return picture;
}
