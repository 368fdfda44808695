// The VGA register values of the BIOS modes: text 80x25 (mode 3) and
// 320x200 in 256 colours (mode 0x13), on which the VBE modes build too.
#pragma once

#include <cstdint>

struct VgaRegisterSet {
  uint8_t misc_output;
  uint8_t sequencer[5];
  uint8_t crtc[25];
};

extern const VgaRegisterSet kText80x25Registers;
extern const VgaRegisterSet kGraphics320x200Registers;
