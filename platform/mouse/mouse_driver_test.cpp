// The INT 33h driver: its answers, motion in mickeys, the position kept on
// the screen, and the event handler called with its masked events at poll
// points only.
#include "platform/mouse/mouse_driver.h"

#include <vector>

#include "platform/bios/video_bios.h"
#include "platform/host/null/null_host.h"
#include "platform/interrupts.h"
#include "platform/test_machine.h"

namespace {

struct Call {
  uint16_t events, buttons;
  int16_t x, y, mickeys_x, mickeys_y;
};
// The driver takes a plain function pointer, which carries no context, so the recorded calls live
// in a global that SetUp empties for each test.
std::vector<Call> g_calls;

void RecordingHandler(const Registers& regs) {
  g_calls.push_back({regs.ax(), regs.bx(), static_cast<int16_t>(regs.cx()), static_cast<int16_t>(regs.dx()),
                     static_cast<int16_t>(regs.si()), static_cast<int16_t>(regs.di())});
}

class MouseDriverTest : public TestMachine {
 protected:
  void SetUp() override {
    // The base set-up comes first because the mode set needs a running machine. Mode 0x13 gives
    // the 320x200 screen from which the expected positions are worked out.
    TestMachine::SetUp();
    g_calls.clear();
    BiosSetVideoMode(0x13);
  }

  // Only queues the event at the null host; the driver learns of it at a later poll point. The
  // cast relies on the test machine running on a NullHost.
  void Move(int dx, int dy) {
    HostEvent event;
    event.kind = HostEventKind::MouseMotion;
    event.dx = dx;
    event.dy = dy;
    static_cast<NullHost&>(Machine().host()).QueueEvent(event);
  }

  void Button(uint8_t button, bool down) {
    HostEvent event;
    event.kind = HostEventKind::MouseButton;
    event.button = button;
    event.down = down;
    static_cast<NullHost&>(Machine().host()).QueueEvent(event);
  }

  Registers Call(uint16_t function) {
    Registers regs;
    regs.set_ax(function);
    Int86(0x33, regs);
    return regs;
  }
};

TEST_F(MouseDriverTest, ResetAndInformationAnswerAsAPs2Driver) {
  Registers regs = Call(0x0000);
  EXPECT_EQ(regs.ax(), 0xFFFF);
  EXPECT_EQ(regs.bx(), 2);
  regs = Call(0x0024);
  EXPECT_EQ(regs.bh(), 8);
  EXPECT_EQ(regs.bl(), 0x20);
  EXPECT_EQ(regs.ch(), 4) << "PS/2";
  EXPECT_EQ(regs.cl(), 0) << "the PS/2 answer for the interrupt";
  regs = Call(0x0003);
  EXPECT_EQ(regs.cx(), 160) << "centred on the 320x200 screen";
  EXPECT_EQ(regs.dx(), 100);
}

TEST_F(MouseDriverTest, MotionCountsInMickeysAndThePositionStaysOnTheScreen) {
  Call(0x0000);
  Move(30, -10);
  Move(5, 2);
  PlatformPoll();
  Registers regs = Call(0x000B);
  // The two moves add up: 30 + 5 = 35 across and -10 + 2 = -8 down.
  EXPECT_EQ(static_cast<int16_t>(regs.cx()), 35);
  EXPECT_EQ(static_cast<int16_t>(regs.dx()), -8);
  regs = Call(0x000B);
  EXPECT_EQ(regs.cx(), 0) << "counted since the last call";
  EXPECT_EQ(regs.dx(), 0);
  Move(-1000, 1000);
  Button(0, true);
  PlatformPoll();
  regs = Call(0x0003);
  EXPECT_EQ(regs.bx(), 1);
  // From (195, 92) the move overshoots both ways and the pointer stops at the left and bottom
  // edges, (0, 199).
  EXPECT_EQ(regs.cx(), 0);
  EXPECT_EQ(regs.dx(), 199);
  regs = Call(0x000B);
  EXPECT_EQ(static_cast<int16_t>(regs.cx()), -1000) << "motion is not clamped";
}

TEST_F(MouseDriverTest, HandlerGetsOnlyItsEventsAtPollPoints) {
  uint16_t buttons = 0;
  ASSERT_EQ(Int33Reset(&buttons), 0xFFFF);
  Int33SetEventHandler(kMouseMoved | kMouseLeftPressed | kMouseLeftReleased, RecordingHandler);
  Move(4, 3);
  Move(1, 1);
  Button(1, true);  // right button: not in the mask
  Button(0, true);
  EXPECT_TRUE(g_calls.empty()) << "nothing happens between poll points";
  PlatformPoll();
  ASSERT_EQ(g_calls.size(), 3u);
  EXPECT_EQ(g_calls[0].events, kMouseMoved);
  EXPECT_EQ(g_calls[0].mickeys_x, 4);
  EXPECT_EQ(g_calls[1].events, kMouseMoved);
  // The centre (160, 100) plus both moves, 4 + 1 and 3 + 1, gives (165, 104). The two moves arrive
  // as separate calls, not merged.
  EXPECT_EQ(g_calls[1].x, 165);
  EXPECT_EQ(g_calls[1].y, 104);
  EXPECT_EQ(g_calls[1].mickeys_x, 5);
  EXPECT_EQ(g_calls[1].mickeys_y, 4);
  EXPECT_EQ(g_calls[2].events, kMouseLeftPressed);
  // The right press was masked out but still changed the button state, so BX holds right (2) plus
  // left (1).
  EXPECT_EQ(g_calls[2].buttons, 3);

  g_calls.clear();
  DisableInterrupts();
  Move(-2, 0);
  Button(0, false);
  PlatformPoll();
  EXPECT_TRUE(g_calls.empty()) << "held while interrupts are off";
  EnableInterrupts();
  PlatformPoll();
  ASSERT_EQ(g_calls.size(), 2u);
  // The counter goes on from 5 to 3; a count since the last call would be -2.
  EXPECT_EQ(g_calls[0].mickeys_x, 3) << "the running counter";
  EXPECT_EQ(g_calls[1].events, kMouseLeftReleased);

  g_calls.clear();
  // The mask and handler set above would accept the next move, so an empty list shows that the
  // reset removed them.
  Call(0x0000);  // the reset removes the handler
  Move(1, 1);
  PlatformPoll();
  EXPECT_TRUE(g_calls.empty());
}

TEST_F(MouseDriverTest, ModeSetsMoveTheScreenTheDriverKeepsThePointerOn) {
  Call(0x0000);
  Move(1000, 1000);
  PlatformPoll();
  Registers regs = Call(0x0003);
  EXPECT_EQ(regs.cx(), 319);
  EXPECT_EQ(regs.dx(), 199);
  regs.set_ax(0x4F02);
  // Mode 0x103 is 800x600. The pointer starts from (319, 199), so the second move can reach (799,
  // 599) only if the mode set passed the new size to the driver.
  regs.set_bx(0x103);
  Int86(0x10, regs);
  Move(1000, 1000);
  PlatformPoll();
  regs = Call(0x0003);
  EXPECT_EQ(regs.cx(), 799);
  EXPECT_EQ(regs.dx(), 599);
}

}  // namespace
