// The rest of a program's loop: on a fake machine whose clock moves only
// while it sleeps, an idle loop goes round once per timer tick, a pass that
// saw a tick or input is followed at once by the next, input ends a sleep
// early, and no rest outlasts the next tick. On the real machine the rest
// sleeps only on the host's clock.
#include "platform/program_rest.h"

#include <gtest/gtest.h>

#include <chrono>
#include <vector>

#include "platform/pc.h"
#include "platform/ports.h"
#include "platform/test_machine.h"

namespace {

constexpr uint64_t kTickNs = 16666667;  // the programs' 60 Hz timer
constexpr uint64_t kMs = 1000000;

// Ticks come every kTickNs from 0; input comes at the times given. Time
// passes only in SleepUntilEvent (and by hand, for the work of a pass).
class FakeMachine final : public RestingMachine {
 public:
  uint64_t Arrivals() const override { return arrivals; }
  uint64_t NowNs() override { return now_ns; }
  uint64_t NextTickNs() const override { return (ticks_taken + 1) * kTickNs; }
  void SleepUntilEvent(uint64_t timeout_ns) override {
    ++sleeps;
    uint64_t wake = now_ns + timeout_ns;
    for (uint64_t at : input_ns) {
      if (at > now_ns && at < wake) wake = at;
    }
    now_ns = wake;
  }
  void Poll() override {
    const uint64_t due = now_ns / kTickNs;
    if (ticks_counted) arrivals += due - ticks_taken;
    ticks_taken = due;
    for (uint64_t at : input_ns) {
      if (at > polled_ns && at <= now_ns) ++arrivals;
    }
    polled_ns = now_ns;
  }

  uint64_t now_ns = 0;
  uint64_t arrivals = 0;
  uint64_t ticks_taken = 0;
  uint64_t polled_ns = 0;
  bool ticks_counted = true;
  std::vector<uint64_t> input_ns;
  int sleeps = 0;
};

TEST(ProgramRestTest, AnIdleLoopGoesRoundOncePerTick) {
  FakeMachine machine;
  ProgramRest rest;
  int passes = 0;
  while (machine.now_ns < 1000 * kMs && passes < 1000) {
    rest.Rest(machine);
    ++passes;
  }
  // The first pass and one after each of the 60 ticks of the second.
  EXPECT_EQ(passes, 61);
  EXPECT_EQ(machine.ticks_taken, 60u);
}

TEST(ProgramRestTest, ARestEndsAtTheNextTickWithTheTickDelivered) {
  FakeMachine machine;
  ProgramRest rest;
  rest.Rest(machine);      // the first pass has everything to see
  EXPECT_EQ(machine.sleeps, 0);
  machine.now_ns = 5 * kMs;  // the pass's work
  rest.Rest(machine);
  EXPECT_EQ(machine.now_ns, kTickNs);  // exactly the tick's due time
  EXPECT_EQ(machine.arrivals, 1u);
}

TEST(ProgramRestTest, APassThatSawATickOrInputIsFollowedAtOnce) {
  struct Case {
    const char* what;
    uint64_t pass_ends_ns;
    std::vector<uint64_t> input_ns;
  };
  const Case cases[] = {
      {"a tick came during the pass", kTickNs + 2 * kMs, {}},
      {"input came during the pass", 10 * kMs, {4 * kMs}},
  };
  for (const Case& c : cases) {
    FakeMachine machine;
    machine.input_ns = c.input_ns;
    ProgramRest rest;
    rest.Rest(machine);
    machine.now_ns = c.pass_ends_ns;
    rest.Rest(machine);
    EXPECT_EQ(machine.sleeps, 0) << c.what;
    EXPECT_EQ(machine.now_ns, c.pass_ends_ns) << c.what;
  }
}

TEST(ProgramRestTest, InputEndsTheRestBeforeTheTick) {
  FakeMachine machine;
  machine.input_ns = {7 * kMs};
  ProgramRest rest;
  rest.Rest(machine);
  machine.now_ns = 2 * kMs;
  rest.Rest(machine);
  EXPECT_EQ(machine.now_ns, 7 * kMs);
  EXPECT_EQ(machine.arrivals, 1u);
  // The next pass saw the input; with nothing more it rests to the tick.
  rest.Rest(machine);
  EXPECT_EQ(machine.now_ns, kTickNs);
}

TEST(ProgramRestTest, NoRestOutlastsTheNextTickEvenWhenTicksAreNotTaken) {
  FakeMachine machine;
  machine.ticks_counted = false;  // the program's timer interrupt is masked
  ProgramRest rest;
  rest.Rest(machine);
  rest.Rest(machine);
  EXPECT_EQ(machine.now_ns, kTickNs);
  rest.Rest(machine);
  EXPECT_EQ(machine.now_ns, 2 * kTickNs);
}

class HostClockMachine : public TestMachine {
 protected:
  ClockKind TestClock() const override { return ClockKind::Monotonic; }
};

TEST_F(HostClockMachine, AnIdleLoopSleepsBetweenTicks) {
  // The timer chip at 60 Hz, as the programs set it.
  const uint16_t divisor = 1193180 / 60;
  outp(0x43, 0x36);
  outp(0x40, divisor & 0xFF);
  outp(0x40, divisor >> 8);
  const auto start = std::chrono::steady_clock::now();
  int passes = 0;
  while (std::chrono::steady_clock::now() - start < std::chrono::milliseconds(300)) {
    PlatformRest();
    ++passes;
  }
  // 18 ticks in 300 ms; a loop that never rested would go round millions of
  // times. A busy machine may give fewer passes, never more.
  EXPECT_LE(passes, 22);
  EXPECT_GE(passes, 2);
}

TEST_F(TestMachine, OnAVirtualClockTheRestLeavesTheTimeToTheTest) {
  const uint64_t before = PlatformClockNs();
  for (int pass = 0; pass < 1000; ++pass) PlatformRest();
  EXPECT_EQ(PlatformClockNs(), before);
}

}  // namespace
