// Height editing under the slope limit.
#include "world/map/terrain_heights.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "platform/console.h"
#include "world/map/build_quality.h"
#include "world/map/landscape_metrics.h"
#include "world/map/map_node.h"
#include "world/map/map_type.h"
#include "world/map/node_shading.h"
#include "world/hooks/ui_hooks.h"
#include "world/world_values.h"

namespace {

// Edits node heights, which fill the low seven bits of the height byte, and renews what depends on
// them. RaiseHeight refuses a change that would break the slope limit, while the smoothed
// functions always set the height and pull the surrounding land after it. PullHeightsToward only
// stores heights and returns the changed nodes; SetHeightSmoothed uses that list to update build
// quality and shading. SetHeightAndShading checks no slope and leaves build quality as it is.
constexpr uint8_t HEIGHT_MASK = 0x7F;
constexpr uint8_t FIGHT_MARK = 0x80;
constexpr int MAX_HEIGHT = 127;
constexpr int EDIT_RADIUS = 2;  // shading and build quality reach two rings around a node
constexpr int EDIT_SIDE = 2 * EDIT_RADIUS + 1;

int HeightAt(MAP_NODE n)
{
    return NodeByte(MapLayer::Height, n) & HEIGHT_MASK;
}

void StoreHeight(MAP_NODE n, int h)
{
    // Bit 7 is carried over: a byte of 0x8A given height 12 becomes 0x8C.
    uint8_t& byte = MapLayerBase(MapLayer::Height)[NodeIndex(n)];
    byte = static_cast<uint8_t>((byte & FIGHT_MARK) | (h & HEIGHT_MASK));
}

int ClampHeight(int h)
{
    return std::clamp(h, 0, MAX_HEIGHT);
}

}  // namespace

void SetHeightAndShading(int x, int y, uint8_t h)
{
    const MAP_NODE node = FoldNode(x, y);
    StoreHeight(node, h);
    ShadeRect(node.x - EDIT_RADIUS, node.y - EDIT_RADIUS, EDIT_SIDE, EDIT_SIDE);
    if (REDRAW_SUSPENDED == 0)
        WORLD_UI.refresh_area(node.x, node.y);
}

bool RaiseHeight(int x, int y, int d)
{
    const MAP_NODE node = FoldNode(x, y);
    // Clamped before the slope test: 126 raised by 5 is judged as 127. At the limit the call can
    // return true with the height unchanged.
    const int h = ClampHeight(HeightAt(node) + d);
    // All neighbours are tested before anything is written, so a refusal leaves the map as it was.
    for (int dir = 0; dir < DIRECTION_COUNT; ++dir) {
        if (std::abs(h - HeightAt(NeighbourNode(node, dir))) > MAP_METRICS.slope_limit)
            return false;
    }
    SetHeightAndShading(node.x, node.y, static_cast<uint8_t>(h));
    return true;
}

std::vector<MAP_NODE> PullHeightsToward(int x, int y, uint8_t h)
{
    const MAP_NODE centre = FoldNode(x, y);
    // Masked, not clamped: 128 would become 0.
    const int height = h & HEIGHT_MASK;
    const int limit = MAP_METRICS.slope_limit;
    StoreHeight(centre, height);
    std::vector<MAP_NODE> changed{centre};
    // A node d rings away may differ from the new height by at most d
    // slope limits: each ring is pulled into that band in turn, so no pull
    // ever reaches back to the node or a ring before it. Where a ring needs
    // no pull, the land beyond already fits.
    const int last_ring = limit == 0 ? MAP_MAX_SIDE : MAX_HEIGHT / limit + 1;
    for (int ring = 1; ring <= last_ring; ++ring) {
        // With height 20 and limit 5, ring 2 is held to 10 .. 30, so a node at 3 rises to 10. The
        // bounds may pass 0 or 127, but no stored height is pulled out of that range.
        const int low = height - ring * limit;
        const int high = height + ring * limit;
        const size_t before = changed.size();
        WalkRingNodes(centre, ring, [&](MAP_NODE n) {
            const int old = HeightAt(n);
            const int pulled = std::clamp(old, low, high);
            if (pulled != old) {
                StoreHeight(n, pulled);
                changed.push_back(n);
            }
            return true;
        });
        if (changed.size() == before)
            break;
    }
    return changed;
}

void SetHeightSmoothed(int x, int y, uint8_t h)
{
    // Every height is stored before the first update, so quality and shading see the finished
    // slopes.
    for (const MAP_NODE n : PullHeightsToward(x, y, h)) {
        UpdateBuildQualityRect(n.x - EDIT_RADIUS, n.y - EDIT_RADIUS, EDIT_SIDE, EDIT_SIDE);
        ShadeRect(n.x - EDIT_RADIUS, n.y - EDIT_RADIUS, EDIT_SIDE, EDIT_SIDE);
    }
}

void RaiseHeightSmoothed(int x, int y, int d)
{
    const MAP_NODE node = FoldNode(x, y);
    // Clamping comes before the cast, as a result of -3 would otherwise wrap to 253.
    SetHeightSmoothed(node.x, node.y, static_cast<uint8_t>(ClampHeight(HeightAt(node) + d)));
}

void FlattenAround(int x, int y)
{
    const MAP_NODE node = FoldNode(x, y);
    // Read once for all six calls. The centre and neighbours already set to h lie inside every
    // band around h, so later pulls leave them alone.
    const auto h = static_cast<uint8_t>(HeightAt(node));
    for (int dir = 0; dir < DIRECTION_COUNT; ++dir) {
        const MAP_NODE n = NeighbourNode(node, dir);
        SetHeightSmoothed(n.x, n.y, h);
    }
}

uint8_t SetHeightInRange(uint8_t h, const std::array<uint8_t, 6>& neighbours)
{
    const int limit = MAP_METRICS.slope_limit;
    int highest = MAX_HEIGHT;
    int lowest = 0;
    // Each neighbour narrows the range: 10 and 14 with a limit of 5 leave 9 .. 15, so 20 is
    // returned as 15.
    for (const uint8_t n : neighbours) {
        highest = std::min(highest, n + limit);
        lowest = std::max(lowest, n - limit);
    }
    // Neighbours at 0 and 20 with a limit of 5 ask for at most 5 and at least 15; h is then
    // returned unchanged. std::clamp also needs its bounds in order.
    if (highest < lowest) {
        ConsolePrintf("ERROR: SetHeightInRange: Neighbour heights out of range!!!\n");
        return h;
    }
    return static_cast<uint8_t>(std::clamp<int>(h, lowest, highest));
}
