// The timer chip: three counters on the 1,193,180 Hz input clock. Channel 0
// drives IRQ 0; channel 2 and the speaker bits of port 0x61 are only stored.
#pragma once

#include <array>
#include <cstdint>

#include "platform/clock.h"
#include "platform/port_bus.h"

inline constexpr uint64_t kPitInputHz = 1193180;

class Pit8254 {
 public:
  Pit8254(PortBus& bus, Clock& clock);

  /// Channel 0 ticks that came due since the last call, at most one
  /// second's worth; older ones are dropped.
  uint32_t TakeDueTicks(uint64_t now_ns);
  /// When the channel 0 tick after the ones taken comes due.
  uint64_t NextTickNs() const;
  /// The reload value of a channel (a loaded 0 counts as 65536).
  uint32_t divisor(int channel) const { return channels_[channel].divisor; }
  /// The last value written to port 0x61.
  uint8_t speaker_control() const { return port_61_; }

 private:
  struct Channel {
    uint32_t divisor = 65536;
    uint8_t access = 3;          // 1 low byte, 2 high byte, 3 low then high
    bool write_high_next = false;
    bool read_high_next = false;
    bool latched = false;
    uint16_t latch = 0;
    uint16_t pending_low = 0;
    uint64_t loaded_ns = 0;      // when the divisor took effect
    uint64_t ticks_taken = 0;    // channel 0: ticks handed to the interrupt controller
  };

  uint8_t ReadPort(uint16_t port);
  void WritePort(uint16_t port, uint8_t value);
  void WriteControl(uint8_t value);
  void Load(Channel& channel, uint32_t count);
  uint16_t CurrentCount(const Channel& channel) const;

  Clock& clock_;
  std::array<Channel, 3> channels_{};
  uint8_t port_61_ = 0;
  bool refresh_toggle_ = false;
  PortHandle counter_ports_;
  PortHandle control_port_;
};
