// The height tool: the world's slope-limited height change, with the build
// quality of every node it touches recomputed under the editor's rules.
#include "mapedit/tools/height_tool.h"

#include <algorithm>

#include "engine/gfx/map_layers.h"
#include "mapedit/world/editor_build_quality.h"
#include "world/map/build_quality.h"
#include "world/map/node_shading.h"
#include "world/map/terrain_heights.h"

namespace {
constexpr uint8_t HEIGHT_MASK = 0x7F;
// Build quality and shading of a node read the heights two rings around it.
constexpr int REACH = 2;
constexpr int SIDE = 2 * REACH + 1;
}  // namespace

void SetNodeHeightAndPropagate(int x, int y, int h)
{
    for (const MAP_NODE n : PullHeightsToward(x, y, static_cast<uint8_t>(h))) {
        UpdateBuildQualityRect(n.x - REACH, n.y - REACH, SIDE, SIDE);
        ShadeRect(n.x - REACH, n.y - REACH, SIDE, SIDE);
    }
}

void RaiseOrLowerNode(int x, int y, int delta)
{
    const int old = GetNodeHeight(static_cast<int16_t>(x), static_cast<int16_t>(y)) & HEIGHT_MASK;
    SetNodeHeightAndPropagate(x, y, std::clamp(old + delta, 0, EDITOR_MAX_HEIGHT));
}
