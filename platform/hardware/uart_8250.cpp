// The 8250 UART, register by register (offsets from the port's base):
//
//   reg  read                                write
//   0    receiver buffer (divisor low)       transmitter (dropped; divisor low)
//   1    interrupt enable (divisor high)     interrupt enable (divisor high)
//   2    interrupt identification            -
//   3    line control (bit 7: divisor latch) line control
//   4    modem control                       modem control: DTR, RTS, OUT1, OUT2
//   5    line status: data ready, empty      - (status is the chip's own)
//        transmitter
//   6    modem status: CTS, DSR, DCD         -
//   7    scratch                             scratch
//
// The interrupt reaches the controller only with OUT2 set, as on the PC.
#include "platform/hardware/uart_8250.h"

#include "platform/clock.h"
#include "platform/hardware/pic_8259.h"

namespace {

constexpr uint8_t kEnableReceivedData = 0x01;
constexpr uint8_t kIdentNone = 0x01;
constexpr uint8_t kIdentReceivedData = 0x04;
constexpr uint8_t kModemOut2 = 0x08;
constexpr uint8_t kStatusDataReady = 0x01;
constexpr uint8_t kStatusTransmitterEmpty = 0x60;
constexpr uint8_t kModemStatusDevicePresent = 0xB0;  // CTS, DSR and DCD

}  // namespace

Uart8250::Uart8250(PortBus& bus, Pic8259& pic, Clock& clock, uint16_t base_port, int irq,
                   std::unique_ptr<SerialSource> source)
    : pic_(pic),
      clock_(clock),
      base_port_(base_port),
      irq_(irq),
      source_(std::move(source)),
      ports_(bus.Register(base_port, 8,
                          {[this](uint16_t port) { return ReadRegister(port); },
                           [this](uint16_t port, uint8_t value) { WriteRegister(port, value); }})) {}

bool Uart8250::ReceiveNextByte(uint64_t now_ns) {
  if (data_ready_ || !source_->TakeByte(now_ns, &receive_buffer_)) return false;
  data_ready_ = true;
  UpdateInterruptLine();
  return true;
}

void Uart8250::UpdateInterruptLine() {
  bool line = data_ready_ && (interrupt_enable_ & kEnableReceivedData) && (modem_control_ & kModemOut2);
  if (line && !interrupt_line_) pic_.Raise(irq_);
  if (!line && interrupt_line_) pic_.Lower(irq_);
  interrupt_line_ = line;
}

uint8_t Uart8250::ReadRegister(uint16_t port) {
  switch (port - base_port_) {
    case 0:
      if (divisor_latch()) return static_cast<uint8_t>(divisor_);
      data_ready_ = false;
      UpdateInterruptLine();
      return receive_buffer_;
    case 1:
      return divisor_latch() ? static_cast<uint8_t>(divisor_ >> 8) : interrupt_enable_;
    case 2:
      return (data_ready_ && (interrupt_enable_ & kEnableReceivedData)) ? kIdentReceivedData : kIdentNone;
    case 3:
      return line_control_;
    case 4:
      return modem_control_;
    case 5:
      return static_cast<uint8_t>(kStatusTransmitterEmpty | (data_ready_ ? kStatusDataReady : 0));
    case 6:
      return kModemStatusDevicePresent;
    default:
      return scratch_;
  }
}

void Uart8250::WriteRegister(uint16_t port, uint8_t value) {
  switch (port - base_port_) {
    case 0:
      if (divisor_latch()) divisor_ = static_cast<uint16_t>((divisor_ & 0xFF00) | value);
      return;
    case 1:
      if (divisor_latch()) {
        divisor_ = static_cast<uint16_t>((divisor_ & 0x00FF) | (value << 8));
      } else {
        interrupt_enable_ = value & 0x0F;
        UpdateInterruptLine();
      }
      return;
    case 3:
      line_control_ = value;
      return;
    case 4:
      if ((value & 0x1F) != modem_control_) {
        modem_control_ = value & 0x1F;
        source_->OnModemControl(modem_control_, clock_.NowNs());
        UpdateInterruptLine();
      }
      return;
    case 7:
      scratch_ = value;
      return;
    default:
      return;
  }
}
