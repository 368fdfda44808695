// The BIOS keyboard buffer: 16 words at 0x41E in the BIOS data area, with
// head and tail offsets at 0x41A and 0x41C as the BIOS keeps them, and the
// BIOS's IRQ 1 handler that fills it from the keyboard controller.
#include "platform/bios/bios_keyboard.h"

#include <chrono>
#include <thread>

#include "platform/bios/key_table.h"
#include "platform/ports.h"
#include "platform/service_call.h"

namespace {

// Scan codes from the keyboard port become key words in a ring buffer in the machine's memory, and
// the BIOS and console calls take them out again. The interrupt handler feeds OnScanCode, which
// deals with prefixes and controller replies; OnKey then tracks the shift keys and pushes scan
// code and character as one word. Head and tail live only in the BIOS data area, so a program that
// reads or moves them there acts on the same buffer. Blocking reads call PlatformPoll until a key
// is there.
constexpr uint32_t kBiosDataArea = 0x400;
constexpr uint32_t kShiftFlags = 0x417;
constexpr uint32_t kBufferHead = 0x41A;
constexpr uint32_t kBufferTail = 0x41C;
constexpr uint32_t kBufferStartPointer = 0x480;
constexpr uint32_t kBufferEndPointer = 0x482;
constexpr uint16_t kBufferStart = 0x1E;  // offsets from 0x400
// The end is exclusive: 0x3E - 0x1E is 32 bytes, or 16 words.
constexpr uint16_t kBufferEnd = 0x3E;

constexpr uint8_t kFlagRightShift = 0x01;
constexpr uint8_t kFlagLeftShift = 0x02;
constexpr uint8_t kFlagCtrl = 0x04;
constexpr uint8_t kFlagAlt = 0x08;

constexpr uint16_t kKeyboardDataPort = 0x60;
constexpr uint16_t kInterruptControllerPort = 0x20;
constexpr uint8_t kEndOfInterrupt = 0x20;

constexpr uint8_t kExtendedPrefix = 0xE0;
constexpr uint8_t kPausePrefix = 0xE1;
constexpr int kPauseSequenceBytes = 6;
constexpr uint8_t kAck = 0xFA;
constexpr uint8_t kResend = 0xFE;
constexpr uint8_t kEcho = 0xEE;
constexpr uint8_t kOverrun = 0xFF;
constexpr uint8_t kOverrunAlternative = 0x00;
constexpr uint8_t kReleaseBit = 0x80;
constexpr uint8_t kScanLeftShift = 0x2A;
constexpr uint8_t kScanRightShift = 0x36;
constexpr uint8_t kScanCtrl = 0x1D;
constexpr uint8_t kScanAlt = 0x38;

// The last slot is 0x3C; 0x3C + 2 reaches the end, so the next offset is 0x1E again.
uint16_t Advance(uint16_t offset) { return offset + 2 == kBufferEnd ? kBufferStart : offset + 2; }

}  // namespace

BiosKeyboard::BiosKeyboard(PC& pc) : pc_(pc) { Reset(); }

void BiosKeyboard::Reset() {
  pc_.WriteWord(kBufferHead, kBufferStart);
  pc_.WriteWord(kBufferTail, kBufferStart);
  pc_.WriteWord(kBufferStartPointer, kBufferStart);
  pc_.WriteWord(kBufferEndPointer, kBufferEnd);
  pending_scan_ = -1;
  extended_prefix_ = false;
  pause_bytes_left_ = 0;
  WriteShiftFlags();
}

bool BiosKeyboard::Push(uint16_t key_word) {
  uint16_t tail = pc_.ReadWord(kBufferTail);
  uint16_t next = Advance(tail);
  // Equal head and tail mean empty, so one slot stays free and the buffer holds 15 keys. When it
  // is full the new key is dropped and the waiting ones stay.
  if (next == pc_.ReadWord(kBufferHead)) return false;
  pc_.WriteWord(kBiosDataArea + tail, key_word);
  // The tail moves after the word is stored, so the slot is filled before it counts as waiting.
  pc_.WriteWord(kBufferTail, next);
  return true;
}

bool BiosKeyboard::HasKey() const { return pc_.ReadWord(kBufferHead) != pc_.ReadWord(kBufferTail); }

uint16_t BiosKeyboard::Peek() const {
  if (!HasKey()) return 0;
  return pc_.ReadWord(kBiosDataArea + pc_.ReadWord(kBufferHead));
}

uint16_t BiosKeyboard::Pop() {
  if (!HasKey()) return 0;
  uint16_t head = pc_.ReadWord(kBufferHead);
  uint16_t key_word = pc_.ReadWord(kBiosDataArea + head);
  pc_.WriteWord(kBufferHead, Advance(head));
  return key_word;
}

int BiosKeyboard::TakeConsoleByte() {
  // The second half of a split key goes out before the next key is taken, or the two bytes would
  // be torn apart.
  if (pending_scan_ >= 0) {
    int scan = pending_scan_;
    pending_scan_ = -1;
    return scan;
  }
  // No key is -1 because 0 is a real result, the first byte of a key without a character.
  if (!HasKey()) return -1;
  uint16_t key_word = Pop();
  uint8_t character = static_cast<uint8_t>(key_word);
  // Key word 0x3B00 returns 0 now and 0x3B on the next call.
  if (character == 0) pending_scan_ = key_word >> 8;
  return character;
}

