// A serial device fed by hand: tests and the input script's com2 lines push
// bytes, which arrive at once.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>

#include "platform/serial/serial_source.h"

class QueuedSerialSource final : public SerialSource {
 public:
  bool TakeByte(uint64_t now_ns, uint8_t* byte) override;
  void OnModemControl(uint8_t modem_control, uint64_t now_ns) override;

  /// Queues bytes behind those still waiting.
  void Push(const uint8_t* bytes, size_t count);
  size_t waiting() const { return bytes_.size(); }
  /// The modem control bits last written by the port.
  uint8_t modem_control() const { return modem_control_; }

 private:
  std::deque<uint8_t> bytes_;
  uint8_t modem_control_ = 0;
};
