// The master interrupt controller: request, in-service and mask registers of
// IRQ 0-7, fully nested priority (IRQ 0 highest).
#pragma once

#include <cstdint>

#include "platform/port_bus.h"

class Pic8259 {
 public:
  explicit Pic8259(PortBus& bus);

  /// A device signals its interrupt line (one request is latched per line).
  void Raise(int irq);
  /// A device drops its line before the processor took the interrupt (the
  /// program read the byte it announced): the request is withdrawn.
  void Lower(int irq);
  /// The IRQ the processor would take now: requested, unmasked and of higher
  /// priority than every IRQ in service; -1 when none.
  int NextDeliverable() const;
  /// The processor takes the IRQ: its request moves to in-service.
  void Acknowledge(int irq);

  uint8_t mask() const { return mask_; }
  uint8_t requests() const { return requests_; }
  uint8_t in_service() const { return in_service_; }

 private:
  uint8_t ReadPort(uint16_t port) const;
  void WritePort(uint16_t port, uint8_t value);
  void EndOfInterrupt(int irq);

  PortHandle ports_;
  uint8_t mask_ = 0xF8;  // timer, keyboard and cascade enabled as after the BIOS
  uint8_t requests_ = 0;
  uint8_t in_service_ = 0;
  bool read_in_service_ = false;
  int init_words_left_ = 0;
};
