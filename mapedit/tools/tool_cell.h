// The current tool's action at one node.
#pragma once

#include "mapedit/tools/tool_world.h"

/** Applies the tool of the settings' mode (or erasing) at the node;
 *  headquarters placing is the brush's own and does nothing here. */
void ApplyToolToCell(const TOOL_WORLD& world, int x, int y);
