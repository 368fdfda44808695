// Walking the chain of figures that share a node.
#include "world/transport/node_figures.h"

#include "world/figures/figure_pool.h"
#include "world/world_ptrs.h"

std::vector<uint16_t> FiguresOnNode(uint16_t x, uint16_t y)
{
    std::vector<uint16_t> found;
    if (WORLD_PTRS.figures != nullptr)
        WORLD_PTRS.figures->ForEachOnNode(x, y, [&](uint16_t figure, const FIGURE&) {
            found.push_back(figure);
            return true;
        });
    return found;
}
