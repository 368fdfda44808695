// Marks in the landscape's scratch layer, which the searches over the node
// grid share: each search starts from a layer of zeros. A map holds up to
// 65,536 nodes and a search marks a few hundred, so the nodes marked since
// the layer was last cleared are listed and only they are zeroed again.
// Every write to the layer goes through here, or a clear would miss it.
#pragma once

#include <cstdint>

#include "engine/gfx/map_layers.h"
#include "world/map/map_node.h"

struct SCRATCH_MARKS {
    /// Node indexes whose byte went from zero to a mark, each listed once
    /// between clears unless it was set back to zero and marked again.
    uint32_t listed[MAP_MAX_NODES];
    uint32_t count = 0;
    /// More marks came than the list holds: the next clear zeroes all.
    bool overflowed = false;
};
extern SCRATCH_MARKS SCRATCH_MARKED;

/** Sets the scratch byte at a node index of the published map. */
inline void SetScratchMarkAt(uint32_t index, uint8_t mark)
{
    uint8_t& byte = MapLayerBase(MapLayer::Scratch)[index];
    if (byte == 0 && mark != 0) {
        if (SCRATCH_MARKED.count < MAP_MAX_NODES)
            SCRATCH_MARKED.listed[SCRATCH_MARKED.count++] = index;
        else
            SCRATCH_MARKED.overflowed = true;
    }
    byte = mark;
}

/** Sets the scratch byte of an in-map node. */
inline void SetScratchMark(MAP_NODE n, uint8_t mark)
{
    SetScratchMarkAt(NodeIndex(n), mark);
}

/** Sets the scratch byte of (x, y), folded into the map. */
inline void SetScratchMark(int16_t x, int16_t y, uint8_t mark)
{
    SetScratchMarkAt(MapNodeIndex(x, y), mark);
}

/** Every scratch byte of the published map to zero. The whole layer is
 *  zeroed when the published map changed since the last clear, as its
 *  bytes were never listed. */
void ClearScratchMarks();
