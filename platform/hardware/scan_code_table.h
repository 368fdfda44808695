// Physical key positions (USB HID usage codes, as hosts name keys) and the
// set-1 scan codes the PC keyboard sends for them.
#pragma once

#include <cstdint>

struct ScanCode {
  uint16_t position;  // USB HID keyboard usage
  uint8_t make;       // set-1 make code; the break code adds 0x80
  bool extended;      // sent after an 0xE0 prefix
};

/// Key positions that send sequences of their own instead of one scan code.
inline constexpr uint16_t kKeyPositionPrintScreen = 0x46;
inline constexpr uint16_t kKeyPositionPause = 0x48;

/// Modifier key positions.
inline constexpr uint16_t kKeyPositionLeftCtrl = 0xE0;
inline constexpr uint16_t kKeyPositionLeftShift = 0xE1;
inline constexpr uint16_t kKeyPositionLeftAlt = 0xE2;

/// The scan code of a key position; null for a key the PC keyboard lacks and
/// for the two keys with sequences of their own.
const ScanCode* FindScanCode(uint16_t position);

/// The key position whose key sends the scan code (0 when none does).
uint16_t FindKeyPositionOf(uint8_t make, bool extended);
