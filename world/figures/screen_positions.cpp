// Screen positions of nodes and figures, and the visibility of nodes in the
// main map views.
#include "world/figures/screen_positions.h"

#include "engine/gfx/map_layers.h"
#include "world/map/landscape_metrics.h"
#include "world/map/map_node.h"
#include "world/figures/figure_pool.h"
#include "world/hooks/ui_hooks.h"

namespace {

constexpr uint8_t HEIGHT_MASK = 0x7F;
constexpr uint8_t WALKING = 0x40;
constexpr int DIRECTION_SHIFT = 5;
constexpr int PROGRESS_SHIFT = 8;  // the step progress counts in 256ths of a step
constexpr uint8_t GAME_DESKTOPS = 2;

int HeightAt(MAP_NODE n)
{
    return NodeByte(MapLayer::Height, n) & HEIGHT_MASK;
}

// The node a figure stands on: the end of its node's chain. The chain is
// followed at most as many links as the table has records, so a damaged one
// ends; false when it does not end on a position.
bool FigureNode(const FIGURE_POOL& figures, uint16_t figure, MAP_NODE& node)
{
    const uint32_t capacity = figures.GetCapacity();
    uint16_t index = figure;
    for (uint32_t link = 0; link < capacity && index < capacity; ++link) {
        const FIGURE& record = *figures.GetRecord(index);
        if (!record.IsChained()) {
            node = FoldNode(record.x, record.y);
            return true;
        }
        index = record.y;
    }
    return false;
}

// A part p / 256 of an offset, rounded towards minus infinity as the shift
// of the stored arithmetic does it.
int32_t PartOfStep(int32_t offset, int progress)
{
    return (offset * progress) >> PROGRESS_SHIFT;
}

// v lies in [origin, origin + size) of a range that wraps at `world`.
bool InWrappedRange(int32_t v, int32_t origin, int32_t size, int32_t world)
{
    if (v >= origin && v < origin + size)
        return true;
    return world > 0 && origin + size > world && v >= 0 && v < origin + size - world;
}

}  // namespace

void NodeScreenPosition(int16_t x, int16_t y, int32_t* sx, int32_t* sy)
{
    const MAP_NODE node = FoldNode(x, y);
    const LANDSCAPE_METRICS& m = MAP_METRICS;
    *sx = node.x * m.node_width + (node.y & 1) * m.half_width + m.half_width;
    *sy = node.y * m.row_height - HeightAt(node) * m.height_step;
}

bool GetFigureScreenPos(const FIGURE_POOL& figures, uint16_t figure, int32_t& sx, int32_t& sy)
{
    MAP_NODE node{};
    if (!figures.IsInUse(figure) || !FigureNode(figures, figure, node))
        return false;
    int32_t x = 0;
    int32_t y = 0;
    NodeScreenPosition(node.x, node.y, &x, &y);
    const FIGURE& record = *figures.GetRecord(figure);
    const int direction = record.direction_speed >> DIRECTION_SHIFT;
    if ((record.owner_kind & WALKING) != 0 && direction < DIRECTION_COUNT) {
        const LANDSCAPE_METRICS& m = MAP_METRICS;
        const int32_t w = m.node_width;
        const int32_t h = m.half_width;
        const int32_t r = m.row_height;
        // From the node back to the node the step started at.
        const int32_t back_x[DIRECTION_COUNT] = {-w, -h, h, w, h, -h};
        const int32_t back_y[DIRECTION_COUNT] = {0, -r, -r, 0, r, r};
        const int p = record.progress;
        x += PartOfStep(back_x[direction], p);
        y += PartOfStep(back_y[direction], p);
        const int rise = HeightAt(node) - HeightAt(NeighbourNode(node, OppositeDirection(direction)));
        y += PartOfStep(rise * m.height_step, p);
    }
    sx = x;
    sy = y;
    return true;
}

bool IsNodeVisible(int x, int y)
{
    const MAP_NODE node = FoldNode(x, y);
    int32_t sx = 0;
    int32_t sy = 0;
    WORLD_UI.node_to_screen(node.x, node.y, &sx, &sy);
    for (uint8_t desktop = 0; desktop < GAME_DESKTOPS; ++desktop) {
        VIEW_AREA area;
        if (WORLD_UI.visible_area(desktop, &area) &&
            InWrappedRange(sx, area.x, area.width, area.world_width) &&
            InWrappedRange(sy, area.y, area.height, area.world_height))
            return true;
    }
    return false;
}
