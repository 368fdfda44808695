// Calls from the tools up to the editor's desktop, through function
// pointers that the editor program fills at start-up; the defaults do
// nothing, so the tools run headless in tests.
#pragma once

#include "world/map/map_pos.h"

struct EDITOR_TOOL_HOOKS {
    /** The node under the pointer in the current desktop's main view;
     *  false when the pointer is over no map. */
    bool (*node_under_pointer)(MAPPOS* node);
    /** The desktop shows the tool buttons and markers of the present settings. */
    void (*refresh_tool_buttons)();
};

extern EDITOR_TOOL_HOOKS EDITOR_TOOL_UI;

/** Puts the harmless defaults back into EDITOR_TOOL_UI. */
void ResetEditorToolHooks();
