// The current display of the screen copies.
#include "engine/gfx/screen_target.h"

namespace {
SCREEN_TARGET* current_target = nullptr;
}

SCREEN_TARGET* CurrentScreenTarget()
{
    return current_target;
}

void SetCurrentScreenTarget(SCREEN_TARGET* target)
{
    current_target = target;
}
