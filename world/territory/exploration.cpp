// Seen marks: revealing rings around a node and reading what a view has seen.
#include "world/territory/exploration.h"

#include "engine/gfx/map_layers.h"
#include "world/control/game_control_block.h"
#include "world/map/map_pos.h"
#include "world/territory/node_territory.h"

namespace {

// The bits for a node's two triangles: A lies between the node, its east and its south-east
// neighbour, B between the node, its south-east and its south-west neighbour.
struct VIEW_MARKS {
    uint8_t a;
    uint8_t b;
};

// The four bits do not overlap, so both views can share one owner byte.
constexpr VIEW_MARKS MARKS_OF_VIEW[visibility::views] = {{0x40, 0x80}, {0x10, 0x20}};

bool OnThisSide(const MAPPOS& pos)
{
    return pos.x_wrap_parity == 0 && pos.y_wrap_parity == 0;
}

// Steps from a node that lies on this side of the seam and ORs the marks in
// when the neighbour does too.
void MarkNeighbour(const MAPPOS& node, int first, int second, uint8_t marks)
{
    // Works on a copy, so the ring walk's own position stays where it is.
    MAPPOS n(node.x, node.y, node.width, node.height);
    n.StepToggleWrap(first);
    if (second >= 0)
        n.StepToggleWrap(second);
    if (OnThisSide(n))
        n.OrByte(MapLayerBase(MapLayer::Ownership), marks);
}

constexpr int NO_STEP = -1;

// The marks of one side of a ring at the node the walk stands on.
void MarkSide(const MAPPOS& node, int side, VIEW_MARKS m)
{
    uint8_t* owners = MapLayerBase(MapLayer::Ownership);
    // Each step marks two triangles on the inner side of the ring, stored on whichever nodes own
    // them. Ring 1 makes twelve marks on six triangles, each reached from two sides; OR makes the
    // repeat harmless.
    switch (side) {
    case 0:
        node.OrByte(owners, m.a);
        MarkNeighbour(node, DIR_EAST, NO_STEP, m.b);
        break;
    case 1:
        node.OrByte(owners, m.b);
        MarkNeighbour(node, DIR_SOUTH_WEST, NO_STEP, m.a);
        break;
    case 2:
        MarkNeighbour(node, DIR_WEST, NO_STEP, static_cast<uint8_t>(m.a | m.b));
        break;
    case 3:
        MarkNeighbour(node, DIR_NORTH_WEST, NO_STEP, m.b);
        MarkNeighbour(node, DIR_NORTH_WEST, DIR_WEST, m.a);
        break;
    case 4:
        MarkNeighbour(node, DIR_NORTH_WEST, NO_STEP, m.a);
        MarkNeighbour(node, DIR_NORTH_WEST, DIR_NORTH_EAST, m.b);
        break;
    default:
        MarkNeighbour(node, DIR_NORTH_EAST, NO_STEP, static_cast<uint8_t>(m.a | m.b));
        break;
    }
}

// Takes int because callers pass neighbour coordinates such as x - 1, which can be -1.
uint8_t OwnerByte(int x, int y)
{
    return GetNodeOwnership(static_cast<int16_t>(x), static_cast<int16_t>(y));
}

bool Has(uint8_t visibility, uint8_t bits)
{
    return (visibility & bits) != 0;
}

}  // namespace

void RevealAround(int x, int y, uint8_t view, int n)
{
    if (view >= visibility::views || n <= 0)
        return;
    const VIEW_MARKS marks = MARKS_OF_VIEW[view];
    const bool contact = GAME_CONTROL.game_mode == game_mode_mission && view == 0;
    MAP_CURSOR.Set(x, y);
    for (int ring = 1; ring <= n; ++ring) {
        // A finished ring ends on its north-west corner, so one more step in that direction starts
        // the next ring.
        MAP_CURSOR.StepToggleWrap(DIR_NORTH_WEST);
        for (int side = 0; side < DIRECTION_COUNT; ++side) {
            for (int i = 0; i < ring; ++i) {
                // Nodes across the seam are skipped, but the walk still steps over them so that
                // the ring keeps its shape.
                if (OnThisSide(MAP_CURSOR)) {
                    MarkSide(MAP_CURSOR, side, marks);
                    const uint8_t owner = GetNodeOwner(MAP_CURSOR.x, MAP_CURSOR.y);
                    if (contact && owner != territory::nobody)
                        NoteContact(owner);
                }
                // The side number doubles as the direction of the step. Ring 2 takes two steps on
                // each of six sides, twelve in all.
                MAP_CURSOR.StepToggleWrap(side);
            }
        }
    }
}

// An edge counts as seen when a triangle on either side of it is. With only B of this node seen
// the result is 0x01 + 0x10 + 0x08 + 0x20 = 0x39. A neighbour's triangle alone can also set an
// edge, and with it the 0x20 bit.
uint8_t GetTriangleVisibility(int x, int y, uint8_t view)
{
    if (view >= visibility::views)
        return visibility::all;
    const VIEW_MARKS m = MARKS_OF_VIEW[view];
    const uint8_t p = OwnerByte(x, y);
    const uint8_t w = OwnerByte(x - 1, y);
    // The north-east neighbour: odd rows lie half a step to the right, so its column is x on an
    // even row and x + 1 on an odd one.
    const uint8_t q = OwnerByte(x + (y & 1), y - 1);
    uint8_t result = 0;
    if (p & m.b)
        result |= visibility::triangle_b;
    if (p & m.a)
        result |= visibility::triangle_a;
    if ((w & m.a) || (p & m.b))
        result |= 0x10;
    if (p & (m.a | m.b))
        result |= 0x08;
    if ((p & m.a) || (q & m.b))
        result |= 0x04;
    if (result != 0)
        result |= visibility::any;
    return result;
}

uint8_t GetTriangleVisibilityMask(int x, int y, uint8_t view)
{
    if (view >= visibility::views)
        return visibility::all;
    constexpr uint8_t A = visibility::triangle_a;
    constexpr uint8_t B = visibility::triangle_b;
    uint8_t f = GetTriangleVisibility(x, y, view);
    // With both triangles seen there is no fringe to add.
    if (Has(f, A) && Has(f, B))
        return f;
    const int d = x + (y & 1);
    const uint8_t nw = GetTriangleVisibility(d - 1, y - 1, view);
    const uint8_t ne = GetTriangleVisibility(d, y - 1, view);
    const uint8_t ne2 = GetTriangleVisibility(d + 1, y - 1, view);
    const uint8_t w = GetTriangleVisibility(x - 1, y, view);
    const uint8_t e = GetTriangleVisibility(x + 1, y, view);
    const uint8_t sw2 = GetTriangleVisibility(d - 2, y + 1, view);
    const uint8_t sw = GetTriangleVisibility(d - 1, y + 1, view);
    const uint8_t se = GetTriangleVisibility(d, y + 1, view);
    const uint8_t both = A | B;
    // Tests the twelve triangles that share a corner with triangle B, so 0x40 is the fringe of B.
    // The next test does the same for A with 0x80.
    if (Has(nw, both) || Has(ne, B) || Has(w, both) || Has(f, A) || Has(e, B) || Has(sw2, A) || Has(sw, both) ||
        Has(se, both))
        f |= 0x40;
    if (Has(nw, both) || Has(ne, both) || Has(ne2, B) || Has(w, A) || Has(f, B) || Has(e, both) || Has(sw, A) ||
        Has(se, both))
        f |= 0x80;
    return f;
}
