// QXSYS: start and end of the keyboard, timer and mouse handlers, the key
// table, the 60 Hz tick count with the BIOS clock chained at 18.2 Hz, and
// the shift state.
#include "setup/qxlib/qxsys.h"

#include <cstring>

#include "platform/mouse/mouse_driver.h"
#include "platform/pc.h"
#include "platform/ports.h"
#include "setup/qxlib/qxbasmem.h"
#include "setup/qxlib/qxerror_records.h"
#include "setup/qxlib/qxevent.h"
#include "setup/qxlib/qxsys_state.h"

// Takes over the keyboard and timer interrupts and the mouse driver, and keeps their state in the
// one shared structure, sys. Options and hooks are set before SYSTEM_Init, which saves the old
// vectors and installs the handlers; SYSTEM_Exit puts the vectors back, so a successful start
// needs a matching exit. In between, the handlers run on interrupts, while SYSTEM_Poll drives the
// platform and, if the options ask for it, the ticks and the mouse.
SystemState sys;

namespace {

constexpr const char* kLibrary = "QXSYS Library";
constexpr uint8_t kKeyboardVector = 9;
constexpr uint8_t kTimerVector = 8;
constexpr uint16_t kKeyboardData = 0x60;
constexpr uint16_t kPicCommand = 0x20;
constexpr uint8_t kEndOfInterrupt = 0x20;
constexpr uint16_t kTimerControl = 0x43;
constexpr uint16_t kTimerChannel0 = 0x40;
constexpr uint8_t kChannel0Mode3 = 0x36;
// 60 ticks of 65,536 against 216,052: the BIOS handler runs 18.2 times a second.
constexpr int32_t kBiosStep = 65536;
constexpr int32_t kBiosPeriod = 216052;
constexpr uint16_t kMouseEventMask = 127;
constexpr uint32_t kMouseHandlerDataBytes = 126;
constexpr uint8_t kScanLeftShift = 0x2A;
constexpr uint8_t kScanRightShift = 0x36;
constexpr uint8_t kScanCtrl = 0x1D;
constexpr uint8_t kScanAlt = 0x38;
constexpr uint32_t kBiosShiftFlags = 0x417;
constexpr uint8_t kBiosShift = 0x03;
constexpr uint8_t kBiosCtrl = 0x04;
constexpr uint8_t kBiosAlt = 0x08;

// The control byte announces a low and then a high byte for channel 0, so the three writes must
// keep this order.
void SetTimerDivisor(uint8_t low, uint8_t high) {
  outp(kTimerControl, kChannel0Mode3);
  outp(kTimerChannel0, low);
  outp(kTimerChannel0, high);
}

}  // namespace

void SYSTEM_SetOptions(uint8_t options) { sys.options = options; }

uint8_t SYSTEM_GetOptions() { return sys.options; }

void SYSTEM_SetTimerHook(int (*hook)()) { sys.timer_hook = hook; }

void SYSTEM_SetExitHook(void (*hook)(int)) { sys.exit_hook = hook; }

bool SYSTEM_Init() {
  // A second start would save its own handlers as the ones to chain to.
  if (sys.initialised) return true;
  if (!QXEV_Init()) {
    QxPushValuesError(kLibrary, "SYSTEM_Init: Cannot init EVENT", 0, 0);
    return false;
  }
  // Options and hooks are set before the start, so they are carried over the clearing of sys.
  uint8_t options = sys.options;
  int (*timer_hook)() = sys.timer_hook;
  void (*exit_hook)(int) = sys.exit_hook;
  std::memset(&sys, 0, sizeof(sys));
  sys.options = options;
  sys.timer_hook = timer_hook;
  sys.exit_hook = exit_hook;
  sys.pointer.width = -1;
  sys.pointer.height = -1;
  if ((sys.options & kSystemNoKeyboard) == 0) {
    // The old vector is saved before the new one is set, since the handler chains to it.
    sys.old_keyboard = GetProtectedModeVector(kKeyboardVector);
    SetProtectedModeVector(kKeyboardVector, SYSTEM_KeyboardHandler);
  }
  // The timer is taken over only when there is no hook or the hook returns 0. Otherwise timer_set
  // stays false and SYSTEM_Exit leaves the rate and vector alone.
  if ((sys.options & kSystemKeepTimer) == 0 && (sys.timer_hook == nullptr || sys.timer_hook() == 0)) {
    // Starting below 0 makes the very first tick call the old handler.
    sys.bios_accumulator = -1;
    sys.old_timer = GetProtectedModeVector(kTimerVector);
    SetTimerDivisor(static_cast<uint8_t>(kSystemTimerDivisor), static_cast<uint8_t>(kSystemTimerDivisor >> 8));
    SetProtectedModeVector(kTimerVector, SYSTEM_TimerHandler);
    sys.timer_set = true;
  }
  sys.limits = QxRect{0, 0, 639, 479};
  sys.x = 319;
  sys.y = 239;
  if ((sys.options & kSystemNoMouse) == 0) {
    uint16_t buttons = 0;
    // Without a driver the option is switched on here, so the later mouse steps, in SYSTEM_Exit
    // too, are skipped. SYSTEM_GetOptions then reports it as well.
    if (Int33Reset(&buttons) != 0xFFFF) sys.options |= kSystemNoMouse;
  }
  if ((sys.options & (kSystemNoMouse | kSystemPollMouse)) == 0) {
    // The callback can run at interrupt time, when its data must not be paged out. A failed lock
    // is reported, but the start goes on.
    if (!BASEMEM_Lock(BASEMEM_Address(&sys), kMouseHandlerDataBytes)) {
      QxPushValuesError(kLibrary, "SYSTEM_Init: Cannot lock Region for Mouse Driver Interrupt ", 0, 0);
    }
    Int33SetEventHandler(kMouseEventMask, SYSTEM_MouseCallback);
  }
  sys.initialised = true;
  return true;
}

