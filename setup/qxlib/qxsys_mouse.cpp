// The mouse: the driver's callback moving the position inside its limits,
// button events at once and held back for double clicks, and the click
// timing of every tick.
#include <algorithm>

#include "platform/mouse/mouse_driver.h"
#include "setup/qxlib/qxevent.h"
#include "setup/qxlib/qxsys_state.h"

namespace {

// Turns the mouse driver's counters and button bits into a position kept inside limits and into
// posted events. SYSTEM_MouseCallback updates the position and button states, then passes changed
// buttons to OnPress and OnRelease, which post one event at once and may leave a PendingClick in
// sys.clicks. SYSTEM_ClickTimer settles those clicks, so held-back events come out only while
// ticks are being counted.
constexpr int kMoveThreshold = 2;

struct ButtonEvents {
  int32_t down;      // at once
  int32_t up;        // at once
  int32_t press;     // held back
  int32_t release;   // held back
  int32_t double_click;
  uint16_t pressed_bit;
  uint16_t released_bit;
};

constexpr ButtonEvents kButtons[2] = {
    {kMouseLeftDown, kMouseLeftUp, kMouseLeftPress, kMouseLeftRelease, kMouseLeftDouble, kMouseLeftPressed,
     kMouseLeftReleased},
    {kMouseRightDown, kMouseRightUp, kMouseRightPress, kMouseRightRelease, kMouseRightDouble, kMouseRightPressed,
     kMouseRightReleased},
};

void OnPress(int button) {
  const ButtonEvents& events = kButtons[button];
  PendingClick& click = sys.clicks[button];
  SystemPostMouse(events.down);
  // The unsigned difference stays right when the tick counter wraps. A second press 19 ticks after
  // the first still makes a double click.
  if (click.pending && sys.ticks - click.tick < kDoubleClickTicks) {
    // The first click's held-back events are dropped for the double click.
    click = PendingClick{};
    click.double_seen = true;
    SystemPostMouse(events.double_click);
    return;
  }
  click = PendingClick{true, sys.ticks, sys.x, sys.y, false, false};
}

void OnRelease(int button) {
  const ButtonEvents& events = kButtons[button];
  PendingClick& click = sys.clicks[button];
  SystemPostMouse(events.up);
  // With no click pending, the timer has already posted the press, so the release can follow at
  // once without overtaking it.
  if (click.double_seen || !click.pending) {
    click.double_seen = false;
    SystemPostMouse(events.release);
    return;
  }
  click.release_waiting = true;
}

}  // namespace

void SystemPostMouse(int32_t type) { QXEV_PutEvent(QXEV_MakeEvent(type, 0)); }

void SYSTEM_ClickTimer() {
  ++sys.ticks;
  for (int button = 0; button < 2; ++button) {
    PendingClick& click = sys.clicks[button];
    if (!click.pending || click.double_seen) continue;
    bool timed_out = sys.ticks - click.tick > kDoubleClickTicks;
    bool moved = click.x - sys.x >= kMoveThreshold || click.y - sys.y >= kMoveThreshold;
    if (!timed_out && !moved) continue;
    SystemPostMouse(kButtons[button].press);
    // The held-back release goes out behind its press, which keeps the pair in order.
    if (click.release_waiting) SystemPostMouse(kButtons[button].release);
    click = PendingClick{};
  }
}

void SYSTEM_MouseCallback(const Registers& regs) {
  sys.busy = true;
  int16_t mickeys_x = static_cast<int16_t>(regs.si());
  int16_t mickeys_y = static_cast<int16_t>(regs.di());
  // The counters are running 16-bit totals; cutting the difference to 16 bits survives a wrap, so
  // 32767 to -32768 counts as 1. Moving before the buttons are handled gives click events the new
  // position.
  SYSTEM_SetMousePos(sys.x + static_cast<int16_t>(mickeys_x - sys.mickeys_x),
                     sys.y + static_cast<int16_t>(mickeys_y - sys.mickeys_y));
  sys.mickeys_x = mickeys_x;
  sys.mickeys_y = mickeys_y;
  sys.left = (regs.bx() & 1) != 0;
  sys.right = (regs.bx() & 2) != 0;
  for (int button = 0; button < 2; ++button) {
    if ((regs.ax() & kButtons[button].pressed_bit) != 0) OnPress(button);
    if ((regs.ax() & kButtons[button].released_bit) != 0) OnRelease(button);
  }
  SystemRedrawPointer();
  sys.busy = false;
}

void SYSTEM_SetMouseArea(const QxRect& area) {
  sys.limits = area;
  SYSTEM_SetMousePos(sys.x, sys.y);
}

void SYSTEM_SetMousePos(int x, int y) {
  // std::clamp needs a low bound no greater than the high one; limits of 10 and 5 therefore pin
  // the position to 10.
  sys.x = std::clamp(x, int{sys.limits.x0}, std::max<int>(sys.limits.x0, sys.limits.x1));
  sys.y = std::clamp(y, int{sys.limits.y0}, std::max<int>(sys.limits.y0, sys.limits.y1));
}

int32_t SYSTEM_MouseX() { return sys.x; }

int32_t SYSTEM_MouseY() { return sys.y; }
