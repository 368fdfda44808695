// What is plugged into a serial port: a device that sends bytes and watches
// the port's modem control lines. The UART does not know which kind it has.
#pragma once

#include <cstdint>

/// The modem control register's lines as OnModemControl hands them over.
inline constexpr uint8_t kModemDtr = 0x01;
inline constexpr uint8_t kModemRts = 0x02;

class SerialSource {
 public:
  virtual ~SerialSource() = default;
  /// Hands out the next byte the device has sent by now_ns (the machine's
  /// clock); false when none has arrived yet.
  virtual bool TakeByte(uint64_t now_ns, uint8_t* byte) = 0;
  /// The port's modem control register changed (kModemDtr, kModemRts).
  virtual void OnModemControl(uint8_t modem_control, uint64_t now_ns) {
    (void)modem_control;
    (void)now_ns;
  }
};

/// One byte on a 1200 baud line with 7 data bits, one stop bit and no
/// parity, the serial mouse's line: 9 bit times.
inline constexpr uint64_t kSerialMouseByteNs = 9ull * 1000000000ull / 1200;

/// How often a device behind a host file is read: the machine polls far
/// more often than a serial line brings bytes.
inline constexpr uint64_t kSerialReadIntervalNs = 1000000;
