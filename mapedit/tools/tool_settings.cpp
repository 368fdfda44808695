// The one instance of the editor's tool state.
#include "mapedit/tools/tool_settings.h"

TOOL_SETTINGS EDITOR_TOOLS;
