// The BIOS keyboard (INT 16h): the 16-word key buffer in the BIOS data area,
// filled by the BIOS's keyboard interrupt handler (vector 9) from the scan
// codes of the keyboard controller while no program has taken the vector.
#pragma once

#include <cstdint>

#include "platform/registers.h"

class PC;

class BiosKeyboard {
 public:
  explicit BiosKeyboard(PC& pc);
  /// Sets up an empty buffer in the BIOS data area.
  void Reset();
  /// Puts a key word (scan code high, character low) into the buffer; false
  /// when the buffer is full (the key is dropped as on the PC).
  bool Push(uint16_t key_word);
  /// True when a key word waits.
  bool HasKey() const;
  /// The next key word without taking it (0 when none).
  uint16_t Peek() const;
  /// Takes the next key word (0 when none).
  uint16_t Pop();
  /// Feeds one byte from the keyboard controller: prefixes and modifier
  /// keys update the state kept here, presses go into the buffer.
  void OnScanCode(uint8_t byte);

  /// True when getch would return at once.
  bool HasConsoleByte() const { return pending_scan_ >= 0 || HasKey(); }
  /// The console's view of the buffer: the character, or 0 for an extended
  /// key and then its scan code on the next call; -1 when nothing waits.
  int TakeConsoleByte();

 private:
  void WriteShiftFlags();

  void OnKey(uint8_t scan_code, bool extended);

  PC& pc_;
  int pending_scan_ = -1;
  bool extended_prefix_ = false;
  int pause_bytes_left_ = 0;
  bool shift_left_ = false;
  bool shift_right_ = false;
  bool ctrl_left_ = false;
  bool ctrl_right_ = false;
  bool alt_left_ = false;
  bool alt_right_ = false;
};

/// The BIOS's keyboard interrupt handler (the default of vector 9): reads
/// the byte at port 0x60, feeds it to the BIOS keyboard and acknowledges.
void BiosKeyboardInterrupt();

/// INT 16h AH=00h: waits for and takes a key word (scan code high,
/// character low).
uint16_t BiosReadKey();

/// INT 16h AH=01h: true and the waiting key word when one waits (it stays).
bool BiosPeekKey(uint16_t* key_word);

/// INT 16h at register level (AH=00h, 01h, 10h, 11h; 01h and 11h set the
/// zero flag when no key waits).
void BiosKeyboardService(Registers& regs);
