// The port instructions. A read is answered after the machine caught up with
// its clock; a write is followed by a poll, so an end-of-interrupt or a
// mask change lets the next interrupt in at once.
#include "platform/ports.h"

#include "platform/pc.h"
#include "platform/port_bus.h"

uint8_t inp(uint16_t port) {
  PC& pc = Machine();
  pc.Poll(PC::PollKind::PortAccess);
  return pc.ports().Read(port);
}

uint16_t inpw(uint16_t port) {
  PC& pc = Machine();
  pc.Poll(PC::PollKind::PortAccess);
  uint8_t low = pc.ports().Read(port);
  uint8_t high = pc.ports().Read(static_cast<uint16_t>(port + 1));
  return static_cast<uint16_t>(low | (high << 8));
}

void outp(uint16_t port, uint8_t value) {
  PC& pc = Machine();
  pc.ports().Write(port, value);
  pc.Poll(PC::PollKind::PortAccess);
}

void outpw(uint16_t port, uint16_t value) {
  PC& pc = Machine();
  pc.ports().Write(port, static_cast<uint8_t>(value));
  pc.ports().Write(static_cast<uint16_t>(port + 1), static_cast<uint8_t>(value >> 8));
  pc.Poll(PC::PollKind::PortAccess);
}
