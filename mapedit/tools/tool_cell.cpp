// The per-node dispatch of the tools by mode.
#include "mapedit/tools/tool_cell.h"

#include "engine/core/random.h"
#include "mapedit/tools/height_tool.h"
#include "mapedit/tools/object_tools.h"
#include "mapedit/tools/resource_tool.h"
#include "mapedit/tools/terrain_paint.h"
#include "mapedit/tools/tool_settings.h"
#include "mapedit/tools/tool_tables.h"

namespace {

// Choices 0 to 15 name a table entry directly; 16 draws entry 9, 10 or 11 anew on each call, so
// neighbouring nodes of one stroke can get different terrain.
void PaintChosenTerrain(const TOOL_WORLD& world, int x, int y)
{
    const uint8_t choice = EDITOR_TOOLS.terrainChoice;
    // The limit lets the mix value 16 through, although the table has only 16 entries; the mix is
    // turned into a real entry before it is used as an index.
    if (choice > TERRAIN_CHOICE_RANDOM_MIX)
        return;
    const int entry = choice == TERRAIN_CHOICE_RANDOM_MIX
                          ? TERRAIN_MIX_FIRST_ENTRY + world.random.Get(TERRAIN_MIX_ENTRIES - 1)
                          : choice;
    if (EDITOR_TOOLS.brushSize == 0)
        PaintTerrainSmall(x, y, TOOL_TERRAIN_TYPES[entry]);
    else
        PaintTerrainAround(x, y, TOOL_TERRAIN_TYPES[entry]);
}

void ApplyChosenResource(int x, int y)
{
    if (EDITOR_TOOLS.resourceChoice >= RESOURCE_CHOICE_COUNT)
        return;
    // The last argument is true for adding and false for taking away, hence the comparison with 0.
    ApplyResourceTool(x, y, TOOL_RESOURCE_KINDS[EDITOR_TOOLS.resourceChoice], EDITOR_TOOLS.reverse == 0);
}

}  // namespace

void ApplyToolToCell(const TOOL_WORLD& world, int x, int y)
{
    // Erasing is tested before the mode, so it wins over each tool and takes no notice of reverse.
    if (EDITOR_TOOLS.eraseMode != 0) {
        EraseAtNode(x, y);
        return;
    }
    const bool reverse = EDITOR_TOOLS.reverse != 0;
    switch (EDITOR_TOOLS.toolMode) {
    case TOOL_MODE_HEIGHTS:
        RaiseOrLowerNode(x, y, reverse ? -1 : 1);
        break;
    case TOOL_MODE_TERRAIN:
        PaintChosenTerrain(world, x, y);
        break;
    case TOOL_MODE_TREES:
        // Reversed, the tree tool and the rock tool share one removal, so either one also removes
        // the other's objects.
        if (reverse)
            RemoveObjectAtNode(x, y);
        else
            PlantChosenTree(world, x, y);
        break;
    case TOOL_MODE_RESOURCES:
        ApplyChosenResource(x, y);
        break;
    case TOOL_MODE_ROCKS:
        if (reverse)
            RemoveObjectAtNode(x, y);
        else
            SetChosenDecoration(world, x, y);
        break;
    case TOOL_MODE_ANIMALS:
        if (reverse)
            RemoveAnimalAtNode(x, y);
        else
            PlaceChosenAnimal(x, y);
        break;
    // TOOL_MODE_UNUSED and TOOL_MODE_HEADQUARTERS end here and leave the node as it is.
    default:
        break;
    }
}
