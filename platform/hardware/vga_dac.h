// The VGA's colour table (DAC): 256 registers of three 6-bit components,
// written and read through an auto-incrementing index.
#pragma once

#include <array>
#include <cstdint>

#include "platform/port_bus.h"

struct DacColour {
  uint8_t red = 0;    // 0-63
  uint8_t green = 0;  // 0-63
  uint8_t blue = 0;   // 0-63
};

class VgaDac {
 public:
  explicit VgaDac(PortBus& bus);

  const DacColour& colour(int index) const { return colours_[index]; }
  /// The pixel mask (port 0x3C6) applied to every colour index shown.
  uint8_t pixel_mask() const { return pixel_mask_; }

 private:
  uint8_t ReadPort(uint16_t port);
  void WritePort(uint16_t port, uint8_t value);

  PortHandle ports_;
  std::array<DacColour, 256> colours_{};
  uint8_t pixel_mask_ = 0xFF;
  uint8_t write_index_ = 0;
  uint8_t read_index_ = 0;
  uint8_t component_ = 0;  // 0 red, 1 green, 2 blue of the register in work
  uint8_t pending_[3] = {0, 0, 0};
  bool reading_ = false;
};
