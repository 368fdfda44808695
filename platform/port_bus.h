// The port bus: devices register handlers for their own ports and get a
// handle that unregisters them when it goes away.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

/// Byte handlers of one port range; word access is split into two bytes.
struct PortHandlers {
  std::function<uint8_t(uint16_t port)> read;          // null: reads 0xFF
  std::function<void(uint16_t port, uint8_t value)> write;  // null: ignored
};

class PortBus;

/// Owns a registration; destroying or resetting it frees the ports again.
class PortHandle {
 public:
  PortHandle() = default;
  PortHandle(PortBus* bus, uint16_t first, uint16_t count) : bus_(bus), first_(first), count_(count) {}
  PortHandle(const PortHandle&) = delete;
  PortHandle& operator=(const PortHandle&) = delete;
  PortHandle(PortHandle&& other) noexcept;
  PortHandle& operator=(PortHandle&& other) noexcept;
  ~PortHandle() { Reset(); }
  /// Unregisters the ports now.
  void Reset();

 private:
  PortBus* bus_ = nullptr;
  uint16_t first_ = 0;
  uint16_t count_ = 0;
};

/// 64K byte ports, each owned by at most one device.
class PortBus {
 public:
  PortBus();
  /// Claims ports first .. first + count - 1; throws std::logic_error when one
  /// of them is taken already.
  [[nodiscard]] PortHandle Register(uint16_t first, uint16_t count, PortHandlers handlers);
  uint8_t Read(uint16_t port);
  void Write(uint16_t port, uint8_t value);
  /// True when a device owns the port.
  bool IsClaimed(uint16_t port) const;

 private:
  friend class PortHandle;
  void Unregister(uint16_t first, uint16_t count);

  struct Device {
    PortHandlers handlers;
    uint32_t claimed_ports = 0;  // 0: the slot is free
  };
  std::vector<int> owner_of_port_;  // index into devices_, -1 when free
  std::vector<Device> devices_;
};
