// Node queries over the map-layer accessors.
#include "world/map/node_queries.h"

#include <cstdlib>

#include "world/map/map_node.h"
#include "world/map/map_object_type.h"
#include "world/map/terrain_type.h"
#include "world/hooks/world_record_hooks.h"

namespace {
// Reads and edits packed per-node bytes in place: one object code holds class and index, the
// resource byte holds amount, kind and upper bits, and the height and triangle B bytes each carry
// a marker. Each getter masks out its own part, and the marker setters read the byte, change their
// bit and write it back so the rest survives. Heights are therefore compared only after
// HEIGHT_MASK has removed the fight mark.
constexpr uint8_t HEIGHT_MASK = 0x7F;
constexpr uint8_t FIGHT_MARK = 0x80;
}  // namespace

uint16_t GetFlagAt(int x, int y)
{
    const uint16_t code = GetNodeObject(static_cast<int16_t>(x), static_cast<int16_t>(y));
    return (code & map_object::CLASS_MASK) == map_object::FLAG ? code & map_object::INDEX_MASK : 0xFFFF;
}

uint16_t GetBuildingAt(int x, int y)
{
    const uint16_t code = GetNodeObject(static_cast<int16_t>(x), static_cast<int16_t>(y));
    return (code & map_object::CLASS_MASK) == map_object::BUILDING ? code & map_object::INDEX_MASK : 0xFFFF;
}

bool SetCursorToBuilding(uint16_t building)
{
    MAP_NODE flag_node;
    // The lookup goes from building to flag index to flag node and fills a local, so a failure
    // returns before the cursor has moved.
    if (!WORLD_RECORDS.flag_node(WORLD_RECORDS.building_flag(building), &flag_node))
        return false;
    MAP_CURSOR.Set(flag_node.x, flag_node.y);
    MAP_CURSOR.Step(DIR_BUILDING_OF_FLAG);
    return true;
}

uint8_t GetResourceKind(int x, int y)
{
    return GetNodeResources(static_cast<int16_t>(x), static_cast<int16_t>(y)) & 0x18;
}

uint8_t GetResourceAmount(int x, int y)
{
    return GetNodeResources(static_cast<int16_t>(x), static_cast<int16_t>(y)) & 0x07;
}

uint8_t GetResourceUpperBits(int x, int y)
{
    return GetNodeResources(static_cast<int16_t>(x), static_cast<int16_t>(y)) & 0xE0;
}

void TakeResourceUnit(int x, int y)
{
    const uint8_t value = GetNodeResources(static_cast<int16_t>(x), static_cast<int16_t>(y));
    // Subtracts from the whole byte, which leaves the kind alone only while the amount is above 0:
    // 0x4B becomes 0x4A, but 0x48 would borrow from the kind bits and become 0x47.
    SetNodeResources(static_cast<int16_t>(x), static_cast<int16_t>(y), static_cast<uint8_t>(value - 1));
}

bool IsNodeUneven(int x, int y)
{
    return GetMaxSlope(x, y) != 0;
}

int GetMaxSlope(int x, int y)
{
    const MAP_NODE node = FoldNode(x, y);
    const int height = NodeByte(MapLayer::Height, node) & HEIGHT_MASK;
    int slope = 0;
    for (int d = 0; d < DIRECTION_COUNT; ++d) {
        const MAP_NODE n = NeighbourNode(node, d);
        // Both heights are masked, or a fight mark on one node would count as 128 units of slope.
        // With the node at 10 and neighbours at 12 and 7, the result is 3.
        const int diff = std::abs((NodeByte(MapLayer::Height, n) & HEIGHT_MASK) - height);
        if (diff > slope)
            slope = diff;
    }
    return slope;
}

void SetFightMark(int x, int y)
{
    const MAP_NODE n = FoldNode(x, y);
    SetNodeHeight(n.x, n.y, GetNodeHeight(n.x, n.y) | FIGHT_MARK);
}

void ClearFightMark(int x, int y)
{
    const MAP_NODE n = FoldNode(x, y);
    SetNodeHeight(n.x, n.y, GetNodeHeight(n.x, n.y) & HEIGHT_MASK);
}

bool HasFightMark(int x, int y)
{
    const MAP_NODE n = FoldNode(x, y);
    return (GetNodeHeight(n.x, n.y) & FIGHT_MARK) != 0;
}

void SetTriangleBMarker(int x, int y)
{
    const MAP_NODE n = FoldNode(x, y);
    SetTerrainB(n.x, n.y, GetTerrainB(n.x, n.y) | TERRAIN_B_MARKER);
}

void ClearTriangleBMarker(int x, int y)
{
    const MAP_NODE n = FoldNode(x, y);
    // The complement of the marker has its high bits set as an int; the AND with 0xFF keeps the
    // result within a byte.
    SetTerrainB(n.x, n.y, GetTerrainB(n.x, n.y) & ~TERRAIN_B_MARKER & 0xFF);
}

bool HasTriangleBMarker(int x, int y)
{
    return (GetTerrainB(static_cast<int16_t>(x), static_cast<int16_t>(y)) & TERRAIN_B_MARKER) != 0;
}
