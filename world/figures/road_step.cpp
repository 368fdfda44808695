// One step of a figure along its road, shared by carriers and road walkers.
#include <cassert>

#include "world/figures/figure_fields.h"
#include "world/figures/figure_pool.h"
#include "world/figures/figure_step.h"
#include "world/figures/road_figures.h"
#include "world/map/map_pos.h"
#include "world/transport/node_figures.h"
#include "world/transport/road_table.h"
#include "world/world_ptrs.h"

void MoveFigure(FIGURE_POOL& pool, uint16_t figure, uint16_t x, uint16_t y, uint8_t direction, uint8_t speed)
{
    pool.RemoveFromCell(figure);
    pool.PutOnCell(figure, x, y);
    pool.GetRecord(figure)->StartWalkAtSpeed(direction, speed);
    if (CURRENT_FIGURE.index == figure) {
        CURRENT_FIGURE.x = x;
        CURRENT_FIGURE.y = y;
        CURRENT_FIGURE.direction = direction;
    }
}

bool StepAlongRoad(FIGURE_POOL& pool, uint16_t road, uint16_t target)
{
    const uint16_t index = CURRENT_FIGURE.index;
    FIGURE& figure = *CURRENT_FIGURE.record;
    const uint8_t position = figure.GetByte(road_figure::position);
    const auto next = static_cast<uint8_t>(position < target ? position + 1 : position - 1);
    uint16_t x = 0;
    uint16_t y = 0;
    if (!WORLD_PTRS.roads->GetPosition(road, next, x, y))
        return true;
    const MAPPOS here(CURRENT_FIGURE.x, CURRENT_FIGURE.y, MAP_SIZE.width, MAP_SIZE.height);
    const int direction = here.DirectionTo(x, y);
    if (direction < 0) {
        // Only a damaged road leads off the figure's node: it lets go of its
        // ware or request before it goes, so nothing stays held by a figure
        // that no longer exists.
        figure.ReleaseHeld();
        assert(figure.GetKind() != FIGURE::road_carrier ||
               (figure.GetByte(road_figure::carrier_state) & road_figure::state_bits) != road_figure::state_carrying ||
               figure.GetWord(road_figure::carrier_ware) == figure_field::none);
        pool.Free(index);
        return false;
    }
    const uint8_t speed = SlopeSpeed(NodeHeight(x, y) - NodeHeight(CURRENT_FIGURE.x, CURRENT_FIGURE.y));
    figure.SetByte(road_figure::position, next);
    MoveFigure(pool, index, x, y, static_cast<uint8_t>(direction), speed);
    return true;
}
