// The port bus: 64K byte ports, each dispatched to the device that claimed it.
#include "platform/port_bus.h"

#include <stdexcept>
#include <utility>

// The source's bus_ becomes null, so its destructor unregisters nothing and the ports are freed
// once, by the new owner.
PortHandle::PortHandle(PortHandle&& other) noexcept
    : bus_(std::exchange(other.bus_, nullptr)), first_(other.first_), count_(other.count_) {}

PortHandle& PortHandle::operator=(PortHandle&& other) noexcept {
  if (this != &other) {
    // This handle's own ports are freed before it takes over the others; the self check above
    // keeps a self-assignment from giving them up.
    Reset();
    bus_ = std::exchange(other.bus_, nullptr);
    first_ = other.first_;
    count_ = other.count_;
  }
  return *this;
}

void PortHandle::Reset() {
  // The bus is held by plain pointer and must outlive its handles. Clearing it afterwards makes a
  // second Reset do nothing.
  if (bus_ != nullptr) bus_->Unregister(first_, count_);
  bus_ = nullptr;
}

PortBus::PortBus() : owner_of_port_(0x10000, -1) {}

PortHandle PortBus::Register(uint16_t first, uint16_t count, PortHandlers handlers) {
  // First 0xFFFF with count 2 would end at 0x10001 and is refused; with count 1 it fits.
  if (count == 0 || uint32_t{first} + count > 0x10000) throw std::logic_error("bad port range");
  for (uint32_t port = first; port < uint32_t{first} + count; ++port) {
    // The whole range is checked before anything is changed, so a refused claim leaves the bus as
    // it was.
    if (owner_of_port_[port] >= 0) throw std::logic_error("port claimed twice");
  }
  int index = -1;
  for (size_t i = 0; i < devices_.size(); ++i) {
    // Freed slots are reused rather than erased, because owner_of_port_ holds indices that erasing
    // would shift.
    if (devices_[i].claimed_ports == 0) {
      index = static_cast<int>(i);
      break;
    }
  }
  if (index < 0) {
    index = static_cast<int>(devices_.size());
    devices_.emplace_back();
  }
  devices_[index] = Device{std::move(handlers), count};
  for (uint32_t port = first; port < uint32_t{first} + count; ++port) owner_of_port_[port] = index;
  return PortHandle(this, first, count);
}

void PortBus::Unregister(uint16_t first, uint16_t count) {
  // A range belongs to one registration, so its first port identifies the slot.
  int index = owner_of_port_[first];
  for (uint32_t port = first; port < uint32_t{first} + count; ++port) owner_of_port_[port] = -1;
  if (index >= 0) devices_[index] = Device{};
}

uint8_t PortBus::Read(uint16_t port) {
  int index = owner_of_port_[port];
  if (index < 0 || !devices_[index].handlers.read) return 0xFF;
  return devices_[index].handlers.read(port);
}

void PortBus::Write(uint16_t port, uint8_t value) {
  int index = owner_of_port_[port];
  if (index < 0 || !devices_[index].handlers.write) return;
  devices_[index].handlers.write(port, value);
}

bool PortBus::IsClaimed(uint16_t port) const { return owner_of_port_[port] >= 0; }
