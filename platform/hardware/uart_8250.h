// A serial port's UART as the mouse code drives it: the receiver buffer fed
// from whatever is plugged in, the interrupt enable and identification
// registers, line and modem control, line and modem status. Each received
// byte raises the port's IRQ when the program enabled it.
#pragma once

#include <cstdint>
#include <memory>

#include "platform/port_bus.h"
#include "platform/serial/serial_source.h"

class Clock;
class Pic8259;

class Uart8250 {
 public:
  /// Claims the eight ports from base_port on; the source is the device on
  /// the line.
  Uart8250(PortBus& bus, Pic8259& pic, Clock& clock, uint16_t base_port, int irq,
           std::unique_ptr<SerialSource> source);

  /// Takes the device's next byte into the empty receiver buffer; true when
  /// one came. The machine calls it at poll points and again after each
  /// interrupt, so bytes that arrived meanwhile come one interrupt each.
  bool ReceiveNextByte(uint64_t now_ns);

  uint16_t base_port() const { return base_port_; }
  int irq() const { return irq_; }
  SerialSource& source() { return *source_; }
  /// The baud rate divisor (115200 / divisor baud).
  uint16_t divisor() const { return divisor_; }
  uint8_t line_control() const { return line_control_; }
  uint8_t modem_control() const { return modem_control_; }
  uint8_t interrupt_enable() const { return interrupt_enable_; }

 private:
  uint8_t ReadRegister(uint16_t port);
  void WriteRegister(uint16_t port, uint8_t value);
  /// Follows the interrupt line: raised on its rising edge, withdrawn when
  /// it falls before the processor took it.
  void UpdateInterruptLine();
  bool divisor_latch() const { return (line_control_ & 0x80) != 0; }

  Pic8259& pic_;
  Clock& clock_;
  uint16_t base_port_;
  int irq_;
  std::unique_ptr<SerialSource> source_;
  PortHandle ports_;
  uint8_t receive_buffer_ = 0;
  bool data_ready_ = false;
  uint16_t divisor_ = 12;
  uint8_t interrupt_enable_ = 0;
  uint8_t line_control_ = 0x03;
  uint8_t modem_control_ = 0;
  uint8_t scratch_ = 0;
  bool interrupt_line_ = false;
};
