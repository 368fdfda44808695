// The clocks behind the machine's timer chip and BIOS tick.
#include "platform/clock.h"

#include <chrono>
#include <stdexcept>

#include "platform/pc.h"

namespace {

uint64_t SteadyNs() {
  return static_cast<uint64_t>(std::chrono::duration_cast<std::chrono::nanoseconds>(
                                   std::chrono::steady_clock::now().time_since_epoch())
                                   .count());
}

}  // namespace

MonotonicClock::MonotonicClock() : origin_ns_(SteadyNs()) {}

// steady_clock never runs backwards, so this unsigned difference cannot wrap below zero.
uint64_t MonotonicClock::NowNs() { return SteadyNs() - origin_ns_; }

uint64_t PlatformClockNs() { return Machine().clock().NowNs(); }

void PlatformAdvanceClock(uint64_t delta_ns) {
  // Null when the machine runs on the host's own clock; the throw comes before any time has moved.
  VirtualClock* clock = Machine().virtual_clock();
  if (clock == nullptr) throw std::logic_error("the machine's clock is not virtual");
  clock->Advance(delta_ns);
  // Polled as a service call, since an explicit poll would add a poll-paced clock's own step to
  // delta_ns.
  Machine().Poll(PC::PollKind::ServiceCall);
}
