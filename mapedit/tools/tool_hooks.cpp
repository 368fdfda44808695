// The default tool hooks: no pointer over a map, nothing to refresh.
#include "mapedit/tools/tool_hooks.h"

namespace {

bool NoNodeUnderPointer(MAPPOS*)
{
    return false;
}

void NoToolButtons() {}

constexpr EDITOR_TOOL_HOOKS DEFAULT_TOOL_HOOKS{NoNodeUnderPointer, NoToolButtons};

}  // namespace

EDITOR_TOOL_HOOKS EDITOR_TOOL_UI = DEFAULT_TOOL_HOOKS;

void ResetEditorToolHooks()
{
    EDITOR_TOOL_UI = DEFAULT_TOOL_HOOKS;
}
