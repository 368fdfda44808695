// The installer's system library: keyboard, 60 Hz timer and mouse for the
// whole machine, click events with double clicks, and the software mouse
// pointer drawn into the screen.
#pragma once

#include <cstdint>

#include "platform/registers.h"

struct OPM;

/// Option bits, set before SYSTEM_Init.
enum SystemOptions : uint8_t {
  kSystemNoMouse = 1,
  kSystemKeepTimer = 2,
  kSystemNoKeyboard = 4,     // no keyboard interrupt and no key polling into events
  kSystemPollMouse = 8,      // poll the mouse instead of the driver's event handler
  kSystemTickPerPoll = 16,   // count one tick per SYSTEM_Poll
};

/// Mouse event types posted to the event ring.
enum SystemMouseEvent : int32_t {
  kMouseLeftPress = 4,
  kMouseLeftRelease = 8,
  kMouseLeftDouble = 16,
  kMouseRightPress = 32,
  kMouseRightRelease = 64,
  kMouseRightDouble = 128,
  kMouseLeftDown = 256,
  kMouseLeftUp = 512,
  kMouseRightDown = 1024,
  kMouseRightUp = 2048,
};

/// Bits of SYSTEM_GetShiftState.
enum SystemShiftState : uint32_t {
  kShiftLeftButton = 1,
  kShiftRightButton = 2,
  kShiftShift = 8,
  kShiftCtrl = 16,
  kShiftAlt = 32,
};

/// SYSTEM_ShowMousePtr's small values; any other value is the address of a
/// pointer record.
enum SystemPointerChoice : uintptr_t {
  kMousePtrArrow = 0,
  kMousePtrBusy = 1,
  kMousePtrPrevious = 2,
};

struct QxRect {
  int16_t x0;
  int16_t y0;
  int16_t x1;
  int16_t y1;
};

/// Offsets in a pointer record ("INFO" ... "BODY" pixels "ENDE").
inline constexpr int kPointerTransparentOffset = 12;
inline constexpr int kPointerXOffset = 14;
inline constexpr int kPointerYOffset = 16;
inline constexpr int kPointerWidthOffset = 18;
inline constexpr int kPointerHeightOffset = 20;
inline constexpr int kPointerPixelsOffset = 26;
inline constexpr int kPointerRecordExtraBytes = 30;
/// The transparent colour of the built-in pointers.
inline constexpr uint8_t kBuiltInPointerTransparent = 235;

/// Ticks a press waits for a second one before it counts as a single click.
inline constexpr uint32_t kDoubleClickTicks = 20;

/// Timer divisor of 60 Hz (1,193,182 / 19,886).
inline constexpr uint16_t kSystemTimerDivisor = 19886;

void SYSTEM_SetOptions(uint8_t options);
uint8_t SYSTEM_GetOptions();
/// Called before the timer is reprogrammed; non-zero keeps the timer.
void SYSTEM_SetTimerHook(int (*hook)());
/// Called with the result of the exit steps.
void SYSTEM_SetExitHook(void (*hook)(int result));

bool SYSTEM_Init();
void SYSTEM_Exit();
void SYSTEM_Poll();
uint32_t SYSTEM_GetShiftState();
uint32_t SYSTEM_GetTicks();
uint32_t SYSTEM_WaitTicks(uint32_t ticks);
/// A pointer record's address, or kMousePtrArrow, kMousePtrBusy,
/// kMousePtrPrevious.
bool SYSTEM_ShowMousePtr(uintptr_t pointer);
void SYSTEM_HideMousePtr();
void SYSTEM_SetMouseArea(const QxRect& area);
void SYSTEM_SetMousePos(int x, int y);
/// True while a key of the scan code is held (keyboard interrupt only).
bool SYSTEM_KeyHeld(uint8_t scan_code);

void SYSTEM_KeyboardHandler();
void SYSTEM_TimerHandler();
void SYSTEM_MouseCallback(const Registers& regs);
/// The click timing of one timer tick.
void SYSTEM_ClickTimer();

int32_t SYSTEM_MouseX();
int32_t SYSTEM_MouseY();

/// For the screen library: whether a pointer is to be drawn, and drawing it
/// into a map at the pointer's place (the map's pixels under it saved into
/// background).
bool SYSTEM_PointerVisible();
/// Holds the pointer drawing of the mouse callback off (screen copies).
void SYSTEM_LockPointer(bool locked);
/// Draws the pointer into a map at the pointer position; the map's pixels
/// under it become the page's background first.
void SYSTEM_DrawPointerInto(OPM* map, int page);
/// Puts the page's background back into the map (after a copy).
void SYSTEM_RestoreUnderPointer(OPM* map, int page);
/// Forgets where the pointer was drawn (a new screen).
void SYSTEM_ResetPointerPlace();
