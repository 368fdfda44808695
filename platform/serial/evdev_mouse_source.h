// A Linux input device (/dev/input/eventN) of a mouse, taken for the
// machine alone, seen by the serial port as a 3-byte serial mouse.
#pragma once

#include <cstdint>
#include <string>

#include "platform/serial/serial_mouse_encoder.h"
#include "platform/serial/serial_source.h"

class EvdevMouseSource final : public SerialSource {
 public:
  /// Opens and grabs the device; throws std::runtime_error when it cannot be
  /// opened.
  explicit EvdevMouseSource(const std::string& host_path);
  ~EvdevMouseSource() override;
  EvdevMouseSource(const EvdevMouseSource&) = delete;
  EvdevMouseSource& operator=(const EvdevMouseSource&) = delete;

  bool TakeByte(uint64_t now_ns, uint8_t* byte) override;
  /// RTS going on powers the mouse up: it identifies itself.
  void OnModemControl(uint8_t modem_control, uint64_t now_ns) override;

 private:
  void ReadEvents();

  int fd_ = -1;
  bool left_ = false;
  bool right_ = false;
  uint8_t modem_control_ = 0;
  uint64_t next_read_ns_ = 0;
  SerialMouseEncoder encoder_;
};
