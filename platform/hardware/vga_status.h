// The VGA's general registers: the miscellaneous output register and the
// two input status registers, whose retrace bit follows the 70 Hz beat.
#pragma once

#include <cstdint>

#include "platform/port_bus.h"

class Clock;

class VgaStatus {
 public:
  VgaStatus(PortBus& bus, Clock& clock);

  /// The miscellaneous output register (clock select and sync polarity).
  uint8_t misc_output() const { return misc_output_; }

 private:
  uint8_t ReadInputStatus1();

  Clock& clock_;
  PortHandle misc_port_;
  PortHandle misc_read_port_;
  PortHandle status_port_;
  uint8_t misc_output_ = 0x67;
  bool blank_toggle_ = false;
};
