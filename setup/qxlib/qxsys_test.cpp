// The system library on the virtual clock: click sequences of both
// buttons, pointer limits, built-in and previous pointers, the 60 Hz timer
// with the BIOS chained at 18.2 Hz, keys, and the exit restoring the PC.
#include "setup/qxlib/qxsys.h"

#include "platform/bios/bios_keyboard.h"
#include "platform/clock.h"
#include "platform/hardware/vga_display.h"
#include "platform/hardware/pit_8254.h"
#include "platform/host/null/null_host.h"
#include "platform/ports.h"
#include "setup/qxlib/qx_test_machine.h"
#include "setup/qxlib/qxdsa.h"
#include "setup/qxlib/qxevent.h"

namespace {

// Drives the system library with simulated mouse, key and clock input and checks the posted
// events, the picture on the display, the timer divisor and the interrupt vectors. Host events are
// queued and polled through the machine, AdvanceTicks runs the clock until the library's own
// counter has moved on, and TakeEvents empties the event ring between steps. The library keeps its
// state in globals, so options and hooks set by one test have to be reset for the next.
int chained_bios_ticks = 0;

void CountBiosTick() {
  ++chained_bios_ticks;
  // Sends the interrupt controller its end-of-interrupt, as a BIOS timer handler does; without it
  // further timer interrupts would be held back.
  outp(0x20, 0x20);
}

class QxSysTest : public QxTestMachine {
 protected:
  void SetUp() override {
    QxTestMachine::SetUp();
    chained_bios_ticks = 0;
    SYSTEM_SetOptions(kSystemNoKeyboard);
    SYSTEM_SetTimerHook(nullptr);
  }

  void ShutDownLibraries() override {
    SYSTEM_Exit();
    DSA_Exit();
  }

  // Waits on the library's tick count rather than on a fixed time, so the loop ends only if the
  // timer handler is counting.
  static void AdvanceTicks(uint32_t ticks) {
    uint32_t target = SYSTEM_GetTicks() + ticks;
    while (SYSTEM_GetTicks() < target) PlatformAdvanceClock(1000000);
  }

  static void Host(const HostEvent& event) {
    static_cast<NullHost&>(Machine().host()).QueueEvent(event);
    // Polling at once lets the event take effect before the helper returns.
    PlatformPoll();
  }
  static void Button(uint8_t button, bool down) { Host(HostEvent{HostEventKind::MouseButton, 0, 0, 0, 0, button, down}); }
  static void Click(uint8_t button) {
    Button(button, true);
    Button(button, false);
  }
  static void Move(int dx, int dy) { Host(HostEvent{HostEventKind::MouseMotion, 0, 0, dx, dy, 0, false}); }

