// The two keyboard layouts the programs read keys with: the BIOS's US
// layout (INT 16h and the console), and the German layout of the programs
// that read the keyboard controller with a handler of their own. The front
// end hands over the key that types on the program's layout what the
// player's key shows on the host's.
#pragma once

#include <cstdint>

enum class KeyLayout : uint8_t { Us, German };

/// The key position (USB HID usage) of the main-block key that types the
/// code page 437 character without Shift on `layout`; 0 when none does.
uint16_t KeyPositionTyping(KeyLayout layout, uint8_t character);

/// The key position to hand the machine for a host key: the key that types
/// `character` (the Unicode character the host key shows, 0 for none) on
/// `layout`, or `position` itself for a key without a character or one the
/// layout has no key for.
uint16_t KeyPositionFor(KeyLayout layout, uint16_t position, char32_t character);
