// The VGA's CRT controller: the timing and layout registers 0x00-0x18
// behind an index port, of which the picture uses the display size, the
// line offset and the start address.
#pragma once

#include <array>
#include <cstdint>

#include "platform/port_bus.h"

class VgaCrtc {
 public:
  explicit VgaCrtc(PortBus& bus);

  static constexpr int kRegisters = 0x19;

  uint8_t value(int index) const { return registers_[index]; }
  /// Start address (registers 0x0C high, 0x0D low), in the memory units of
  /// the mode (4 bytes chained, 1 plane address unchained).
  uint16_t start_address() const;
  /// Characters per line shown (register 0x01 + 1; 4 pixels each in the
  /// 256-colour modes).
  int display_characters() const { return registers_[0x01] + 1; }
  /// Scan lines shown (register 0x12 with its overflow bits, + 1).
  int display_scan_lines() const;
  /// Scan lines drawn per pixel row (maximum scan line and double scan).
  int scan_lines_per_row() const;
  /// The line offset register 0x13.
  uint8_t offset() const { return registers_[0x13]; }

 private:
  uint8_t ReadPort(uint16_t port) const;
  void WritePort(uint16_t port, uint8_t value);

  PortHandle ports_;
  std::array<uint8_t, kRegisters> registers_{};
  uint8_t index_ = 0;
};
