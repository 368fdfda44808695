// What the BIOS makes of set-1 scan codes on a US layout: the character of
// each key without and with Shift.
#pragma once

#include <cstdint>

struct BiosKey {
  uint8_t scan_code;  // set-1 make code
  bool extended;      // sent after an 0xE0 prefix
  char plain;         // character without Shift (0: none)
  char shifted;       // character with Shift (0: none)
};

/// The BIOS's entry of a key, or null for a key that puts nothing into the
/// buffer (modifiers, lock keys and keys the BIOS does not know).
const BiosKey* FindBiosKey(uint8_t scan_code, bool extended);

/// The key that types a character, and whether it needs Shift; null when no
/// key types it.
const BiosKey* FindKeyForCharacter(char character, bool* shifted);
