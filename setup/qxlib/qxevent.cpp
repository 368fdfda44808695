// QXEVENT: a ring of 32 events with a write index, a read index and a state
// (empty, holding events, full), filled by the system library's handlers
// and by the program without a lock, emptied by the program.
#include "setup/qxlib/qxevent.h"

#include "platform/bios/bios_keyboard.h"
#include "platform/pc.h"
#include "setup/qxlib/qxdsa.h"
#include "setup/qxlib/qxerror_records.h"
#include "setup/qxlib/qxevent_key_table.h"
#include "setup/qxlib/qxsys.h"

namespace {

// Queues input events for the program and adds BIOS keystrokes to them. Taking an event first
// polls the keyboard, which turns waiting keystrokes into key events and puts them behind those
// already queued. Equal write and read indexes can mean empty or full, so a separate state tells
// the two apart and must change together with the indexes.
enum class RingState : uint8_t { Empty, Holding, Full };

struct EventRing {
  QxEvent events[kQxEventRingSize];
  // The next slot to fill; read is the oldest filled one. Both stay within 0 to 31.
  int write;
  int read;
  RingState state;
  bool open;
};

EventRing ring;

// INT 16h functions 11h (peek, zero flag when none) and 10h (take).
bool BiosKeyWaiting() {
  Registers regs;
  regs.set_ah(0x11);
  Int86(0x16, regs);
  return !regs.zero();
}

// Function 10h waits when no key is there, so call this after BiosKeyWaiting has returned true.
uint16_t BiosTakeKey() {
  Registers regs;
  regs.set_ah(0x10);
  Int86(0x16, regs);
  return regs.ax();
}

}  // namespace

bool QXEV_Init() {
  if (!DSA_Init()) {
    QxPushEventError("QXEV_Init: Cannot Init DSA", 0);
    return false;
  }
  QXEV_Clear();
  ring.open = true;
  return true;
}

void QXEV_Exit() { ring.open = false; }

bool QXEV_Pending() { return ring.state != RingState::Empty; }

void QXEV_Clear() {
  ring.write = 0;
  ring.read = 0;
  ring.state = RingState::Empty;
}

bool QXEV_PutEvent(const QxEvent& event) {
  if (ring.state == RingState::Full) return false;
  ring.events[ring.write] = event;
  ring.write = (ring.write + 1) % kQxEventRingSize;
  // After a put, equal indexes can only mean full: with read at 0, filling slot 31 wraps write to
  // 0.
  ring.state = ring.write == ring.read ? RingState::Full : RingState::Holding;
  return true;
}

bool QXEV_GetEvent(QxEvent* event) {
  // Polling before the empty test lets a key that is already waiting come out in this same call.
  QXEV_PollKeyboard();
  if (ring.state == RingState::Empty) {
    *event = QXEV_MakeEvent(kQxEventNone, 0);
    return false;
  }
  *event = ring.events[ring.read];
  ring.read = (ring.read + 1) % kQxEventRingSize;
  // After a take, equal indexes mean the last event has gone.
  ring.state = ring.read == ring.write ? RingState::Empty : RingState::Holding;
  return true;
}

void QXEV_GetMousePos(QxMousePosition* position) {
  position->x = static_cast<int16_t>(SYSTEM_MouseX());
  position->y = static_cast<int16_t>(SYSTEM_MouseY());
}

void QXEV_PollKeyboard() {
  if ((SYSTEM_GetOptions() & kSystemNoKeyboard) != 0) return;
  while (BiosKeyWaiting()) QXEV_PutEvent(QXEV_MakeEvent(kQxEventKey, QXEV_KeyCode(BiosTakeKey())));
}

int32_t QXEV_KeyCode(uint16_t key_word) {
  uint8_t character = static_cast<uint8_t>(key_word);
  // The mask keeps the index inside the 128-entry table.
  uint8_t scan = static_cast<uint8_t>(key_word >> 8) & 0x7F;
  switch (character) {
    case '\b':
      return kQxKeyBackspace;
    case '\t':
      return kQxKeyTab;
    case '\r':
      return kQxKeyEnter;
    case 27:
      return kQxKeyEsc;
    case 0:
    case 0xE0:
      // 0x48E0 has scan code 0x48 and becomes the Up key. 0x77E0 has no table entry, so its
      // character, 224, is returned.
      return kKeyCodeByScan[scan] != 0 ? kKeyCodeByScan[scan] : character;
    default:
      return character;
  }
}

QxEvent QXEV_MakeEvent(int32_t type, int32_t key) {
  return QxEvent{type, DSA_Screen(), static_cast<int32_t>(SYSTEM_GetShiftState()), key, SYSTEM_MouseX(),
                 SYSTEM_MouseY()};
}
