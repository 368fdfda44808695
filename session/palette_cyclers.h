// PALETTE_CYCLERS: the two colour cyclers that animate water and fire in a
// climate's palette (entries 240-247 and 248-251), stepped at most every
// 8 ticks of the 60 Hz clock. The game's session and the editor's screen
// owner each hold one.
#pragma once

#include <cstdint>
#include <memory>

class COLOUR_CYCLER;
class PALETTE;

class PALETTE_CYCLERS {
public:
    PALETTE_CYCLERS();
    ~PALETTE_CYCLERS();
    PALETTE_CYCLERS(const PALETTE_CYCLERS&) = delete;
    PALETTE_CYCLERS& operator=(const PALETTE_CYCLERS&) = delete;

    /// Both cyclers over `palette`, one entry a step, counted from now.
    void Start(const PALETTE* palette);
    void Stop();
    /// Steps both cyclers when more than 8 ticks passed since the last step.
    void Step(bool wait_retrace);

private:
    std::unique_ptr<COLOUR_CYCLER> water_;
    std::unique_ptr<COLOUR_CYCLER> fire_;
    uint32_t last_step_tick_ = 0;
};
