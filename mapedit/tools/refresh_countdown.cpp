// The refresh countdown and the tool's release.
#include "mapedit/tools/refresh_countdown.h"

#include "mapedit/tools/tool_settings.h"

uint16_t EDITOR_REFRESH_COUNTDOWN = 0;

void ReleaseTool()
{
    EDITOR_TOOLS.toolActive = 0;
    if (EDITOR_REFRESH_COUNTDOWN != 0)
        EDITOR_REFRESH_COUNTDOWN = 1;
}
