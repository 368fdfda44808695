// Harmless defaults of the world's calls to the user interface.
#include "world/ui_hooks.h"

namespace {

void NoRefresh(int16_t, int16_t) {}
void NoRedraw() {}
ROAD_BUILDER_STATE NoRoadBuilder() { return ROAD_BUILDER_STATE{}; }
uint8_t FirstPlayer() { return 0; }

constexpr WORLD_UI_HOOKS DEFAULT_UI_HOOKS = {NoRefresh, NoRedraw, NoRoadBuilder, FirstPlayer};

}  // namespace

WORLD_UI_HOOKS WORLD_UI = DEFAULT_UI_HOOKS;

void ResetWorldUiHooks()
{
    WORLD_UI = DEFAULT_UI_HOOKS;
}