  // Empties the ring, so the next check sees only what was posted after this call.
  static std::vector<int32_t> TakeEvents() {
    std::vector<int32_t> types;
    QxEvent event;
    while (QXEV_GetEvent(&event)) types.push_back(event.type);
    return types;
  }
};

TEST_F(QxSysTest, ASingleClickPostsItsHeldBackEventsAtTheTwentyFirstTick) {
  ASSERT_TRUE(SYSTEM_Init());
  struct Case {
    uint8_t button;
    std::vector<int32_t> at_once;
    std::vector<int32_t> later;
  };
  const Case cases[] = {{0, {kMouseLeftDown, kMouseLeftUp}, {kMouseLeftPress, kMouseLeftRelease}},
                        {1, {kMouseRightDown, kMouseRightUp}, {kMouseRightPress, kMouseRightRelease}}};
  for (const Case& c : cases) {
    Click(c.button);
    EXPECT_EQ(TakeEvents(), c.at_once);
    // After 20 ticks the difference is 20, which is not above kDoubleClickTicks; the next tick
    // makes it 21 and releases both events.
    AdvanceTicks(20);
    EXPECT_EQ(TakeEvents(), std::vector<int32_t>{});
    AdvanceTicks(1);
    EXPECT_EQ(TakeEvents(), c.later);
  }
}

TEST_F(QxSysTest, TwoClicksTenTicksApartMakeADoubleClick) {
  ASSERT_TRUE(SYSTEM_Init());
  struct Case {
    uint8_t button;
    std::vector<int32_t> events;
  };
  // The first click's press and release never appear, as the double click drops them. The final
  // release comes right behind its button-up event, because double_seen is set.
  const Case cases[] = {
      {0, {kMouseLeftDown, kMouseLeftUp, kMouseLeftDown, kMouseLeftDouble, kMouseLeftUp, kMouseLeftRelease}},
      {1, {kMouseRightDown, kMouseRightUp, kMouseRightDown, kMouseRightDouble, kMouseRightUp, kMouseRightRelease}}};
  for (const Case& c : cases) {
    Click(c.button);
    AdvanceTicks(10);
    Click(c.button);
    // Long enough for a wrongly held-back event to time out and show up in the list.
    AdvanceTicks(40);
    EXPECT_EQ(TakeEvents(), c.events);
  }
}

TEST_F(QxSysTest, APressFollowedByAMoveLeftIsPostedAtTheNextTick) {
  ASSERT_TRUE(SYSTEM_Init());
  Button(0, true);
  // The press was at x 319, so the difference is 319 - 321 = -2, below the threshold of 2.
  Move(2, 0);
  AdvanceTicks(1);
  EXPECT_EQ(TakeEvents(), std::vector<int32_t>{kMouseLeftDown}) << "moving right keeps the press pending";
  // Now x is 317 and 319 - 317 = 2 reaches the threshold, so the press is posted long before its
  // time is up.
  Move(-4, 0);
  AdvanceTicks(1);
  EXPECT_EQ(TakeEvents(), std::vector<int32_t>{kMouseLeftPress});
  Button(0, false);
  // The press is no longer pending, so the release isn't held back.
  EXPECT_EQ(TakeEvents(), (std::vector<int32_t>{kMouseLeftUp, kMouseLeftRelease}));
  Button(1, true);
  // The same rule upwards: 239 - 237 = 2.
  Move(0, -2);
  AdvanceTicks(1);
  EXPECT_EQ(TakeEvents(), (std::vector<int32_t>{kMouseRightDown, kMouseRightPress}));
}

TEST_F(QxSysTest, ThePointerStaysInsideItsLimits) {
  ASSERT_TRUE(SYSTEM_Init());
  EXPECT_EQ(SYSTEM_MouseX(), 319);
  EXPECT_EQ(SYSTEM_MouseY(), 239);
  // Setting the area pulls the position in at once, from 319, 239 to the far corner 30, 40.
  SYSTEM_SetMouseArea(QxRect{10, 20, 30, 40});
  EXPECT_EQ(SYSTEM_MouseX(), 30);
  EXPECT_EQ(SYSTEM_MouseY(), 40);
  Move(-15, -5);
  EXPECT_EQ(SYSTEM_MouseX(), 15);
  EXPECT_EQ(SYSTEM_MouseY(), 35);
  // 15 - 1000 and 35 + 1000 stop at the limits 10 and 40.
  Move(-1000, 1000);
  EXPECT_EQ(SYSTEM_MouseX(), 10);
  EXPECT_EQ(SYSTEM_MouseY(), 40);
  Button(0, true);
  EXPECT_EQ(SYSTEM_GetShiftState(), uint32_t{kShiftLeftButton});
  QxEvent event;
  ASSERT_TRUE(QXEV_GetEvent(&event));
  EXPECT_EQ(event.x, 10);
  EXPECT_EQ(event.y, 40);
  EXPECT_EQ(event.state, kShiftLeftButton);
}

TEST_F(QxSysTest, ThePreviousPointerNeedsAPointerShownBefore) {
  ASSERT_TRUE(SYSTEM_Init());
  // Nothing has been shown yet, so there is no previous record and the call fails with an error on
  // the stack.
  EXPECT_FALSE(SYSTEM_ShowMousePtr(kMousePtrPrevious));
  EXPECT_EQ(TopError(),
            "QXSYS Library: ERROR!: SYSTEM_ShowMousePtr: Parameter:SYSTEM_MousePointerOld - No MousePtr initialized   0, 0");
  OPM screen;
  ASSERT_TRUE(OPM_New(320, 200, 1, &screen, nullptr));
  ASSERT_TRUE(DSA_OpenScreen(&screen, 0));
  EXPECT_TRUE(SYSTEM_ShowMousePtr(kMousePtrArrow));
  EXPECT_TRUE(SYSTEM_ShowMousePtr(kMousePtrBusy));
  DSA_CopyToScreen(true);
  HostPicture busy;
  ASSERT_TRUE(Machine().display().BuildPicture(&busy));
  EXPECT_TRUE(SYSTEM_ShowMousePtr(kMousePtrPrevious));
  HostPicture arrow;
  // No DSA_CopyToScreen in between: the pointer change must reach video memory by itself.
  ASSERT_TRUE(Machine().display().BuildPicture(&arrow));
  EXPECT_NE(busy.pixels, arrow.pixels);
  EXPECT_EQ(arrow.pixels[100 * 320 + 160], 0) << "the arrow's tip at the pointer";
  EXPECT_EQ(arrow.pixels[100 * 320 + 170], 0) << "no busy picture left behind";
  Move(5, 0);
  HostPicture moved;
  ASSERT_TRUE(Machine().display().BuildPicture(&moved));
  EXPECT_EQ(moved.pixels[100 * 320 + 165], 0);
  // The arrow has 25 white pixels; a piece lost or left behind by the move would change the count.
  EXPECT_EQ(std::count(moved.pixels.begin(), moved.pixels.end(), 255), std::count(arrow.pixels.begin(), arrow.pixels.end(), 255));
  OPM_Del(&screen);
}

TEST_F(QxSysTest, TheCallbackMovesThePointerInEveryKindOfScreen) {
  ASSERT_TRUE(SYSTEM_Init());
  struct Case {
    uint16_t width;
    uint16_t height;
    uint32_t options;
  };
  const Case cases[] = {{320, 200, 0}, {320, 200, kDsaPlanarOnly}, {360, 240, kDsaPlanarOnly}, {640, 480, 0}};
  for (const Case& c : cases) {
    OPM screen;
    ASSERT_TRUE(OPM_New(c.width, c.height, 1, &screen, nullptr));
    // Colour 9 differs from the pointer's black and white, so every drawn pixel can be told from
    // the background.
    OPM_FillBox(&screen, 0, 0, c.width, c.height, 9);
    ASSERT_TRUE(DSA_OpenScreen(&screen, c.options));
    ASSERT_TRUE(SYSTEM_ShowMousePtr(kMousePtrArrow));
    DSA_CopyToScreen(true);
    int x = c.width / 2;
    int y = c.height / 2;
    Move(7, 3);
    HostPicture picture;
    ASSERT_TRUE(Machine().display().BuildPicture(&picture));
    ASSERT_EQ(picture.width, c.width);
    EXPECT_EQ(picture.pixels[(y + 3) * c.width + x + 7], 0) << c.width << " the tip moved";
    // One right of and two below the tip is the first white pixel of the arrow's third row, "#o#".
    EXPECT_EQ(picture.pixels[(y + 5) * c.width + x + 8], 255) << c.width;
    EXPECT_EQ(picture.pixels[y * c.width + x], 9) << c.width << " the old place is restored";
    // The arrow has 50 opaque pixels. Drawing its transparent ones too would give the full 11 x 11
    // = 121 and fail the upper bound.
    long drawn = static_cast<long>(std::count_if(picture.pixels.begin(), picture.pixels.end(), [](uint8_t p) { return p != 9; }));
    EXPECT_GT(drawn, 20) << c.width;
    EXPECT_LT(drawn, 121) << c.width << " one arrow only";
    SYSTEM_HideMousePtr();
    ASSERT_TRUE(Machine().display().BuildPicture(&picture));
    // Hiding must bring back the whole background, leaving no pixel of another colour.
    EXPECT_EQ(std::count(picture.pixels.begin(), picture.pixels.end(), 9), long{c.width} * c.height) << c.width;
    DSA_CloseScreen();
    OPM_Del(&screen);
  }
}

TEST_F(QxSysTest, TheTimerRunsAt60HzAndTheBiosKeepsIts18Point2) {
  // Installed before SYSTEM_Init, so that the library finds it as the old timer handler and chains
  // to it.
  SetProtectedModeVector(8, CountBiosTick);
  ASSERT_TRUE(SYSTEM_Init());
  EXPECT_EQ(Machine().pit().divisor(0), uint32_t{kSystemTimerDivisor});
  AdvanceTicks(60);
  EXPECT_EQ(chained_bios_ticks, 19);  // -1 - 60 x 65,536 + 19 x 216,052 is the first sum not below 0
  AdvanceTicks(540);
  // For 600 ticks in all, 182 x 216,052 = 39,321,464 falls just short of 600 x 65,536 =
  // 39,321,600, so a 183rd call is due.
  EXPECT_EQ(chained_bios_ticks, 183);
  SYSTEM_Exit();
  EXPECT_EQ(Machine().pit().divisor(0), 65536u);
  EXPECT_EQ(GetProtectedModeVector(8), CountBiosTick);
}

TEST_F(QxSysTest, ExitRestoresTheKeyboardVectorAndTheHookCanKeepTheTimer) {
  // Clears the fixture's kSystemNoKeyboard, since this test needs the keyboard interrupt.
  SYSTEM_SetOptions(0);
  InterruptHandler keyboard = GetProtectedModeVector(9);
  SYSTEM_SetTimerHook([] { return 1; });
  // Static, because a lambda passed as a plain function pointer can't capture a local variable.
  static int exit_result = 0;
  SYSTEM_SetExitHook([](int result) { exit_result = result; });
  ASSERT_TRUE(SYSTEM_Init());
  EXPECT_EQ(GetProtectedModeVector(9), SYSTEM_KeyboardHandler);
  EXPECT_EQ(Machine().pit().divisor(0), 65536u) << "the hook kept the timer";
  Host(HostEvent{HostEventKind::KeyDown, 0x04, 0, 0, 0, 0, true});
  EXPECT_TRUE(SYSTEM_KeyHeld(0x1E));
  EXPECT_TRUE(Machine().bios_keyboard().HasKey()) << "the BIOS handler still runs";
  Host(HostEvent{HostEventKind::KeyUp, 0x04, 0, 0, 0, 0, false});
  EXPECT_FALSE(SYSTEM_KeyHeld(0x1E));
  SYSTEM_Exit();
  EXPECT_EQ(GetProtectedModeVector(9), keyboard);
  EXPECT_EQ(exit_result, 1);
  // SetUp resets only the timer hook, so the exit hook must be cleared here or later tests would
  // still call it.
  SYSTEM_SetExitHook(nullptr);
  SYSTEM_SetTimerHook(nullptr);
}

TEST_F(QxSysTest, PollingCountsTicksAndPostsButtonStates) {
  SYSTEM_SetOptions(kSystemNoKeyboard | kSystemKeepTimer | kSystemTickPerPoll | kSystemPollMouse);
  ASSERT_TRUE(SYSTEM_Init());
  // With kSystemTickPerPoll the wait supplies its own ticks by polling, so it ends without a timer
  // interrupt.
  EXPECT_EQ(SYSTEM_WaitTicks(5), 5u);
  TakeEvents();
  // Queued directly instead of through Host, which would poll after each event; one SYSTEM_Poll is
  // to pick up both.
  static_cast<NullHost&>(Machine().host()).QueueEvent(HostEvent{HostEventKind::MouseButton, 0, 0, 0, 0, 0, true});
  static_cast<NullHost&>(Machine().host()).QueueEvent(HostEvent{HostEventKind::MouseMotion, 0, 0, -9, 4, 0, false});
  SYSTEM_Poll();
  // Polling posts the state of both buttons without waiting for a double click: left is down,
  // right is up.
  EXPECT_EQ(TakeEvents(), (std::vector<int32_t>{kMouseLeftPress, kMouseRightRelease}));
  // From the start at 319, 239 the motion gives 319 - 9 = 310 and 239 + 4 = 243.
  EXPECT_EQ(SYSTEM_MouseX(), 310);
  EXPECT_EQ(SYSTEM_MouseY(), 243);
}

}  // namespace
