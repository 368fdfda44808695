// The published node grid as a flood over it reads it, held in locals: its
// size and the index steps from a node to its six neighbours. A flood writes
// a scratch byte for nearly every node it meets, and a byte written may
// alias any global, so the map's globals read per neighbour would be read
// from memory again each time.
#pragma once

#include <cstdint>

#include "engine/gfx/map_layers.h"
#include "world/map/map_node.h"
#include "world/map/map_type.h"

struct NODE_GRID {
    int width = MAP_LAYERS.width;
    int height = MAP_LAYERS.height;
    /// By row parity and direction: the index step to the neighbour of a
    /// node off the map's edges, which needs no folding.
    int32_t inner_step[2][DIRECTION_COUNT];

    NODE_GRID()
    {
        for (int parity = 0; parity < 2; ++parity) {
            for (int d = 0; d < DIRECTION_COUNT; ++d)
                inner_step[parity][d] = map_pos_detail::STEP_DY[d] * width + map_pos_detail::STEP_DX[parity][d];
        }
    }

    uint32_t Index(MAP_NODE n) const { return static_cast<uint32_t>(n.y * width + n.x); }

    /// No neighbour of the node lies across an edge of the map.
    bool IsInner(MAP_NODE n) const { return n.x > 0 && n.x < width - 1 && n.y > 0 && n.y < height - 1; }

    /// The neighbour in direction d, folded into the map.
    MAP_NODE Neighbour(MAP_NODE n, int d) const { return NeighbourNodeIn(n, d, width, height); }

    /// The index of the neighbour in direction d of the node at `index`;
    /// `inner` is IsInner(n).
    uint32_t NeighbourIndex(MAP_NODE n, uint32_t index, bool inner, int d) const
    {
        return inner ? index + static_cast<uint32_t>(inner_step[n.y & 1][d]) : Index(Neighbour(n, d));
    }
};
