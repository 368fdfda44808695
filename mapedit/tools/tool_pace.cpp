// The tools' cadence on the 60 Hz clock.
#include "mapedit/tools/tool_pace.h"

bool TOOL_PACE::Due(uint32_t tick)
{
    if (started_ && tick == last_tick_) return false;
    started_ = true;
    last_tick_ = tick;
    return true;
}
