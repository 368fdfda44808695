// Drawing the published map node by node.
#include "tools/mkdata/worlds/world_map_picture.h"

#include "engine/gfx/map_layers.h"
#include "tools/mkdata/worlds/world_check.h"
#include "tools/mkdata/worlds/world_map_picture_table.h"
#include "world/map/build_predicates.h"
#include "world/map/map_header.h"
#include "world/map/map_object_type.h"
#include "world/map/node_queries.h"
#include "world/map/terrain_rules.h"
#include "world/map/terrain_type.h"

namespace {

using namespace map_picture;

// Fills one run of eight shades for each terrain type, then the mark colours from slot 184 (23 x
// 8) on. With 17 marks the last slot is 200, so a palette index fits in the byte of a pixel.
void MakePalette(HostPicture& picture)
{
    for (int t = 0; t < terrain_types; ++t) {
        for (int s = 0; s < shades; ++s) {
            const HostColour c = MAP_TERRAIN_COLOURS[t];
            const int percent = 55 + s * 10;
            // Shades run from 55 to 125 percent, so the brighter ones can pass 255: 240 at 125
            // percent gives 300, which is held at 255 and would otherwise wrap to 44 in the byte.
            auto shade = [percent](int v) { return uint8_t(v * percent / 100 > 255 ? 255 : v * percent / 100); };
            picture.palette[size_t(t * shades + s)] = {shade(c.red), shade(c.green), shade(c.blue)};
        }
    }
    for (int m = 0; m < mark_count; ++m) picture.palette[size_t(first_mark_colour + m)] = MAP_MARK_COLOURS[m];
}

/// The mark drawn at the centre of a node, or -1.
int NodeMark(int16_t x, int16_t y)
{
    // The first match wins, so the order of the tests ranks the marks: a headquarters hides an
    // animal, an animal hides the tree it stands by, and ore shows just where nothing else does.
    const uint16_t object = GetNodeObject(x, y);
    if (object >= HEADQUARTERS_MARK && object < HEADQUARTERS_MARK + MAP_HEADER_PLAYERS)
        return first_headquarters + (object - HEADQUARTERS_MARK);
    const uint8_t animal = uint8_t(GetNodeFigure(x, y) & 0xFF);
    if (animal != 0)
        return animal == 5 ? water_animal : land_animal;
    switch (ObjectKind(object)) {
    case map_object::TREE: return tree;
    case map_object::ROCK: return rock;
    case map_object::DECOR: return map_picture::object;
    default: break;
    }
    if (IsHarbourSite(x, y))
        return harbour;
    // The node must be mountain on all sides and hold an amount of at least 2. Eight kinds in a
    // row share one ore colour: kind 9 gives 9 / 8 = 1, the second ore mark, iron.
    if ((GetNodeTerrainProps(x, y) & terrain_props::ALL_MOUNTAIN) != 0 && GetResourceAmount(x, y) >= 2)
        return first_ore + GetResourceKind(x, y) / 8;
    return -1;
}

}  // namespace

HostPicture MapPicture(int zoom)
{
    HostPicture picture;
    const int width = MAP_LAYERS.width;
    const int height = MAP_LAYERS.height;
    picture.width = width * zoom;
    picture.height = height * zoom;
    picture.pixels.assign(size_t(picture.width) * size_t(picture.height), 0);
    MakePalette(picture);
    for (int16_t y = 0; y < height; ++y) {
        const int shift = (y & 1) != 0 ? zoom / 2 : 0;
        for (int16_t x = 0; x < width; ++x) {
            const int terrain = GetTerrainA(x, y) & TERRAIN_TYPE_MASK;
            const int brightness = GetMapByte(MapLayer::Shading, x, y);
            // Dividing by 129 keeps a brightness of up to 128 within the eight shades: 64 gives 3
            // and 128 gives 7. A result of 8 would reach into the colours of the next terrain
            // type.
            const int shade = brightness * shades / 129;
            // A terrain value beyond the colour table is drawn in the colour of type 17, so the
            // index stays below the marks.
            const uint8_t ground = uint8_t((terrain < terrain_types ? terrain : 17) * shades + shade);
            const int mark = NodeMark(x, y);
            for (int py = 0; py < zoom; ++py) {
                for (int px = 0; px < zoom; ++px) {
                    // The mark leaves a border of a quarter cell: at zoom 12 it covers pixels 3 to
                    // 8. At zoom 3 the quarter rounds to 0 and the mark fills the cell.
                    const bool centre = px >= zoom / 4 && px < zoom - zoom / 4 && py >= zoom / 4 && py < zoom - zoom / 4;
                    const bool drawn_mark = mark >= 0 && centre;
                    // The half-cell shift pushes the end of an odd row past the right edge; the
                    // remainder brings it back in at the left.
                    const int column = (x * zoom + px + shift) % picture.width;
                    picture.pixels[size_t(y * zoom + py) * size_t(picture.width) + size_t(column)] =
                        drawn_mark ? uint8_t(first_mark_colour + mark) : ground;
                }
            }
        }
    }
    // Headquarters as squares three nodes wide, over everything else.
    for (int16_t y = 0; y < height; ++y)
        for (int16_t x = 0; x < width; ++x) {
            // This needs a pass of its own, because cells painted later in the first pass would
            // cover parts of the squares.
            const int mark = NodeMark(x, y);
            // Headquarters are the last marks, so one comparison drops both -1 and the lower
            // marks.
            if (mark < first_headquarters)
                continue;
            // The square starts one cell left of the node's own shifted cell. At the map's edge it
            // is cut off, not wrapped as the ground is.
            const int left = x * zoom + ((y & 1) != 0 ? zoom / 2 : 0) - zoom;
            for (int py = y * zoom - zoom; py < y * zoom + 2 * zoom; ++py)
                for (int px = left; px < left + 3 * zoom; ++px)
                    if (px >= 0 && py >= 0 && px < picture.width && py < picture.height)
                        picture.pixels[size_t(py) * size_t(picture.width) + size_t(px)] =
                            uint8_t(first_mark_colour + mark);
        }
    return picture;
}
