// The mouse driver's state and its INT 33h functions.
#include "platform/mouse/mouse_driver.h"

#include <algorithm>

#include "platform/service_call.h"

namespace {

constexpr uint16_t kInstalled = 0xFFFF;
constexpr uint16_t kButtonCount = 2;
constexpr uint8_t kVersionMajor = 8;
constexpr uint8_t kVersionMinor = 0x20;
constexpr uint8_t kTypePs2 = 4;
constexpr uint8_t kPs2Irq = 0;
constexpr size_t kMaxWaitingEvents = 256;

// Clips to the 16-bit range where a plain cast would wrap: 40000 becomes 32767, not -25536.
int16_t Saturate(int32_t value) { return static_cast<int16_t>(std::clamp<int32_t>(value, -32768, 32767)); }

}  // namespace

MouseDriver::MouseDriver() { Reset(); }

// The held buttons and the running mickey counters survive a reset; only the motion since the last
// read is cleared. Waiting events are dropped, so a handler installed afterwards sees none from
// before.
void MouseDriver::Reset() {
  x_ = width_ / 2;
  y_ = height_ / 2;
  motion_x_ = 0;
  motion_y_ = 0;
  event_mask_ = 0;
  handler_ = nullptr;
  events_.clear();
}

void MouseDriver::SetScreenSize(int width, int height) {
  width_ = width;
  height_ = height;
  // The pointer stays where it was unless the new screen is too small for it: x = 700 becomes 319
  // at a width of 320.
  x_ = std::clamp(x_, 0, width_ - 1);
  y_ = std::clamp(y_, 0, height_ - 1);
}

// Takes a snapshot of the buttons, position and counters, so callers must update them first.
void MouseDriver::Record(uint16_t events) {
  Event event{events, buttons_, static_cast<int16_t>(x_), static_cast<int16_t>(y_), mickeys_x_, mickeys_y_};
  // While interrupts stay off, moves pile up; past a limit the newest move
  // takes the place of the one before, which loses no motion as the
  // counters run on.
  if (events_.size() >= kMaxWaitingEvents && events == kMouseMoved && events_.back().events == kMouseMoved) {
    events_.back() = event;
    return;
  }
  // An event that cannot be merged with the last one pushes out the oldest.
  if (events_.size() >= kMaxWaitingEvents) events_.pop_front();
  events_.push_back(event);
}

void MouseDriver::OnHostMotion(int dx, int dy) {
  if (dx == 0 && dy == 0) return;
  // The running counters wrap at 16 bits, while motion_x_ and motion_y_ add up in 32 bits until
  // TakeMotion. Neither is clamped to the screen, so pushing against an edge still counts as
  // motion.
  mickeys_x_ = static_cast<int16_t>(mickeys_x_ + dx);
  mickeys_y_ = static_cast<int16_t>(mickeys_y_ + dy);
  motion_x_ += dx;
  motion_y_ += dy;
  x_ = std::clamp(x_ + dx, 0, width_ - 1);
  y_ = std::clamp(y_ + dy, 0, height_ - 1);
  Record(kMouseMoved);
}

void MouseDriver::OnHostButton(uint8_t button, bool down) {
  static constexpr uint16_t kPressed[] = {kMouseLeftPressed, kMouseRightPressed, kMouseMiddlePressed};
  static constexpr uint16_t kReleased[] = {kMouseLeftReleased, kMouseRightReleased, kMouseMiddleReleased};
  if (button > 2) return;
  uint16_t bit = static_cast<uint16_t>(1u << button);
  // A report that repeats the known state makes no event, so presses and releases of a button
  // alternate.
  if (((buttons_ & bit) != 0) == down) return;
  buttons_ = down ? (buttons_ | bit) : (buttons_ & ~bit);
  Record(down ? kPressed[button] : kReleased[button]);
}

void MouseDriver::DeliverEvents() {
  while (!events_.empty()) {
    Event event = events_.front();
    // The event is copied and removed before the handler runs, because the handler may reach
    // another poll point or reset the driver, and either changes the queue.
    events_.pop_front();
    // Mask and handler are read afresh for each event, so a change made inside the handler applies
    // to the next one. Unwanted events are discarded, not kept for a later handler.
    uint16_t wanted = event.events & event_mask_;
    if (handler_ == nullptr || wanted == 0) continue;
    Registers regs;
    regs.set_ax(wanted);
    regs.set_bx(event.buttons);
    regs.set_cx(static_cast<uint16_t>(event.x));
    regs.set_dx(static_cast<uint16_t>(event.y));
    regs.set_si(static_cast<uint16_t>(event.mickeys_x));
    regs.set_di(static_cast<uint16_t>(event.mickeys_y));
    handler_(regs);
  }
}

void MouseDriver::TakeMotion(int16_t* dx, int16_t* dy) {
  *dx = Saturate(motion_x_);
  *dy = Saturate(motion_y_);
  motion_x_ = 0;
  motion_y_ = 0;
}

void MouseDriver::SetEventHandler(uint16_t event_mask, MouseEventHandler handler) {
  // Events already waiting are judged by the new mask, since filtering happens at delivery.
  event_mask_ = handler != nullptr ? event_mask : 0;
  handler_ = handler;
}

uint16_t Int33Reset(uint16_t* button_count) {
  EnterService().mouse_driver().Reset();
  *button_count = kButtonCount;
  return kInstalled;
}

MousePositionAndButtons Int33GetPositionAndButtons() {
  MouseDriver& driver = EnterService().mouse_driver();
  return {driver.buttons(), driver.x(), driver.y()};
}

void Int33ReadMotionCounters(int16_t* dx, int16_t* dy) { EnterService().mouse_driver().TakeMotion(dx, dy); }

void Int33SetEventHandler(uint16_t event_mask, MouseEventHandler handler) {
  EnterService().mouse_driver().SetEventHandler(event_mask, handler);
}

MouseDriverInfo Int33GetDriverInfo() {
  // The answer is constant, but the call still enters the service as the other INT 33h functions
  // do.
  EnterService();
  return {kVersionMajor, kVersionMinor, kTypePs2, kPs2Irq};
}

void MouseService(Registers& regs) {
  switch (regs.ax()) {
    case 0x0000: {
      uint16_t buttons = 0;
      regs.set_ax(Int33Reset(&buttons));
      regs.set_bx(buttons);
      return;
    }
    case 0x0003: {
      MousePositionAndButtons state = Int33GetPositionAndButtons();
      regs.set_bx(state.buttons);
      // Registers hold unsigned words; signed values keep their bit pattern, so motion of -8 in
      // function 0Bh is returned as 0xFFF8.
      regs.set_cx(static_cast<uint16_t>(state.x));
      regs.set_dx(static_cast<uint16_t>(state.y));
      return;
    }
    case 0x000B: {
      int16_t dx = 0, dy = 0;
      Int33ReadMotionCounters(&dx, &dy);
      regs.set_cx(static_cast<uint16_t>(dx));
      regs.set_dx(static_cast<uint16_t>(dy));
      return;
    }
    case 0x0024: {
      MouseDriverInfo info = Int33GetDriverInfo();
      regs.set_bh(info.major);
      regs.set_bl(info.minor);
      regs.set_ch(info.type);
      regs.set_cl(info.irq);
      return;
    }
    default:
      return;
  }
}
