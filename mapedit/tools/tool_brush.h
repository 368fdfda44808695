// The brush: the current tool applied to the nodes in hexagonal rings
// around the node under the pointer, once per pass of the editor's loop.
#pragma once

#include "mapedit/tools/tool_world.h"

/// Nodes this close to the map's edge are never edited by the brush.
inline constexpr int TOOL_MARGIN = 5;

/** 5 <= x <= width - 5 and 5 <= y <= height - 5 on the published map. */
bool IsInsideToolMargin(int x, int y);

/** Applies the tool at the cursor node and its rings (headquarters: the
 *  node alone) and sets the refresh countdown for what it changed. */
void ApplyTerrainTool(const TOOL_WORLD& world, int x, int y);

/** Once per pass of the editor's loop: while the tool is active, applies it
 *  at the node under the pointer in the current desktop's main view, on the
 *  current world, with the editor's random generator. */
void ToolDriver();
