// The VBE modes the machine's card offers: 256 colours, one byte per pixel.
#pragma once

#include <cstdint>
#include <span>

struct VbeMode {
  uint16_t number;
  uint16_t width;
  uint16_t height;
};

/// Every mode, in the order 4F00 lists them.
std::span<const VbeMode> VbeModes();

/// The mode of a number (bits 0-13), or null.
const VbeMode* FindVbeMode(uint16_t number);
