// The keyboard's constant tables: the codes that the keys behind the 0xE0
// prefix get, and the characters of the German layout by key code.
#pragma once

#include <cstdint>

/// Code of each key sent behind 0xE0 (index: the make code 0-0x7F); 0 for
/// the bytes that are ignored there.
extern const uint8_t E0_KEY_CODES[128];

/// Characters (code page 437) by key code without a modifier, with Shift and
/// with AltGr; 0 for none.
extern const uint8_t PLAIN_CHARACTERS[128];
extern const uint8_t SHIFT_CHARACTERS[128];
extern const uint8_t ALTGR_CHARACTERS[128];
