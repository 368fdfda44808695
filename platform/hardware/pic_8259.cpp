// The master 8259 interrupt controller as the programs drive it: the mask at
// 0x21, end-of-interrupt and register reads through 0x20.
//
//   port  write                                   read
//   0x20  ICW1 (bit 4), OCW2 (EOI), OCW3 (bit 3)  request or in-service register
//   0x21  mask register, ICW2-4 after ICW1         mask register
#include "platform/hardware/pic_8259.h"

namespace {

constexpr uint16_t kPicCommandPort = 0x20;
constexpr uint16_t kPicDataPort = 0x21;
constexpr uint8_t kIcw1 = 0x10;
constexpr uint8_t kIcw1NeedsIcw4 = 0x01;
constexpr uint8_t kIcw1Single = 0x02;
constexpr uint8_t kOcw3 = 0x08;
constexpr uint8_t kOcw3ReadRegister = 0x02;
constexpr uint8_t kOcw3ReadInService = 0x01;
constexpr uint8_t kOcw2Eoi = 0x20;
constexpr uint8_t kOcw2Specific = 0x40;

}  // namespace

Pic8259::Pic8259(PortBus& bus)
    : ports_(bus.Register(kPicCommandPort, 2,
                          {[this](uint16_t port) { return ReadPort(port); },
                           [this](uint16_t port, uint8_t value) { WritePort(port, value); }})) {}

void Pic8259::Raise(int irq) { requests_ |= static_cast<uint8_t>(1u << irq); }

void Pic8259::Lower(int irq) { requests_ &= static_cast<uint8_t>(~(1u << irq)); }

int Pic8259::NextDeliverable() const {
  for (int irq = 0; irq < 8; ++irq) {
    uint8_t bit = static_cast<uint8_t>(1u << irq);
    if (in_service_ & bit) return -1;  // this and everything below it waits for the EOI
    if ((requests_ & bit) && !(mask_ & bit)) return irq;
  }
  return -1;
}

void Pic8259::Acknowledge(int irq) {
  uint8_t bit = static_cast<uint8_t>(1u << irq);
  requests_ &= static_cast<uint8_t>(~bit);
  in_service_ |= bit;
}

void Pic8259::EndOfInterrupt(int irq) {
  if (irq >= 0) {
    in_service_ &= static_cast<uint8_t>(~(1u << irq));
    return;
  }
  for (int level = 0; level < 8; ++level) {
    uint8_t bit = static_cast<uint8_t>(1u << level);
    if (in_service_ & bit) {
      in_service_ &= static_cast<uint8_t>(~bit);
      return;
    }
  }
}

uint8_t Pic8259::ReadPort(uint16_t port) const {
  if (port == kPicDataPort) return mask_;
  return read_in_service_ ? in_service_ : requests_;
}

void Pic8259::WritePort(uint16_t port, uint8_t value) {
  if (port == kPicDataPort) {
    // After an ICW1 the next data writes are the initialisation words; the
    // vector base stays at 8 whatever they say.
    if (init_words_left_ > 0) {
      --init_words_left_;
      return;
    }
    mask_ = value;
    return;
  }
  if (value & kIcw1) {
    init_words_left_ = 1 + ((value & kIcw1Single) ? 0 : 1) + ((value & kIcw1NeedsIcw4) ? 1 : 0);
    mask_ = 0;
    in_service_ = 0;
    requests_ = 0;
    return;
  }
  if (value & kOcw3) {
    if (value & kOcw3ReadRegister) read_in_service_ = (value & kOcw3ReadInService) != 0;
    return;
  }
  if (value & kOcw2Eoi) EndOfInterrupt((value & kOcw2Specific) ? (value & 7) : -1);
}
