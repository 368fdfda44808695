// The timer chip's ticks reaching a handler through the interrupt
// controller on the virtual clock: rate from the divisor, masking, the
// end-of-interrupt rule, and the BIOS tick.
#include "platform/hardware/pic_8259.h"
#include "platform/hardware/pit_8254.h"
#include "platform/interrupts.h"
#include "platform/ports.h"
#include "platform/test_machine.h"

namespace {

// Programs the timer through its ports, moves the virtual clock and counts how often the handler
// ran. A tick passes from the timer to the interrupt controller, which holds at most one waiting
// request for it and delivers that only when the mask, the interrupt flag and the previous
// end-of-interrupt allow. The tests close one of these gates at a time and check what gets through
// when it opens. No real time passes, so the counts are exact.
constexpr uint64_t kSecondNs = 1000000000;
constexpr uint8_t kTimerVector = 8;

// The handlers take no arguments, so their count has to be global; SetUp clears it for each test.
int g_handled = 0;

void CountAndAcknowledge() {
  ++g_handled;
  // The end-of-interrupt command; until it is sent, the controller holds back further timer
  // interrupts.
  outp(0x20, 0x20);
}

void CountWithoutAcknowledge() { ++g_handled; }

class InterruptDeliveryTest : public TestMachine {
 protected:
  void SetUp() override {
    TestMachine::SetUp();
    g_handled = 0;
  }

