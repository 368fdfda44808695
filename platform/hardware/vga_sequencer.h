// The VGA sequencer: reset, clocking, map mask and memory mode registers
// behind an index port. The map mask and the chain-4 bit decide how the
// window at 0xA0000 shows video memory.
#pragma once

#include <array>
#include <cstdint>

#include "platform/port_bus.h"

class VideoMemory;

class VgaSequencer {
 public:
  VgaSequencer(PortBus& bus, VideoMemory& memory);

  uint8_t value(int index) const { return registers_[index]; }
  /// Planes that writes through the window reach (unchained modes).
  uint8_t map_mask() const { return registers_[kMapMask] & 0x0F; }
  /// True when chain-4 addressing is on (mode 0x13 and the VBE modes).
  bool chained() const { return (registers_[kMemoryMode] & kChain4) != 0; }

  static constexpr int kMapMask = 2;
  static constexpr int kMemoryMode = 4;
  static constexpr uint8_t kChain4 = 0x08;

 private:
  uint8_t ReadPort(uint16_t port) const;
  void WritePort(uint16_t port, uint8_t value);
  void UpdateMapping();

  VideoMemory& memory_;
  PortHandle ports_;
  std::array<uint8_t, 8> registers_{0x03, 0x00, 0x03, 0x00, 0x02, 0x00, 0x00, 0x00};
  uint8_t index_ = 0;
};
