// Tool mode and view options.
#include "mapedit/tools/tool_mode.h"

#include "mapedit/tools/tool_hooks.h"
#include "mapedit/tools/tool_settings.h"

void SetToolMode(uint16_t mode)
{
    // Stored before the refresh, because the hook shows the present settings and would otherwise
    // draw the buttons of the previous mode.
    EDITOR_TOOLS.toolMode = mode;
    EDITOR_TOOL_UI.refresh_tool_buttons();
}

void SetToolModeHeights()
{
    SetToolMode(TOOL_MODE_HEIGHTS);
}

void ToggleToolOption(uint16_t bits)
{
    EDITOR_TOOLS.viewOptions ^= bits;
    EDITOR_TOOL_UI.refresh_tool_buttons();
}
