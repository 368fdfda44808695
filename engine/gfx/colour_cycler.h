// COLOUR_CYCLER: animates a range of DAC registers (water, fire) by writing
// the same range of a source palette rotated one step further every `delay`
// calls. The source is never changed.
#pragma once

#include <cstdint>

class PALETTE;

class COLOUR_CYCLER {
public:
    /// Cycles registers first to last with the colours of `palette` (which
    /// must outlive the cycler), `step` positions per advance (the sign is
    /// the direction), one advance every `delay` calls of Step.
    COLOUR_CYCLER(const PALETTE* palette, uint16_t first, uint16_t last, int16_t step, uint16_t delay);
    virtual ~COLOUR_CYCLER();
    COLOUR_CYCLER(const COLOUR_CYCLER&) = delete;
    COLOUR_CYCLER& operator=(const COLOUR_CYCLER&) = delete;

    /// Counts a call; on every `delay`-th one advances the rotation and
    /// writes the range to the DAC (after the retrace when `wait`).
    void Step(bool wait);
    void SetStep(int16_t step) { step_ = step; }
    /// Sets the delay and starts counting calls anew.
    void SetDelay(uint16_t delay);

    int16_t Phase() const { return phase_; }

private:
    const PALETTE* source_;
    uint16_t first_;
    int16_t phase_ = 0;
    uint16_t length_;
    int16_t step_;
    uint16_t counter_ = 0;
    uint16_t delay_;
    PALETTE* work_ = nullptr;
};
