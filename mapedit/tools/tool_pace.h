// The tools' cadence. The editor's loop runs as fast as drawing allows, so a
// tool applied on every pass would make a short press raise the land to the
// limit on a fast machine and barely at all on a slow one. The tools follow
// the 60 Hz clock instead: at most once per tick, however many passes fall
// into it.
#pragma once

#include <cstdint>

class TOOL_PACE {
public:
    /// True on the first call and whenever the tick differs from the one of
    /// the last call that returned true.
    bool Due(uint32_t tick);

private:
    bool started_ = false;
    uint32_t last_tick_ = 0;
};
