// Border marks: where the owners of a triangle's corners part, for the
// painter and the build rules, and the removal of what a new owner does not
// tolerate beside its border.
#include "world/territory/territory.h"

#include "world/map/build_quality.h"
#include "world/map/map_node.h"
#include "world/map/map_pos.h"
#include "world/map/node_queries.h"
#include "world/pools/building_pool.h"
#include "world/territory/node_territory.h"
#include "world/transport/flag_pool.h"
#include "world/hooks/ui_hooks.h"
#include "world/world.h"

namespace {

// Each bit marks the edge from the node that holds it towards that neighbour. The edge E to S is
// thus stored on E as south-west, and W to S on W as east.
constexpr uint8_t MARK_EAST = 0x10;
constexpr uint8_t MARK_SOUTH_EAST = 0x20;
constexpr uint8_t MARK_SOUTH_WEST = 0x40;

// Two corners of a triangle pair when they share an owner (not nobody) that
// the third corner does not have.
bool Paired(uint8_t first, uint8_t second, uint8_t third)
{
    return first == second && first != territory::nobody && third != first;
}

template <class Visit>
void ForRings(int x, int y, int first, int last, Visit visit)
{
    const MAP_NODE centre = FoldNode(x, y);
    for (int ring = first; ring <= last; ++ring) {
        WalkRingNodes(centre, ring, [&](MAP_NODE n) {
            visit(n);
            return true;
        });
    }
}

}  // namespace

// Looks at the triangles P, E, S and P, S, W. It only adds marks and bits, some of them on E, S
// and W, so old ones must be cleared beforehand.
void ComputeBorderMarks(int x, int y)
{
    const MAP_NODE p = FoldNode(x, y);
    const MAP_NODE e = NeighbourNode(p, DIR_EAST);
    const MAP_NODE s = NeighbourNode(p, DIR_SOUTH_EAST);
    const MAP_NODE w = NeighbourNode(p, DIR_SOUTH_WEST);
    const uint8_t op = GetNodeOwner(p.x, p.y);
    const uint8_t oe = GetNodeOwner(e.x, e.y);
    const uint8_t os = GetNodeOwner(s.x, s.y);
    const uint8_t ow = GetNodeOwner(w.x, w.y);
    uint8_t own = 0;
    if (Paired(op, oe, os))
        own |= MARK_EAST;
    if (Paired(op, os, oe))
        own |= MARK_SOUTH_EAST;
    if (Paired(oe, os, op)) {
        OrBorderMarks(e.x, e.y, MARK_SOUTH_WEST);
        SetBorderBit(e.x, e.y, true);
        SetBorderBit(s.x, s.y, true);
    }
    // The edge P to S belongs to both triangles, so either one can set this mark.
    if (Paired(op, os, ow))
        own |= MARK_SOUTH_EAST;
    if (Paired(os, ow, op)) {
        OrBorderMarks(w.x, w.y, MARK_EAST);
        SetBorderBit(w.x, w.y, true);
    }
    if (Paired(op, ow, os)) {
        own |= MARK_SOUTH_WEST;
        SetBorderBit(w.x, w.y, true);
    }
    if (own != 0) {
        OrBorderMarks(p.x, p.y, own);
        SetBorderBit(p.x, p.y, true);
    }
}

// With r = 1 this clears rings 1 to 2, computes marks for rings 1 to 4 and build quality for rings
// 1 to 3. The rings start at 1, so (x, y) itself is not cleared.
void UpdateBorders(int x, int y, int r)
{
    ForRings(x, y, 1, r + 1, [](MAP_NODE n) {
        SetBorderMarks(n.x, n.y, 0);
        SetBorderBit(n.x, n.y, false);
    });
    // This must be a separate pass: a node also writes to its neighbours, and clearing those later
    // would wipe the fresh marks.
    ForRings(x, y, 1, r + 3, [](MAP_NODE n) { ComputeBorderMarks(n.x, n.y); });
    ForRings(x, y, 1, r + 2, [](MAP_NODE n) {
        const MAP_NODE south_east = NeighbourNode(n, DIR_SOUTH_EAST);
        ComputeBuildQuality(south_east.x, south_east.y);
        ComputeBuildQuality(n.x, n.y);
    });
}

// Removes at most one thing per call: a road first, then a flag, then a building. Ownership is not
// checked here, so the caller decides.
void ClearForeignObjects(int x, int y)
{
    WORLD* world = WORLD_PTRS.world;
    if (world != nullptr) {
        const uint16_t road = world->FindRoadAt(static_cast<uint16_t>(x), static_cast<uint16_t>(y));
        const uint16_t flag = GetFlagAt(x, y);
        const uint16_t building = GetBuildingAt(x, y);
        if (road != ROAD_TABLE::none) {
            world->RemoveRoad(road);
        } else if (flag != FLAG::none) {
            world->RemoveFlag(flag, 1, 1);
        } else if (building != 0xFFFF) {
            // The windows go first, while the building index still names a living building.
            WORLD_UI.close_windows_of_object(building);
            world->buildings->Destroy(building);
        }
    }
    MAP_CURSOR.Set(x, y);
}
