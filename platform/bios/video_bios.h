// The video BIOS (INT 10h): mode set and query of the BIOS modes 3 and
// 0x13, with the VESA extensions (AH=4Fh) behind the same interrupt. Mode
// sets program the VGA through its own ports, so the BIOS and the programs
// always see the same registers.
#pragma once

#include <cstdint>

#include "platform/registers.h"

class PC;
struct VgaRegisterSet;

/// Video modes of the BIOS mode byte.
enum class VideoMode : uint8_t {
  Text80x25 = 0x03,
  Graphics320x200 = 0x13,
};

/// INT 10h AH=00h: sets a video mode (3 or 0x13; bit 7 keeps the video
/// memory); false for a mode the machine does not offer (the mode stays).
bool BiosSetVideoMode(uint8_t mode);

/// INT 10h AH=0Fh: the current video mode.
uint8_t BiosGetVideoMode();

/// INT 10h at register level (AH=00h, AH=0Fh, AH=4Fh).
void VideoBiosService(Registers& regs);

/// The mode set of BiosSetVideoMode without the poll of a service call, for
/// the machine's power-on and the VBE's mode set.
bool VideoBiosSetMode(PC& pc, uint8_t mode);

/// Writes a set of VGA registers through the VGA's ports.
void ProgramVgaRegisters(PC& pc, const VgaRegisterSet& registers);
