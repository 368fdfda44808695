// One node of the landscape: two textured, Gouraud-shaded triangles, the
// strips that soften the edges towards other terrain, the roads and the
// territory markers. Vertices are pushed out by a pixel so that the
// triangles of neighbouring nodes overlap instead of leaving seams.
#include "ui/landscape/node_triangles.h"

#include "engine/gfx/bob.h"
#include "engine/gfx/clip.h"
#include "engine/gfx/map_layers.h"
#include "engine/gfx/polygon_filler.h"
#include "session/resources/resource_set.h"
#include "ui/landscape/terrain_tables.h"
#include "world/data_layout.h"
#include "world/territory/exploration.h"
#include "world/territory/node_territory.h"

namespace {

// Paints one landscape node from the map layers, back to front. The indexes of the surrounding
// nodes lead to their terrain, heights and shading, from which the screen corners of the node's
// two triangles are worked out. The triangles come first, then the strips towards differing
// neighbours, then roads and last the border markers. A visibility mask decides for each part
// whether it is drawn, and for the triangles and strips also whether it is dimmed. Triangles,
// strips and roads all pass through the global POLYGON_FILL, which must be filled completely
// before each call of DrawTexturedTriangle.
constexpr uint8_t HEIGHT_MASK = 0x7F;
// Brightness is a shading byte times 256, so this equals a shading byte of 64.
constexpr int32_t NEUTRAL = 0x4000;
constexpr int32_t OPAQUE = -1;
constexpr int32_t KEY_ZERO = 0;
constexpr uint8_t NO_STRIP = 255;

// Visibility bits of the painter's mask.
constexpr uint8_t LOWER_SEEN = 0x01;
constexpr uint8_t RIGHT_SEEN = 0x02;
constexpr uint8_t EDGE_RIGHT = 0x04;
constexpr uint8_t EDGE_LOWER_RIGHT = 0x08;
constexpr uint8_t EDGE_LOWER_LEFT = 0x10;
constexpr uint8_t NODE_SEEN = 0x20;
constexpr uint8_t LOWER_TOUCHED = 0x40;
constexpr uint8_t RIGHT_TOUCHED = 0x80;
// Land that is touched but not seen keeps a quarter of its brightness: 0x4000 becomes 0x1000.
constexpr int FOG_SHIFT = 2;

// Suppression of the strips under a road that runs along their edge.
constexpr uint8_t ROAD_ALONG_LR_LL = 0x08;
constexpr uint8_t ROAD_ALONG_R_LR = 0x10;
// This mask and the next cover the two-bit fields that PaintRoads reads at shifts 4 and 0, but in
// the neighbour's byte, since a road is stored at only one of its two ends.
constexpr uint8_t ROAD_R_TO_LR = 0x30;   // the right neighbour's road to its lower left
constexpr uint8_t ROAD_LL_TO_LR = 0x03;  // the lower left neighbour's road to its right

constexpr uint8_t ROAD_ON_MOUNTAIN = 0x40;  // the right triangle's byte
constexpr int MOUNTAIN_ROAD_KIND = 11;
constexpr int STONE_ROAD_KIND = 3;  // drawn unshaded

// Texel columns of the strips and roads (8.8).
constexpr int32_t STRIP_LEFT = 0xC000;
constexpr int32_t STRIP_RIGHT = 0xFF00;
constexpr int32_t STRIP_TIP = 0xE000;
constexpr int32_t STRIP_ROWS = 0xB000;
constexpr int32_t STRIP_ROW_STEP = 0x1000;
constexpr int32_t STRIP_TIP_DEPTH = 0x0F00;
constexpr int32_t STRIP_UNSHADED_KIND = 4;
constexpr int32_t ROAD_NEAR = 0xC07F;
constexpr int32_t ROAD_FAR = 0xEF7F;
constexpr int32_t KNOT_LEFT = 0xF07F;
constexpr int32_t KNOT_RIGHT = 0xFE7F;
constexpr int32_t HALF_TEXEL = 0x7F;

struct CORNER {
    int32_t x;
    int32_t y;
    int32_t brightness;
};

struct NEAR_NODES {
    uint32_t node, right, left, upper_left, upper_right, beyond_upper_right, lower_left, lower_right,
        beyond_lower_left;
};

// Wraps with a single correction, so v must already lie in 0 to size - 1 and add may not exceed
// size. With size 8, 0 - 1 gives 7 and 7 + 1 gives 0.
int FoldAdd(int v, int add, int size)
{
    v += add;
    if (v < 0)
        v += size;
    else if (v >= size)
        v -= size;
    return v;
}

// Layer indexes of the node and the nodes around it; odd rows lie half a
// node to the right, so their diagonal neighbours are one column further.
NEAR_NODES NearNodes(int x, int y)
{
    const int w = MAP_LAYERS.width;
    const int h = MAP_LAYERS.height;
    // On an even row the upper left neighbour is in column x - 1, on an odd row in column x. The
    // row number's parity decides this, so the map height must be even for the pattern to continue
    // across the seam.
    const int odd = y & 1;
    const uint32_t row = static_cast<uint32_t>(y) * w;
    const uint32_t up = static_cast<uint32_t>(FoldAdd(y, -1, h)) * w;
    const uint32_t down = static_cast<uint32_t>(FoldAdd(y, 1, h)) * w;
    NEAR_NODES n{};
    n.node = row + x;
    n.right = row + FoldAdd(x, 1, w);
    n.left = row + FoldAdd(x, -1, w);
    n.upper_left = up + FoldAdd(x, odd - 1, w);
    n.upper_right = up + FoldAdd(x, odd, w);
    n.beyond_upper_right = up + FoldAdd(x, odd + 1, w);
    n.lower_left = down + FoldAdd(x, odd - 1, w);
    n.lower_right = down + FoldAdd(x, odd, w);
    n.beyond_lower_left = down + FoldAdd(x, odd - 2, w);
    return n;
}

void Gather(const NEAR_NODES& n, GATHERED_TERRAIN& out)
{
    const uint8_t* a = MapLayerBase(MapLayer::TerrainA);
    const uint8_t* b = MapLayerBase(MapLayer::TerrainB);
    // The order is a contract with the gathered constants: slot 4 is the lower triangle of the
    // upper right node, slot 15 the right triangle of the left one. Layer A holds right triangles,
    // layer B lower ones.
    const uint8_t bytes[GATHERED_TRIANGLES] = {
        b[n.node],        a[n.node],        b[n.upper_left], a[n.upper_left], b[n.upper_right], a[n.upper_right],
        b[n.beyond_upper_right], a[n.right], b[n.right],     a[n.lower_right], b[n.lower_right], a[n.lower_left],
        b[n.lower_left],  a[n.beyond_lower_left], b[n.left], a[n.left],
    };
    for (int i = 0; i < GATHERED_TRIANGLES; ++i) {
        // The raw byte may carry more than the type, such as ROAD_ON_MOUNTAIN, so it is converted
        // before it serves as a table index.
        out.types[i] = PaintableTerrainType(bytes[i]);
        out.classes[i] = TERRAIN_TYPES[out.types[i]].terrain_class;
    }
}

void SetTexel(int i, int32_t u, int32_t v)
{
    POLYGON_FILL.tex_coords[i].u = u;
    POLYGON_FILL.tex_coords[i].v = v;
}

void SetCorner(int i, const CORNER& c)
{
    POLYGON_FILL.vertices[i].x = c.x;
    POLYGON_FILL.vertices[i].y = c.y;
    POLYGON_FILL.vertices[i].brightness = c.brightness;
}

void DrawTriangle(const CORNER (&corners)[3], const TEXEL (&texels)[3])
{
    for (int i = 0; i < 3; ++i) {
        SetCorner(i, corners[i]);
        SetTexel(i, texels[i].u, texels[i].v);
    }
    // The vertex count and key colour are set on each draw because POLYGON_FILL keeps the values
    // of the last strip or quad.
    POLYGON_FILL.vertex_count = 3;
    POLYGON_FILL.key_colour = OPAQUE;
    DrawTexturedTriangle();
}

// Averages position and brightness alike, in whole numbers. The corners (0, 0), (28, 28) and (-28,
// 28) give (0, 18).
CORNER Centroid(const CORNER& a, const CORNER& b, const CORNER& c)
{
    return {(a.x + b.x + c.x) / 3, (a.y + b.y + c.y) / 3, (a.brightness + b.brightness + c.brightness) / 3};
}

// A strip from the edge a-b of a drawn triangle to its centroid, textured
// with the neighbour's border kind.
void DrawStrip(const CORNER& a, const CORNER& b, const CORNER& centre, uint8_t neighbour_type, int climate,
               int shift)
{
    const int kind = TERRAIN_TYPES[neighbour_type].border_kind[climate];
    // Each border kind has a band of 16 texture rows. Kind 3 starts at 0xB000 + 3 * 0x1000 =
    // 0xE000, and its tip lies at 0xEF00.
    const int32_t k = STRIP_ROWS + kind * STRIP_ROW_STEP;
    CORNER corners[3] = {a, b, centre};
    // The corners arrive with the brightness of the triangle beneath. This kind replaces it with
    // the neutral value but still applies the shift, so that the strip is dimmed together with its
    // triangle.
    if (kind == STRIP_UNSHADED_KIND)
        for (CORNER& c : corners) c.brightness = NEUTRAL >> shift;
    for (int i = 0; i < 3; ++i) SetCorner(i, corners[i]);
    SetTexel(0, STRIP_LEFT, k);
    SetTexel(1, STRIP_RIGHT, k);
    SetTexel(2, STRIP_TIP, k + STRIP_TIP_DEPTH);
    POLYGON_FILL.vertex_count = 3;
    POLYGON_FILL.key_colour = KEY_ZERO;
    DrawTexturedTriangle();
}

// The corners must follow the outline in order, with u and v listed in the same order.
void DrawQuad(const CORNER (&corners)[4], const int32_t (&u)[4], const int32_t (&v)[4])
{
    for (int i = 0; i < 4; ++i) {
        SetCorner(i, corners[i]);
        SetTexel(i, u[i], v[i]);
    }
    POLYGON_FILL.vertex_count = 4;
    POLYGON_FILL.key_colour = KEY_ZERO;
    DrawTexturedTriangle();
}

struct NODE_SHAPE {
    CORNER node, right, lower_right, lower_left;  // unexpanded vertices, full brightness
    int h, h_right, h_lower_right, h_lower_left;
};

// The three road strips and the knot of a node; stone roads are unshaded.
void PaintRoads(const NODE_SHAPE& n, uint8_t marks, uint8_t terrain_a, uint8_t vis)
{
    const int32_t u = n.node.x;
    const int32_t v = n.node.y;
    // Turns a road field into its texture rows and returns the kind actually used, which lit
    // needs. Field 2 with depth 15 gives rows 16 to 31, so 0x107F and 0x1F7F; on a mountain any
    // field gives kind 11, starting at row 160. Callers skip field 0, which would otherwise lead
    // to row -16.
    auto road_rows = [&](int field, int32_t& top, int32_t& bottom, int depth) {
        const int kind = (terrain_a & ROAD_ON_MOUNTAIN) != 0 ? MOUNTAIN_ROAD_KIND : field;
        const int32_t t = (kind - 1) * 16;
        top = (t << 8) | HALF_TEXEL;
        bottom = ((t + depth) << 8) | HALF_TEXEL;
        return kind;
    };
    auto lit = [](int kind, int32_t brightness) { return kind == STONE_ROAD_KIND ? NEUTRAL : brightness; };
    const int32_t near_b = n.node.brightness;

    struct SEGMENT {
        uint8_t vis_bit;
        int shift;
        const CORNER* far;
        int32_t offsets[8];  // near a, near b (from the node), far c, far d (from the neighbour): dx, dy
    };
    // The offsets give a road its width and carry it a little past both nodes. On flat ground a
    // right-hand road from x 196 to 252 is drawn from 193 to 255, six pixels high.
    const SEGMENT segments[3] = {
        {EDGE_RIGHT, 0, &n.right, {-3, 3, -3, -3, 3, -3, 3, 3}},
        {EDGE_LOWER_RIGHT, 2, &n.lower_right, {-5, 0, 0, -5, 5, 0, 0, 5}},
        {EDGE_LOWER_LEFT, 4, &n.lower_left, {0, -5, 5, 0, 0, 5, -5, 0}},
    };
    for (const SEGMENT& seg : segments) {
        // The marks byte holds four two-bit fields: right, lower right, lower left and, at the
        // top, the knot. The value 0x24 means kind 1 to the lower right, kind 2 to the lower left,
        // and no knot.
        const int field = (marks >> seg.shift) & 3;
        if (field == 0 || (vis & seg.vis_bit) == 0)
            continue;
        int32_t top = 0;
        int32_t bottom = 0;
        const int kind = road_rows(field, top, bottom, 15);
        const CORNER corners[4] = {
            {u + seg.offsets[0], v + seg.offsets[1], lit(kind, near_b)},
            {u + seg.offsets[2], v + seg.offsets[3], lit(kind, near_b)},
            {seg.far->x + seg.offsets[4], seg.far->y + seg.offsets[5], lit(kind, seg.far->brightness)},
            {seg.far->x + seg.offsets[6], seg.far->y + seg.offsets[7], lit(kind, seg.far->brightness)},
        };
        DrawQuad(corners, {ROAD_NEAR, ROAD_NEAR, ROAD_FAR, ROAD_FAR}, {top, bottom, bottom, top});
    }
    // The knot is drawn after the segments so that it covers the place where their ends meet.
    const int knot = (marks >> 6) & 3;
    if (knot != 0 && (vis & NODE_SEEN) != 0) {
        int32_t top = 0;
        int32_t bottom = 0;
        const int kind = road_rows(knot, top, bottom, 14);
        const int32_t b = lit(kind, near_b);
        const CORNER corners[4] = {{u - 3, v - 3, b}, {u + 3, v - 3, b}, {u + 3, v + 3, b}, {u - 3, v + 3, b}};
        DrawQuad(corners, {KNOT_LEFT, KNOT_LEFT, KNOT_RIGHT, KNOT_RIGHT}, {top, bottom, bottom, top});
    }
}

// Three markers along each edge of the node on which a territory border runs.
void PaintBorderMarkers(const NODE_PAINT_SETUP& s, const NODE_SHAPE& n, int x, int y, CLIP& target, uint8_t vis)
{
    const uint8_t edges = GetNodeLayerB8Bits(x, y);
    if (edges == 0 || CURRENT_RESOURCES == nullptr)
        return;
    const uint8_t owner = GetNodeOwner(x, y);
    BOB* marker = CURRENT_RESOURCES->NationSprite(owner, data_layout::border_marker);
    if (marker == nullptr)
        return;
    // Each owner has a step of four colours from 0x80 on: owner 3 gets 0x8C. The sum fits a byte
    // for owners up to 31.
    const uint8_t colour = static_cast<uint8_t>(owner * 4 + 0x80);
    struct EDGE {
        uint8_t mark;
        uint8_t vis_bit;
        int32_t dx;
        int32_t dy;
    };
    // Each entry holds the full way to the neighbouring node. Screen y grows downwards, so a
    // higher neighbour makes dy smaller.
    const EDGE list[3] = {
        {0x10, EDGE_RIGHT, s.node_width, (n.h - n.h_right) * s.height_unit},
        {0x20, EDGE_LOWER_RIGHT, s.half_width, s.row_height + (n.h - n.h_lower_right) * s.height_unit},
        {0x40, EDGE_LOWER_LEFT, -s.half_width, s.row_height + (n.h - n.h_lower_left) * s.height_unit},
    };
    for (const EDGE& e : list) {
        if ((edges & e.mark) == 0 || (vis & e.vis_bit) == 0)
            continue;
        // Halves of the way put the markers at the node, at the middle of the edge and at the
        // neighbour: a dx of 56 gives 0, 28 and 56.
        for (int j = 0; j < 3; ++j)
            marker->Draw(target, static_cast<int16_t>(n.node.x + j * e.dx / 2),
                         static_cast<int16_t>(n.node.y + j * e.dy / 2), colour);
    }
}

}  // namespace

