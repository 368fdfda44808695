// Road-marks layer updates.
#include "world/map/road_marks.h"

#include "world/map/build_quality.h"
#include "world/map/road_type.h"
#include "world/map/terrain_rules.h"
#include "world/map/terrain_type.h"
#include "world/hooks/ui_hooks.h"
#include "world/hooks/world_record_hooks.h"
#include "world/world_values.h"

namespace {

// Writes road types into the landscape, two bits for each edge and two for each node. An edge is
// stored once, at the node it leaves in direction 0 .. 2, so steps in directions 3 .. 5 are stored
// at the neighbour under the opposite direction. MarkRoad reads a road's nodes from the records
// and hands them on in pairs to MarkRoadPath, which finds each direction and calls MarkRoadStep.
// That writes the marks, then updates build quality and asks for a redraw. Clearing takes the same
// path with type 0.
void SetEdgeType(const MAPPOS& pos, int d, uint8_t type)
{
    const int shift = 2 * d;
    const uint8_t old = GetNodeRoadMarks(pos.x, pos.y);
    const uint8_t cleared = static_cast<uint8_t>(old & ~(road_marks::TYPE_MASK << shift));
    SetMapByte(MapLayer::RoadMarks, pos.x, pos.y, static_cast<uint8_t>(cleared | ((type & road_marks::TYPE_MASK) << shift)));
}

// Bits 6-7 take the type; the triangle A byte learns whether a mountain
// triangle touches the road node, which the painter shows.
void MarkNode(const MAPPOS& pos, uint8_t type)
{
    // The six edge bits are kept: 0x05 marked with type 2 becomes 0x85.
    const uint8_t old = GetNodeRoadMarks(pos.x, pos.y);
    SetMapByte(MapLayer::RoadMarks, pos.x, pos.y,
               static_cast<uint8_t>((old & ~road_marks::NODE_MASK) | ((type & road_marks::TYPE_MASK) << road_marks::NODE_SHIFT)));
    const bool mountain = (GetNodeTerrainProps(pos.x, pos.y) & terrain_props::SOME_MOUNTAIN) != 0;
    const uint8_t terrain = GetTerrainA(pos.x, pos.y);
    // The bit is written both ways, so a node that has lost its mountain drops it at the next
    // marking.
    SetTerrainA(pos.x, pos.y,
                static_cast<uint8_t>(mountain ? terrain | TERRAIN_A_ROAD_ON_MOUNTAIN : terrain & ~TERRAIN_A_ROAD_ON_MOUNTAIN));
}

MAPPOS PositionOnMap(int x, int y)
{
    return MAPPOS(x, y, MAP_LAYERS.width, MAP_LAYERS.height);
}

}  // namespace

void MarkRoadStep(MAPPOS& position, int d, uint8_t type)
{
    if (d < 0 || d > 5)
        return;
    MarkNode(position, type);
    // A backward step moves first, because its edge belongs to the neighbour: west from (5, 5) is
    // stored at (4, 5) as direction 0.
    if (d > 2) {
        position.Step(d);
        SetEdgeType(position, OppositeDirection(d), type);
    } else {
        SetEdgeType(position, d, type);
        position.Step(d);
    }
    MarkNode(position, type);
    // Runs once the edge and both nodes are written, so the quality is judged from the finished
    // marks; the position is already the neighbour.
    UpdateBuildQualityAround(position.x, position.y);
    if (!REDRAW_SUSPENDED)
        WORLD_UI.refresh_node(position.x, position.y);
}

void MarkRoadPath(const MAP_NODE* nodes, size_t count, uint8_t type)
{
    if (count == 0)
        return;
    MAPPOS pos = PositionOnMap(nodes[0].x, nodes[0].y);
    for (size_t i = 1; i < count; ++i) {
        const MAPPOS next = PositionOnMap(nodes[i].x, nodes[i].y);
        const int d = pos.DirectionTo(next.x, next.y);
        // Only a gap needs the assignment; MarkRoadStep itself moves pos on to the next node.
        if (d == NO_DIRECTION)
            pos = next;
        else
            MarkRoadStep(pos, d, type);
    }
}

void MarkRoad(uint16_t road, uint8_t type)
{
    // A recorded type of 0 means the road is not in use, so marks must be cleared while the record
    // still holds its type.
    if (WORLD_RECORDS.road_type(road) == 0)
        return;
    const uint16_t count = WORLD_RECORDS.road_node_count(road);
    MAP_NODE previous{};
    bool have_previous = false;
    for (uint16_t i = 0; i < count; ++i) {
        MAP_NODE node;
        // A node that cannot be read ends the walk; edges marked before it stay marked.
        if (!WORLD_RECORDS.road_node(road, i, &node))
            break;
        if (have_previous) {
            const MAP_NODE pair[2] = {previous, node};
            MarkRoadPath(pair, 2, type);
        }
        previous = node;
        have_previous = true;
    }
}

void MarkRoadInLandscape(uint16_t road)
{
    MarkRoad(road, WORLD_RECORDS.road_type(road) & road_marks::TYPE_MASK);
}

void ClearRoadMarks(uint16_t road)
{
    // Node bits go to 0 along the whole road, its end nodes included, while edges of other roads
    // at those nodes keep their bits.
    MarkRoad(road, 0);
}

void MarkBuildingDoorStep(int x, int y)
{
    MAPPOS pos = PositionOnMap(x, y);
    MarkRoadStep(pos, DIR_FLAG_OF_BUILDING, static_cast<uint8_t>(RoadType::Normal));
}

void ClearBuildingDoorStep(int x, int y)
{
    MAPPOS pos = PositionOnMap(x, y);
    MarkRoadStep(pos, DIR_FLAG_OF_BUILDING, static_cast<uint8_t>(RoadType::None));
}

void RequestFullRedraw()
{
    if (!REDRAW_SUSPENDED)
        WORLD_UI.redraw_all();
}
