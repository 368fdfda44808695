// The clock a scripted run uses: it moves only at explicit polls, one step
// each, so the run is repeatable and as fast as the program polls.
#include "platform/clock.h"

#include "platform/test_machine.h"

namespace {

class PollPacedClockTest : public TestMachine {
 protected:
  ClockKind TestClock() const override { return ClockKind::PollPaced; }
};

TEST_F(PollPacedClockTest, MovesOneStepPerExplicitPollOnly) {
  uint64_t start = PlatformClockNs();
  Registers regs;
  for (int i = 0; i < 100; ++i) Int86(0x11, regs);  // service calls do not move it
  EXPECT_EQ(PlatformClockNs(), start);
  for (int i = 0; i < 1000; ++i) PlatformPoll();
  EXPECT_EQ(PlatformClockNs() - start, 1000000000u);
  EXPECT_EQ(Machine().ReadDword(kBiosTickCount), 18u);
}

TEST(VirtualClockTest, AdvancingNeedsAVirtualClock) {
  PlatformSettings settings;
  settings.console_to_stdout = false;
  PlatformStart(settings);
  EXPECT_EQ(Machine().virtual_clock(), nullptr);
  EXPECT_THROW(PlatformAdvanceClock(1), std::logic_error);
  uint64_t before = PlatformClockNs();
  EXPECT_GE(PlatformClockNs(), before);
  PlatformStop();
}

}  // namespace
