// Region fill and the region table.
#include "world/map/region_table.h"

#include <cstring>

#include "engine/core/heap_alloc.h"
#include "world/map/map_node.h"
#include "world/map/terrain_rules.h"
#include "world/map/terrain_type.h"

// Splits the map into connected areas of land and water. BuildRegionTable resets the region layer
// and the table, then scans the nodes; each one still unassigned seeds a FloodFillRegion, which
// marks the whole area, stores its record and hands back the id for the next. The layer doubles as
// the fill's visited set, so nodes that already carry a mark are neither entered nor crossed.
REGION_RECORD REGION_TABLE[REGION_COUNT];

namespace {

bool IsWaterNode(int x, int y)
{
    return (GetNodeTerrainProps(x, y) & terrain_props::ALL_WATER) != 0;
}

bool IsLandNode(int x, int y)
{
    return (GetNodeTerrainProps(x, y) & terrain_props::LAND) != 0;
}

// The fill queue holds node indexes; every node joins it at most once, so a
// queue of one entry per node can never overflow, whatever the region's shape.
class FILL_QUEUE {
public:
    explicit FILL_QUEUE(size_t capacity) : nodes_(static_cast<uint16_t*>(Malloc(capacity * sizeof(uint16_t)))) {}
    ~FILL_QUEUE() { Free(nodes_); }
    FILL_QUEUE(const FILL_QUEUE&) = delete;
    FILL_QUEUE& operator=(const FILL_QUEUE&) = delete;

    // No bounds check: both positions only grow and slots are not reused, so the capacity limits
    // all pushes of a fill, not just those waiting.
    void Push(uint16_t node) { nodes_[tail_++] = node; }
    bool Empty() const { return head_ == tail_; }
    uint16_t Pop() { return nodes_[head_++]; }

private:
    uint16_t* nodes_;
    size_t head_ = 0;
    size_t tail_ = 0;
};

}  // namespace

void ClearRegionTable()
{
    std::memset(REGION_TABLE, 0, sizeof(REGION_TABLE));
}

uint8_t FloodFillRegion(int x, int y, uint8_t id)
{
    const MAP_NODE start = FoldNode(x, y);
    RegionKind kind;
    if (IsWaterNode(start.x, start.y))
        kind = RegionKind::Water;
    else if (IsLandNode(start.x, start.y))
        kind = RegionKind::Land;
    else {
        SetNodeRegion(start.x, start.y, REGION_NONE);
        return id;
    }

    const bool recorded = id < REGION_COUNT;
    // An area without a record is still filled, so the scan does not start again at each of its
    // nodes.
    const uint8_t mark = recorded ? id : REGION_NONE;
    const uint16_t width = MAP_LAYERS.width;
    FILL_QUEUE queue(static_cast<size_t>(width) * MAP_LAYERS.height);

    SetNodeRegion(start.x, start.y, mark);
    uint32_t count = 1;
    // Row-major index; on a 256 x 256 map the last node is 255 * 256 + 255 = 65535, which just
    // fits uint16_t.
    queue.Push(static_cast<uint16_t>(start.y * width + start.x));
    while (!queue.Empty()) {
        const uint16_t index = queue.Pop();
        const MAP_NODE p{static_cast<int16_t>(index % width), static_cast<int16_t>(index / width)};
        for (int d = 0; d < DIRECTION_COUNT; ++d) {
            const MAP_NODE n = NeighbourNode(p, d);
            if (GetNodeRegion(n.x, n.y) != REGION_UNASSIGNED)
                continue;
            // Water joins on the node alone, land also needs a passable edge. A land node refused
            // here stays unassigned and can still join across another edge or seed its own region.
            const bool joins = kind == RegionKind::Water ? IsWaterNode(n.x, n.y)
                                                         : IsLandNode(n.x, n.y) && IsEdgeLand(p.x, p.y, d);
            if (!joins)
                continue;
            // Marked on joining, not on popping, or several queued neighbours could each push the
            // same node.
            SetNodeRegion(n.x, n.y, mark);
            ++count;
            queue.Push(static_cast<uint16_t>(n.y * width + n.x));
        }
    }

    if (!recorded)
        return id;
    REGION_TABLE[id] = REGION_RECORD{static_cast<uint8_t>(kind), static_cast<uint16_t>(start.x),
                                     static_cast<uint16_t>(start.y), count};
    // Id 249 gives 250, which is past the table and still fits uint8_t; later fills return it
    // unchanged, so it cannot wrap to 0.
    return static_cast<uint8_t>(id + 1);
}

bool BuildRegionTable()
{
    const uint16_t width = MAP_LAYERS.width;
    const uint16_t height = MAP_LAYERS.height;
    std::memset(MapLayerBase(MapLayer::Region), REGION_UNASSIGNED, static_cast<size_t>(width) * height);
    // Whole records, not only their kinds: the table is stored with a world,
    // and a free record must not carry the seed and count of the world
    // before.
    ClearRegionTable();

    bool complete = true;
    uint8_t next_id = 0;
    const uint8_t* regions = MapLayerBase(MapLayer::Region);
    ForEachMapNode(0, 0, width, height, [&](int16_t x, int16_t y, uint32_t index) {
        if (regions[index] != REGION_UNASSIGNED)
            return;
        // With the table full, only a water or land node makes the result false; other nodes would
        // get REGION_NONE anyway.
        if (next_id >= REGION_COUNT) {
            const bool region = IsWaterNode(x, y) || IsLandNode(x, y);
            complete = complete && !region;
        }
        next_id = FloodFillRegion(x, y, next_id);
    });
    return complete;
}

bool IsRegionTableValid(const REGION_RECORD* table, uint16_t width, uint16_t height)
{
    for (int i = 0; i < REGION_COUNT; ++i) {
        const REGION_RECORD& record = table[i];
        if (record.kind > static_cast<uint8_t>(RegionKind::Water))
            return false;
        // Seeds count from 0, so at width 16 a seed_x of 15 passes and 16 fails.
        if (record.kind != static_cast<uint8_t>(RegionKind::Free) &&
            (record.seed_x >= width || record.seed_y >= height))
            return false;
    }
    return true;
}
