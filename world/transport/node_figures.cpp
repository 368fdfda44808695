// Walking the chain of figures that share a node.
#include "world/transport/node_figures.h"

#include "engine/gfx/map_layers.h"
#include "world/figures/figure_pool.h"
#include "world/world_ptrs.h"

std::vector<uint16_t> FiguresOnNode(uint16_t x, uint16_t y)
{
    std::vector<uint16_t> found;
    FIGURE_POOL* figures = WORLD_PTRS.figures;
    if (figures == nullptr)
        return found;
    uint16_t figure = GetNodeFigure(static_cast<int16_t>(x), static_cast<int16_t>(y));
    for (uint32_t guard = 0; guard < figures->GetCapacity() && figures->IsInUse(figure); ++guard) {
        found.push_back(figure);
        const FIGURE& record = *figures->GetRecord(figure);
        if (!record.IsChained())
            break;
        figure = record.y;
    }
    return found;
}