void GatherTriangleTerrain(int x, int y, GATHERED_TERRAIN& out)
{
    // The coordinates are folded first because NearNodes only wraps the neighbours and needs a
    // node that lies on the map.
    Gather(NearNodes(FoldMapCoordinate(static_cast<int16_t>(x), MAP_LAYERS.width),
                     FoldMapCoordinate(static_cast<int16_t>(y), MAP_LAYERS.height)),
           out);
}

uint8_t EdgeTerrain(const GATHERED_TERRAIN& terrain, int own, int neighbour, int border_climate)
{
    if (terrain.types[own] == terrain.types[neighbour])
        return NO_STRIP;
    // The table is read from the own class towards the neighbour's, so the two sides of an edge
    // are asked separately and may get different answers. Two different types of one class can
    // still have a strip.
    if (BORDER_RULES[terrain.classes[own]][border_climate][terrain.classes[neighbour]] == 1)
        return NO_STRIP;
    return terrain.types[neighbour];
}

// Here x and y must already lie on the map, because they go to NearNodes unfolded. The cell
// position is that of the ground at height 0; the node's own height is taken off below.
void PaintNodeTriangles(const NODE_PAINT_SETUP& s, int x, int y, CLIP& target, int32_t cell_x, int32_t cell_y)
{
    const NEAR_NODES near = NearNodes(x, y);
    GATHERED_TERRAIN terrain;
    Gather(near, terrain);

    const uint8_t* heights = MapLayerBase(MapLayer::Height);
    const uint8_t* shading = MapLayerBase(MapLayer::Shading);
    NODE_SHAPE n{};
    n.h = heights[near.node] & HEIGHT_MASK;
    n.h_right = heights[near.right] & HEIGHT_MASK;
    n.h_lower_right = heights[near.lower_right] & HEIGHT_MASK;
    n.h_lower_left = heights[near.lower_left] & HEIGHT_MASK;
    // The node sits in the middle of its cell's width and moves up with its height.
    const int32_t u = cell_x + s.half_width;
    const int32_t v = cell_y - n.h * s.height_unit;
    n.node = {u, v, shading[near.node] * 256};
    // The node's own height cancels out: the result is cell_y minus the right neighbour's height
    // in pixels. Both nodes therefore arrive at the same point, and their triangles meet.
    n.right = {u + s.node_width, v + (n.h - n.h_right) * s.height_unit, shading[near.right] * 256};
    n.lower_right = {u + s.half_width, v + s.row_height + (n.h - n.h_lower_right) * s.height_unit,
                     shading[near.lower_right] * 256};
    n.lower_left = {u - s.half_width, v + s.row_height + (n.h - n.h_lower_left) * s.height_unit,
                    shading[near.lower_left] * 256};
    // The centres come from the unexpanded corners, so the one-pixel overlap does not shift the
    // strip tips.
    const CORNER lower_centre = Centroid(n.node, n.lower_right, n.lower_left);
    const CORNER right_centre = Centroid(n.node, n.right, n.lower_right);

    const uint8_t* road_marks = MapLayerBase(MapLayer::RoadMarks);
    // Strips are suppressed for roads stored at the neighbours, since the far edges of the two
    // triangles run between other nodes. This node's own marks play no part.
    uint8_t suppress = 0;
    if (s.roads) {
        if ((road_marks[near.right] & ROAD_R_TO_LR) != 0)
            suppress |= ROAD_ALONG_R_LR;
        if ((road_marks[near.lower_left] & ROAD_LL_TO_LR) != 0)
            suppress |= ROAD_ALONG_LR_LL;
    }
    const uint8_t vis = s.show_everything ? visibility::all : GetTriangleVisibilityMask(x, y, s.viewer);

    auto shaded = [](const TERRAIN_TEXTURE_RECORD& t, int32_t brightness, int shift) {
        // An unshaded texture ignores the node's shading but not the fog, because the shift
        // applies to either value.
        return (t.unshaded != 0 ? NEUTRAL : brightness) >> shift;
    };

    bool lower_drawn = false;
    int lower_shift = 0;
    CORNER lower[3];
    CORNER lower_mid{};
    if ((vis & (LOWER_SEEN | LOWER_TOUCHED)) != 0) {
        // Seen takes precedence over touched when both bits are set. With neither bit, the
        // triangle is left out and lower_drawn keeps its strips away too.
        lower_shift = (vis & LOWER_SEEN) != 0 ? 0 : FOG_SHIFT;
        const TERRAIN_TEXTURE_RECORD& t = TERRAIN_TEXTURES[TERRAIN_TYPES[terrain.types[gathered::lower]].texture];
        lower[0] = {u, v - 1, shaded(t, n.node.brightness, lower_shift)};
        lower[1] = {n.lower_right.x + 1, n.lower_right.y + 1, shaded(t, n.lower_right.brightness, lower_shift)};
        lower[2] = {n.lower_left.x - 1, n.lower_left.y + 1, shaded(t, n.lower_left.brightness, lower_shift)};
        lower_mid = {lower_centre.x, lower_centre.y, shaded(t, lower_centre.brightness, lower_shift)};
        DrawTriangle(lower, t.lower);
        lower_drawn = true;
    }
    bool right_drawn = false;
    int right_shift = 0;
    CORNER right[3];
    CORNER right_mid{};
    if ((vis & (RIGHT_SEEN | RIGHT_TOUCHED)) != 0) {
        right_shift = (vis & RIGHT_SEEN) != 0 ? 0 : FOG_SHIFT;
        const TERRAIN_TEXTURE_RECORD& t = TERRAIN_TEXTURES[TERRAIN_TYPES[terrain.types[gathered::right]].texture];
        right[0] = {u - 1, v - 1, shaded(t, n.node.brightness, right_shift)};
        right[1] = {n.right.x + 1, n.right.y - 1, shaded(t, n.right.brightness, right_shift)};
        right[2] = {n.lower_right.x, n.lower_right.y + 1, shaded(t, n.lower_right.brightness, right_shift)};
        right_mid = {right_centre.x, right_centre.y, shaded(t, right_centre.brightness, right_shift)};
        DrawTriangle(right, t.right);
        right_drawn = true;
    }

    // Draws the strip along edge a-b inside the own triangle if EdgeTerrain names a type. A
    // suppressed_by of 0 matches no bit, so such an edge keeps its strip whatever roads there are.
    auto strip = [&](int own, int other, const CORNER& a, const CORNER& b, const CORNER& mid, int shift,
                     uint8_t suppressed_by) {
        const uint8_t type = EdgeTerrain(terrain, own, other, s.border_climate);
        if (type != NO_STRIP && (suppress & suppressed_by) == 0)
            DrawStrip(a, b, mid, type, s.border_climate, shift);
    };
    // Strips wait until both triangles are down, because the triangles overlap along their common
    // edge and the second would paint over strips of the first.
    if (lower_drawn) {
        // The corner pairs follow the three edges: 0-1 faces the node's own right triangle, 1-2
        // the lower left node and 2-0 the left node.
        strip(gathered::lower, gathered::right, lower[0], lower[1], lower_mid, lower_shift, 0);
        strip(gathered::lower, gathered::right_of_lower_left, lower[1], lower[2], lower_mid, lower_shift,
              ROAD_ALONG_LR_LL);
        strip(gathered::lower, gathered::right_of_left, lower[2], lower[0], lower_mid, lower_shift, 0);
    }
    if (right_drawn) {
        strip(gathered::right, gathered::lower_of_upper_right, right[0], right[1], right_mid, right_shift, 0);
        strip(gathered::right, gathered::lower_of_right, right[1], right[2], right_mid, right_shift,
              ROAD_ALONG_R_LR);
        strip(gathered::right, gathered::lower, right[2], right[0], right_mid, right_shift, 0);
    }

    if (s.roads && road_marks[near.node] != 0)
        PaintRoads(n, road_marks[near.node], MapLayerBase(MapLayer::TerrainA)[near.node], vis);
    if (s.borders)
        PaintBorderMarkers(s, n, x, y, target, vis);
}
