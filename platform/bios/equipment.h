// The BIOS equipment word (INT 11h).
#pragma once

#include <cstdint>

#include "platform/registers.h"

/// Equipment word bits the programs read.
enum EquipmentBits : uint16_t {
  kEquipmentFpu = 0x0002,
  kEquipmentVideoColour80 = 0x0020,
  kEquipmentSerialPortsShift = 9,  // bits 9-11: number of serial ports
};

/// INT 11h: the equipment word (FPU present, colour video, serial ports).
uint16_t BiosGetEquipment();

/// INT 11h at register level (AX = the equipment word).
void EquipmentService(Registers& regs);