void SYSTEM_Exit() {
  if (!sys.initialised) return;
  if ((sys.options & kSystemNoKeyboard) == 0) SetProtectedModeVector(kKeyboardVector, sys.old_keyboard);
  if ((sys.options & kSystemKeepTimer) == 0) {
    // The exit hook runs whether or not the timer was taken over; only the restoring below depends
    // on timer_set.
    if (sys.exit_hook != nullptr) sys.exit_hook(1);
    if (sys.timer_set) {
      // Divisor 0 stands for 65,536, the BIOS's own rate.
      SetTimerDivisor(0, 0);
      SetProtectedModeVector(kTimerVector, sys.old_timer);
      sys.timer_set = false;
    }
  }
  if ((sys.options & kSystemNoMouse) == 0) {
    uint16_t buttons = 0;
    Int33Reset(&buttons);
    SYSTEM_HideMousePtr();
    for (OPM& back : sys.pointer.back) {
      // OPM_Del sets the flags to 0, so a map with flags 0 has nothing to delete.
      if (back.flags != 0) OPM_Del(&back);
    }
    sys.pointer.width = -1;
    sys.pointer.height = -1;
  }
  QXEV_Exit();
  sys.initialised = false;
}

void SYSTEM_Poll() {
  PlatformPoll();
  if ((sys.options & kSystemTickPerPoll) != 0) SYSTEM_ClickTimer();
  if ((sys.options & kSystemPollMouse) != 0 && (sys.options & kSystemNoMouse) == 0) {
    MousePositionAndButtons state = Int33GetPositionAndButtons();
    int16_t dx = 0;
    int16_t dy = 0;
    Int33ReadMotionCounters(&dx, &dy);
    // The pointer moves by the motion counters; of the driver's own state only the buttons are
    // used.
    SYSTEM_SetMousePos(sys.x + dx, sys.y + dy);
    sys.left = (state.buttons & 1) != 0;
    sys.right = (state.buttons & 2) != 0;
    // Both buttons are passed on at every poll, as press or release, not only when they change.
    SystemPostMouse(sys.left ? kMouseLeftPress : kMouseLeftRelease);
    SystemPostMouse(sys.right ? kMouseRightPress : kMouseRightRelease);
    SystemRedrawPointer();
  }
}

uint32_t SYSTEM_GetShiftState() {
  uint32_t state = (sys.left ? uint32_t{kShiftLeftButton} : 0u) | (sys.right ? uint32_t{kShiftRightButton} : 0u);
  // Without the keyboard handler nothing fills the key table, so the state comes from the BIOS
  // flags. Shift has two bits there, one for each side.
  if ((sys.options & kSystemNoKeyboard) != 0 || !sys.initialised) {
    uint8_t flags = PlatformRunning() ? Machine().conventional_memory()[kBiosShiftFlags] : 0;
    if ((flags & kBiosShift) != 0) state |= kShiftShift;
    if ((flags & kBiosCtrl) != 0) state |= kShiftCtrl;
    if ((flags & kBiosAlt) != 0) state |= kShiftAlt;
    return state;
  }
  if (sys.keys[kScanLeftShift] != 0 || sys.keys[kScanRightShift] != 0) state |= kShiftShift;
  if (sys.keys[kScanCtrl] != 0) state |= kShiftCtrl;
  if (sys.keys[kScanAlt] != 0) state |= kShiftAlt;
  return state;
}

uint32_t SYSTEM_GetTicks() {
  PlatformPoll();
  return sys.ticks;
}

uint32_t SYSTEM_WaitTicks(uint32_t ticks) {
  uint32_t start = sys.ticks;
  while (sys.ticks - start < ticks) SYSTEM_Poll();
  // The unsigned difference stays right when the count wraps: from 0xFFFFFFFE to 3 is 5 ticks. The
  // result can be more than was asked for.
  return sys.ticks - start;
}

bool SYSTEM_KeyHeld(uint8_t scan_code) { return sys.keys[scan_code & 0x7F] != 0; }

void SYSTEM_KeyboardHandler() {
  uint8_t code = inp(kKeyboardData);
  // A release sends the press code with bit 7 set: 0x2A sets entry 0x2A and 0xAA clears the same
  // one.
  sys.keys[code & 0x7F] = code < 0x80 ? 1 : 0;
  // The old handler acknowledges the interrupt itself, so that is done here only when there is
  // none.
  if (sys.old_keyboard != nullptr) {
    sys.old_keyboard();
  } else {
    outp(kPicCommand, kEndOfInterrupt);
  }
}

void SYSTEM_TimerHandler() {
  SYSTEM_ClickTimer();
  // From -1 the first tick gives -65537, so the old handler runs and the value rises to 150515.
  // The next ticks give 84979, 19443 and -46093, so it runs again on the fourth.
  sys.bios_accumulator -= kBiosStep;
  if (sys.bios_accumulator < 0 && sys.old_timer != nullptr) {
    sys.bios_accumulator += kBiosPeriod;
    sys.old_timer();
    // Returns without acknowledging the interrupt, which the old handler has done.
    return;
  }
  if (sys.bios_accumulator < 0) sys.bios_accumulator += kBiosPeriod;
  outp(kPicCommand, kEndOfInterrupt);
}