void BiosKeyboard::WriteShiftFlags() {
  uint8_t flags = (shift_right_ ? kFlagRightShift : 0) | (shift_left_ ? kFlagLeftShift : 0) |
                  ((ctrl_left_ || ctrl_right_) ? kFlagCtrl : 0) | ((alt_left_ || alt_right_) ? kFlagAlt : 0);
  pc_.conventional_memory()[kShiftFlags] = flags;
}

void BiosKeyboard::OnScanCode(uint8_t byte) {
  // This test comes before the prefixes because the pause sequence holds a second E1, which would
  // otherwise start the count again.
  if (pause_bytes_left_ > 0) {
    --pause_bytes_left_;
    return;
  }
  switch (byte) {
    case kExtendedPrefix:
      // The prefix and its key arrive as separate bytes, so it is remembered until the next call.
      extended_prefix_ = true;
      return;
    case kPausePrefix:
      // Pause sends E1 1D 45 E1 9D C5. Five bytes follow the prefix, and skipping them keeps the
      // 1D from being taken as Ctrl.
      pause_bytes_left_ = kPauseSequenceBytes - 1;
      extended_prefix_ = false;
      return;
    // These bytes are no keys; without this, 0xFA would pass for the release of key 0x7A.
    case kAck:
    case kResend:
    case kEcho:
    case kOverrun:
    case kOverrunAlternative:
      extended_prefix_ = false;
      return;
    default:
      break;
  }
  bool extended = extended_prefix_;
  // Cleared before the key is handled, so a prefix applies to one key only.
  extended_prefix_ = false;
  OnKey(byte, extended);
}

void BiosKeyboard::OnKey(uint8_t scan_code, bool extended) {
  bool down = (scan_code & kReleaseBit) == 0;
  // 0xAA has the release bit set and gives make code 0x2A, the left shift going up.
  uint8_t make = scan_code & static_cast<uint8_t>(~kReleaseBit);
  switch (make) {
    case kScanLeftShift:
    case kScanRightShift:
      // Some keyboards wrap the grey keys in E0-prefixed shift codes; they
      // are no shift key.
      if (!extended) (make == kScanLeftShift ? shift_left_ : shift_right_) = down;
      WriteShiftFlags();
      return;
    // Left and right are kept apart, so releasing one leaves the Ctrl flag set while the other is
    // held.
    case kScanCtrl:
      (extended ? ctrl_right_ : ctrl_left_) = down;
      WriteShiftFlags();
      return;
    case kScanAlt:
      (extended ? alt_right_ : alt_left_) = down;
      WriteShiftFlags();
      return;
    default:
      break;
  }
  const BiosKey* key = FindBiosKey(make, extended);
  // Releases matter only to the shift keys above; other keys give a word on the way down, and a
  // key that is not in the table gives none.
  if (!down || key == nullptr) return;
  char character = (shift_left_ || shift_right_) ? key->shifted : key->plain;
  // Alt wins over Ctrl and Shift; with character 0 a console read delivers the scan code as a
  // second byte.
  if (alt_left_ || alt_right_) {
    character = 0;
  } else if ((ctrl_left_ || ctrl_right_) && key->plain >= 'a' && key->plain <= 'z') {
    // Ctrl+C gives 'c' - 'a' + 1 = 3. The plain character is used, so Shift makes no difference.
    character = static_cast<char>(key->plain - 'a' + 1);
  }
  // The cast to an unsigned byte keeps a character above 0x7F from spreading its sign into the
  // scan code.
  Push(static_cast<uint16_t>((make << 8) | static_cast<uint8_t>(character)));
}

void BiosKeyboardInterrupt() {
  Machine().bios_keyboard().OnScanCode(inp(kKeyboardDataPort));
  // Until this command is sent the interrupt controller holds back further keyboard interrupts.
  outp(kInterruptControllerPort, kEndOfInterrupt);
}

uint16_t BiosReadKey() {
  PC& pc = EnterService();
  while (!pc.bios_keyboard().HasKey()) {
    PlatformPoll();
    // In real time the wait gives up the processor for a millisecond per round; with a virtual
    // clock it does not sleep.
    if (pc.virtual_clock() == nullptr) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return pc.bios_keyboard().Pop();
}

bool BiosPeekKey(uint16_t* key_word) {
  PC& pc = EnterService();
  if (!pc.bios_keyboard().HasKey()) return false;
  *key_word = pc.bios_keyboard().Peek();
  return true;
}

bool kbhit() { return EnterService().bios_keyboard().HasConsoleByte(); }

int getch() {
  PC& pc = EnterService();
  while (!pc.bios_keyboard().HasConsoleByte()) {
    PlatformPoll();
    if (pc.virtual_clock() == nullptr) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return pc.bios_keyboard().TakeConsoleByte();
}

void BiosKeyboardService(Registers& regs) {
  switch (regs.ah()) {
    case 0x00:
    case 0x10:
      regs.set_ax(BiosReadKey());
      return;
    case 0x01:
    case 0x11: {
      uint16_t key_word = 0;
      bool waiting = BiosPeekKey(&key_word);
      // A set zero flag means no key is waiting, and AX then keeps its old value.
      regs.set_zero(!waiting);
      if (waiting) regs.set_ax(key_word);
      return;
    }
    default:
      return;
  }
}
