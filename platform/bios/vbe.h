// The VESA BIOS extensions of the machine's SVGA card (INT 10h AH=4Fh):
// controller and mode information, mode set, the 64 KB window A at segment
// A000h banked in 64 KB steps, line length and display start.
#pragma once

#include <cstdint>

#include "platform/registers.h"

/// What the VESA BIOS keeps between calls.
struct VbeState {
  /// False makes the machine one without VBE (AH=4Fh calls return with AX
  /// unchanged), for tests of that case.
  bool present = true;
  /// The VBE mode set last; 0 while a BIOS mode (3 or 0x13) is on.
  uint16_t mode = 0;
  uint16_t start_x = 0;
  uint16_t start_y = 0;
};

/// Where the VESA BIOS keeps its strings and mode list (segment C000h).
inline constexpr uint32_t kVideoBiosRom = 0xC0000;

/// INT 10h AX=4F00h-4F07h at register level; AX = 0x004F on success,
/// 0x014F on failure; functions it lacks leave AX unchanged. 4F00 and 4F01
/// write into the buffer at ES:DI.
void VbeService(Registers& regs);
