// The mouse driver (INT 33h) of a two-button PS/2 mouse: it counts the
// pointer's motion in mickeys, keeps a position on the current screen and
// the buttons, and calls the program's event handler with the events of its
// mask at poll points. Whatever moves the pointer (a window, a script) feeds
// it through OnHostMotion and OnHostButton.
#pragma once

#include <cstdint>
#include <deque>

#include "platform/registers.h"

/// Event bits of function 0Ch's mask and of the handler's AX.
enum MouseEventBits : uint16_t {
  kMouseMoved = 0x01,
  kMouseLeftPressed = 0x02,
  kMouseLeftReleased = 0x04,
  kMouseRightPressed = 0x08,
  kMouseRightReleased = 0x10,
  kMouseMiddlePressed = 0x20,
  kMouseMiddleReleased = 0x40,
};

/// The program's event handler, called at poll points with AX = the events
/// that happened (only those of its mask), BX = the buttons (bit 0 left,
/// 1 right, 2 middle), CX, DX = the position, SI, DI = the running
/// horizontal and vertical mickey counters.
using MouseEventHandler = void (*)(const Registers& regs);

class MouseDriver {
 public:
  MouseDriver();

  /// The pointer moved by dx, dy mickeys (one mickey per screen pixel).
  void OnHostMotion(int dx, int dy);
  /// Button 0 left, 1 right, 2 middle went down or up.
  void OnHostButton(uint8_t button, bool down);
  /// Calls the handler once per host event since the last call whose events
  /// meet its mask. The machine calls it at poll points while interrupts are
  /// enabled.
  void DeliverEvents();
  /// The video BIOS set a mode: positions run over its screen.
  void SetScreenSize(int width, int height);

  /// Function 0: the handler is removed, the motion counters cleared and the
  /// pointer centred.
  void Reset();
  uint16_t buttons() const { return buttons_; }
  int16_t x() const { return static_cast<int16_t>(x_); }
  int16_t y() const { return static_cast<int16_t>(y_); }
  /// Function 0Bh: the motion since the last call, in mickeys.
  void TakeMotion(int16_t* dx, int16_t* dy);
  /// Function 0Ch: the handler and the events it wants (mask 0 or a null
  /// handler: none).
  void SetEventHandler(uint16_t event_mask, MouseEventHandler handler);

 private:
  struct Event {
    uint16_t events;
    uint16_t buttons;
    int16_t x;
    int16_t y;
    int16_t mickeys_x;
    int16_t mickeys_y;
  };
  void Record(uint16_t events);

  int width_ = 640;
  int height_ = 200;
  int x_ = 320;
  int y_ = 100;
  uint16_t buttons_ = 0;
  int16_t mickeys_x_ = 0;
  int16_t mickeys_y_ = 0;
  int32_t motion_x_ = 0;
  int32_t motion_y_ = 0;
  uint16_t event_mask_ = 0;
  MouseEventHandler handler_ = nullptr;
  std::deque<Event> events_;
};

/// INT 33h AX=0000h: resets the driver (see MouseDriver::Reset); returns
/// 0xFFFF (a driver is installed) and the number of buttons.
uint16_t Int33Reset(uint16_t* button_count);

struct MousePositionAndButtons {
  uint16_t buttons;
  int16_t x;
  int16_t y;
};
/// INT 33h AX=0003h: the buttons and the position.
MousePositionAndButtons Int33GetPositionAndButtons();

/// INT 33h AX=000Bh: the motion since the last call, in mickeys.
void Int33ReadMotionCounters(int16_t* dx, int16_t* dy);

/// INT 33h AX=000Ch: installs the event handler with its event mask (the
/// handler is a host function, where the PC passes ES:DX).
void Int33SetEventHandler(uint16_t event_mask, MouseEventHandler handler);

struct MouseDriverInfo {
  uint8_t major;  // BH
  uint8_t minor;  // BL, in BCD
  uint8_t type;   // CH: 4 PS/2
  uint8_t irq;    // CL: 0 for PS/2
};
/// INT 33h AX=0024h: version 8.20, a PS/2 mouse.
MouseDriverInfo Int33GetDriverInfo();

/// INT 33h at register level: functions 0, 3, 0Bh and 24h (0Ch through
/// Int33SetEventHandler only; other functions leave the registers as they
/// are).
void MouseService(Registers& regs);
