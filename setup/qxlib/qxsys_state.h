// The system library's state, shared by its handlers, its mouse code and
// its pointer drawing.
#pragma once

#include <cstdint>

#include "platform/interrupts.h"
#include "setup/qxlib/qxopm.h"
#include "setup/qxlib/qxsys.h"

/// A press that waits to see whether a second one makes a double click.
struct PendingClick {
  bool pending;
  uint32_t tick;
  int32_t x;
  int32_t y;
  bool release_waiting;  // its release is held back behind it
  bool double_seen;      // the press made a double click; its release goes at once
};

struct SystemPointer {
  const uint8_t* record;    // the pointer shown
  const uint8_t* previous;  // the one before it
  int width;                // -1 while none was ever shown
  int height;
  bool visible;
  OPM back[2];              // what lies under the pointer, per screen page
  bool back_valid[2];
  int back_x[2];
  int back_y[2];
  int back_width[2];
  int back_height[2];
};

struct SystemState {
  uint8_t options;
  int (*timer_hook)();
  void (*exit_hook)(int);
  bool initialised;
  uint8_t keys[128];
  uint32_t ticks;
  InterruptHandler old_keyboard;
  InterruptHandler old_timer;
  bool timer_set;
  int32_t bios_accumulator;
  int32_t x;
  int32_t y;
  QxRect limits;
  int16_t mickeys_x;
  int16_t mickeys_y;
  bool left;
  bool right;
  PendingClick clicks[2];  // left, right
  bool busy;    // the mouse callback runs
  bool locked;  // the screen library holds the pointer drawing off
  SystemPointer pointer;
};

extern SystemState sys;

/// Posts a mouse event with the shift state and the pointer position.
void SystemPostMouse(int32_t type);
/// Redraws a visible pointer at the mouse position on the shown page,
/// unless the screen library holds it off.
void SystemRedrawPointer();
/// The built-in pointer records (0 the arrow, 1 the busy picture).
const uint8_t* SystemBuiltInPointer(int which);
