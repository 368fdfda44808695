// The brush rings and the driver that applies them each pass.
#include "mapedit/tools/tool_brush.h"

#include "engine/gfx/map_layers.h"
#include "mapedit/tools/headquarters_tool.h"
#include "mapedit/tools/refresh_countdown.h"
#include "mapedit/tools/tool_cell.h"
#include "mapedit/tools/tool_hooks.h"
#include "mapedit/tools/tool_settings.h"
#include "mapedit/world/editor_build_quality.h"
#include "world/map/build_quality.h"
#include "mapedit/world/world_holder.h"
#include "world/hooks/ui_hooks.h"
#include "world/map/map_node.h"

namespace {

void ApplyInsideMargin(const TOOL_WORLD& world, MAP_NODE n)
{
    if (IsInsideToolMargin(n.x, n.y))
        ApplyToolToCell(world, n.x, n.y);
}

// A terrain pass repaints the triangles of the whole brush at once: the
// views redraw it and its build quality is recomputed in one rectangle.
void AfterTerrainPass(MAP_NODE centre, int size)
{
    const int reach = size + 1;
    WORLD_UI.redraw_node(centre.x, centre.y, static_cast<uint8_t>(2 * reach));
    UpdateBuildQualityRect(centre.x - reach, centre.y - reach, 2 * reach, 2 * reach);
}

}  // namespace

bool IsInsideToolMargin(int x, int y)
{
    return x >= TOOL_MARGIN && x <= MAP_LAYERS.width - TOOL_MARGIN && y >= TOOL_MARGIN &&
           y <= MAP_LAYERS.height - TOOL_MARGIN;
}

void ApplyTerrainTool(const TOOL_WORLD& world, int x, int y)
{
    const uint16_t mode = EDITOR_TOOLS.toolMode;
    const bool terrain = mode == TOOL_MODE_TERRAIN;
    int size = EDITOR_TOOLS.brushSize;
    // The terrain brush paints the six triangles around each node it
    // visits, which already covers one ring more than the node itself.
    if (EDITOR_TOOLS.eraseMode == 0 && terrain && (size == 1 || size == 2))
        --size;
    const MAP_NODE centre = FoldNode(x, y);
    if (mode == TOOL_MODE_HEADQUARTERS) {
        if (IsInsideToolMargin(centre.x, centre.y))
            PlaceHeadquarters(world.header, centre.x, centre.y, EDITOR_TOOLS.hqPlayer);
        return;
    }
    ApplyInsideMargin(world, centre);
    // Terrain skips every second ring, whose triangles its neighbours' paint covers.
    const int ring_step = terrain ? 2 : 1;
    for (int radius = 1; radius <= size; radius += ring_step) {
        WalkRingNodes(centre, radius, [&](MAP_NODE n) {
            ApplyInsideMargin(world, n);
            return true;
        });
    }
    if (mode == TOOL_MODE_HEIGHTS)
        EDITOR_REFRESH_COUNTDOWN = REFRESH_AFTER_HEIGHTS;
    else if (terrain) {
        AfterTerrainPass(centre, size);
        EDITOR_REFRESH_COUNTDOWN = REFRESH_AFTER_TERRAIN;
    } else
        EDITOR_REFRESH_COUNTDOWN = 0;
    if (EDITOR_TOOLS.eraseMode != 0)
        EDITOR_REFRESH_COUNTDOWN = 0;
}

void ToolDriver(RANDOM& editor_random)
{
    WORLDHOLDER* holder = CurrentWorldHolder();
    if (holder == nullptr) return;
    // The hook only places the node; the position must already know the
    // map's size, or every node folds onto (0, 0).
    MAPPOS cursor(holder->MapWidth(), holder->MapHeight());
    if (!EDITOR_TOOL_UI.node_under_pointer(&cursor) || EDITOR_TOOLS.toolActive == 0) return;
    const TOOL_WORLD world{holder->header, holder->Climate(), editor_random};
    ApplyTerrainTool(world, cursor.x, cursor.y);
}