  // The control word announces two bytes, so both must follow, low one first: 19886 is 0x4DAE and
  // goes out as 0xAE, 0x4D.
  void ProgramTimer(uint16_t divisor) {
    outp(0x43, 0x36);  // channel 0, low then high byte, square wave
    outp(0x40, static_cast<uint8_t>(divisor));
    outp(0x40, static_cast<uint8_t>(divisor >> 8));
  }
};

TEST_F(InterruptDeliveryTest, DivisorSetsTheTickRate) {
  struct Case {
    uint16_t divisor;
    int ticks_per_second;
  };
  // 1193180 / divisor, whole ticks only; 0 stands for 65536.
  const Case cases[] = {{0, 18}, {19886, 60}, {11932, 99}, {1193, 1000}};
  SetProtectedModeVector(kTimerVector, CountAndAcknowledge);
  for (const Case& c : cases) {
    ProgramTimer(c.divisor);
    g_handled = 0;
    for (int step = 0; step < 10; ++step) PlatformAdvanceClock(kSecondNs / 10);
    EXPECT_EQ(g_handled, c.ticks_per_second) << "divisor " << c.divisor;
    EXPECT_EQ(Machine().pit().divisor(0), c.divisor == 0 ? 65536u : c.divisor);
  }
}

TEST_F(InterruptDeliveryTest, AtMostOneSecondOfTicksAtOnce) {
  SetProtectedModeVector(kTimerVector, CountAndAcknowledge);
  ProgramTimer(19886);
  Machine().virtual_clock()->Advance(5 * kSecondNs);
  PlatformPoll();
  // Five seconds hold 300 ticks, of which one second's worth arrives. The next period then adds
  // just one, so the rest were dropped and not postponed.
  EXPECT_EQ(g_handled, 60);
  PlatformAdvanceClock(kSecondNs / 60 + 1);
  EXPECT_EQ(g_handled, 61);
}

TEST_F(InterruptDeliveryTest, MaskedIrqWaitsUntilUnmasked) {
  SetProtectedModeVector(kTimerVector, CountAndAcknowledge);
  ProgramTimer(19886);
  uint8_t mask = inp(0x21);
  outp(0x21, mask | 0x01);
  // About 30 ticks fall due here, but they share a single request bit, so one interrupt is left
  // after unmasking.
  PlatformAdvanceClock(kSecondNs / 2);
  EXPECT_EQ(g_handled, 0);
  EXPECT_EQ(Machine().pic().requests() & 1, 1);  // one request latched
  // Writing the mask delivers the waiting request at once, with no poll in between.
  outp(0x21, mask);
  EXPECT_EQ(g_handled, 1);
}

TEST_F(InterruptDeliveryTest, NextIrqOnlyAfterEndOfInterrupt) {
  SetProtectedModeVector(kTimerVector, CountWithoutAcknowledge);
  ProgramTimer(19886);
  // Three periods pass: the first tick is being handled, the second is latched and the third
  // merges with it.
  PlatformAdvanceClock(3 * kSecondNs / 60 + 1);
  EXPECT_EQ(g_handled, 1);
  PlatformPoll();
  EXPECT_EQ(g_handled, 1);
  outp(0x20, 0x20);  // the end-of-interrupt lets the one latched tick in
  EXPECT_EQ(g_handled, 2);
  outp(0x20, 0x20);
  EXPECT_EQ(g_handled, 2);  // the third tick found its request latched already
  PlatformAdvanceClock(kSecondNs / 60);
  EXPECT_EQ(g_handled, 3);
}

TEST_F(InterruptDeliveryTest, ClearedInterruptFlagHoldsDelivery) {
  SetProtectedModeVector(kTimerVector, CountAndAcknowledge);
  ProgramTimer(19886);
  DisableInterrupts();
  // Six ticks fall due and fold into one request, hence the single call after the flag is set
  // again.
  PlatformAdvanceClock(kSecondNs / 10);
  EXPECT_EQ(g_handled, 0);
  EnableInterrupts();
  PlatformPoll();
  EXPECT_EQ(g_handled, 1);
}

TEST_F(InterruptDeliveryTest, DefaultHandlerAcknowledgesAndRestores) {
  ProgramTimer(19886);
  PlatformAdvanceClock(kSecondNs);
  // Nothing left in service shows that the default handler acknowledged its ticks.
  EXPECT_EQ(Machine().pic().in_service(), 0);
  SetProtectedModeVector(kTimerVector, CountAndAcknowledge);
  // Setting null brings back the default handler, so the vector reads as non-null below and the
  // counter stays at 0.
  SetProtectedModeVector(kTimerVector, nullptr);
  PlatformAdvanceClock(kSecondNs);
  EXPECT_EQ(g_handled, 0);
  EXPECT_NE(GetProtectedModeVector(kTimerVector), nullptr);
}

TEST_F(InterruptDeliveryTest, BiosTickAdvancesAt18Point2Hertz) {
  uint32_t start = Machine().ReadDword(kBiosTickCount);
  PlatformAdvanceClock(10 * kSecondNs);
  // The rate is 1193180 / 65536 = 18.2065 per second, so ten seconds give 182 whole ticks.
  EXPECT_EQ(Machine().ReadDword(kBiosTickCount) - start, 182u);
  PlatformAdvanceClock(50 * kSecondNs);
  EXPECT_EQ(Machine().ReadDword(kBiosTickCount) - start, 1092u);  // 60 s: 1092.4
}

TEST_F(InterruptDeliveryTest, LatchedCountRunsDown) {
  ProgramTimer(19886);
  PlatformAdvanceClock(kSecondNs / 240);  // a quarter of the period
  // Latching freezes the count, so the two byte reads below belong to the same value.
  outp(0x43, 0x00);                       // latch channel 0
  uint16_t count = inp(0x40);
  count |= static_cast<uint16_t>(inp(0x40) << 8);
  // A quarter of 19886 is about 4971 counts gone; the tolerance absorbs rounding of the time.
  EXPECT_NEAR(count, 19886 - 4971, 2);
}

TEST_F(InterruptDeliveryTest, SpeakerBitsAreStored) {
  outp(0x61, 0x03);
  EXPECT_EQ(Machine().pit().speaker_control(), 0x03);
  // Only the low four bits are compared, as the upper ones of this port report status and need not
  // match what was written.
  EXPECT_EQ(inp(0x61) & 0x0F, 0x03);
}

}  // namespace
