// The event ring of the installer: 32 events that the system library's
// handlers post and the program takes, and BIOS keystrokes turned into key
// events.
#pragma once

#include <cstdint>

struct OPM;

/// Event types: 0 none, 1 a key; the mouse codes are the system library's.
enum QxEventType : int32_t {
  kQxEventNone = 0,
  kQxEventKey = 1,
};

/// Key codes of keys without a character of their own.
enum QxKeyCode : int32_t {
  kQxKeyEsc = 256,
  kQxKeyF1 = 257,
  kQxKeyF10 = 266,
  kQxKeyF11 = 267,
  kQxKeyF12 = 268,
  kQxKeyTab = 269,
  kQxKeyInsert = 270,
  kQxKeyDelete = 271,
  kQxKeyBackspace = 272,
  kQxKeyHome = 273,
  kQxKeyEnd = 274,
  kQxKeyPageUp = 275,
  kQxKeyPageDown = 276,
  kQxKeyLeft = 277,
  kQxKeyUp = 278,
  kQxKeyRight = 279,
  kQxKeyDown = 280,
  kQxKeyEnter = 281,
};

struct QxEvent {
  int32_t type;
  OPM* screen;    // the screen that was open
  int32_t state;  // SYSTEM_GetShiftState at the time
  int32_t key;
  int32_t x;
  int32_t y;
};

struct QxMousePosition {
  int16_t x;
  int16_t y;
};

inline constexpr int kQxEventRingSize = 32;

/// Needs the screen library; empties the ring.
bool QXEV_Init();
void QXEV_Exit();
bool QXEV_Pending();
void QXEV_Clear();
/// Copies the event in; false (dropped) when the ring is full.
bool QXEV_PutEvent(const QxEvent& event);
/// Polls the keyboard, then takes the oldest event; with none, a type-0
/// record with the screen, the state and the pointer position (false).
bool QXEV_GetEvent(QxEvent* event);
void QXEV_GetMousePos(QxMousePosition* position);
/// Turns waiting BIOS keystrokes into key events (not with option bit 2).
void QXEV_PollKeyboard();
/// The key code of a BIOS key word (scan code high, character low).
int32_t QXEV_KeyCode(uint16_t key_word);
/// An event of the given type and key as it stands now: the screen, the
/// shift state and the pointer position.
QxEvent QXEV_MakeEvent(int32_t type, int32_t key);
