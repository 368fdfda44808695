// Time as the machine sees it: the host's monotonic clock, or a virtual
// clock that tests advance by hand or that runs as fast as the program polls.
#pragma once

#include <cstdint>

/// Which clock drives the machine's timer chip, BIOS tick and retrace beat.
enum class ClockKind : uint8_t {
  Monotonic,   // the host's monotonic clock
  Virtual,     // stands still until a test advances it
  PollPaced,   // advances by one step at every explicit poll (input scripts)
};

/// A source of nanoseconds since the machine started.
class Clock {
 public:
  virtual ~Clock() = default;
  /// Nanoseconds since the clock was made; never goes backwards.
  virtual uint64_t NowNs() = 0;
  /// Called at every PlatformPoll(); a poll-paced clock moves on here.
  virtual void OnExplicitPoll() {}
};

/// The host's monotonic clock, counted from its construction.
class MonotonicClock final : public Clock {
 public:
  MonotonicClock();
  uint64_t NowNs() override;

 private:
  uint64_t origin_ns_;
};

/// A clock that moves only when told to.
class VirtualClock : public Clock {
 public:
  uint64_t NowNs() override { return now_ns_; }
  /// Moves the clock forward by the given nanoseconds.
  void Advance(uint64_t delta_ns) { now_ns_ += delta_ns; }

 private:
  uint64_t now_ns_ = 0;
};

/// A virtual clock that advances by a fixed step at every explicit poll, so a
/// scripted run goes as fast as the program polls and is repeatable.
class PollPacedClock final : public VirtualClock {
 public:
  explicit PollPacedClock(uint64_t step_ns) : step_ns_(step_ns) {}
  void OnExplicitPoll() override { Advance(step_ns_); }

 private:
  uint64_t step_ns_;
};

/// Nanoseconds on the running machine's clock.
uint64_t PlatformClockNs();

/// Advances the running machine's clock; it must be a virtual clock
/// (throws std::logic_error otherwise). Delivers what became due at once.
void PlatformAdvanceClock(uint64_t delta_ns);
