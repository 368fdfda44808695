// TIMER: the timer chip's channel 0 reprogrammed to a rate of its own (60 Hz
// for the program) with a tick counter, the program's measure of real time.
// The BIOS handler is chained at its own 18.2 Hz so the BIOS clock keeps time.
#pragma once

#include <cstdint>

#include "engine/devices/irq_hook.h"

class TIMER : public IRQ_HOOK {
public:
    /// A hook on IRQ 0 with the chip set to `rate_hz`.
    explicit TIMER(int32_t rate_hz);
    ~TIMER() override { TIMER::Done(); }

    /// Puts the chip back to its power-on rate (divisor 0, 18.2 Hz) and
    /// removes the hook.
    void Done() override;
    /// Chain reload, accumulator and ticks 0.
    void Init() override;

    /// Installs the hook on vector 8 (enabled) and programs channel 0 with
    /// the divisor 1193180 / rate.
    void SetRate(int32_t rate_hz);
    /// Adds one to the tick counter (the sound library's timer service calls
    /// it while the hook is removed).
    void Tick() { ++ticks_; }
    /// The tick counter as it stands, without polling the machine.
    int32_t Ticks() const { return ticks_; }
    int32_t RateHz() const { return rate_hz_; }

    /// The IRQ 0 handler of the program's timer.
    static void Interrupt();

private:
    void OnInterrupt();

    int32_t chain_reload_ = 0;
    int32_t chain_accumulator_ = 0;
    int32_t ticks_ = 0;
    int32_t rate_hz_ = 0;
};

/// The program's timer rate.
inline constexpr int32_t program_timer_rate_hz = 60;

/// Start-up step: creates the program's TIMER at 60 Hz (after the keyboard).
void TimerStart();
/// Deletes the program's timer, which restores the chip's rate and the BIOS
/// handler.
void TimerStop();
/// The program's timer, null before TimerStart.
TIMER* SystemTimer();

/// The 60 Hz tick counter, after a poll point so that due timer interrupts
/// have been counted; 0 without a timer.
uint32_t TickCount();

/// Waits (through poll points) until the tick counter has advanced by
/// `ticks`; returns at once without a timer, whose counter would never move.
void WaitTicks(uint32_t ticks);
