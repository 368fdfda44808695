// Devices own their ports through handles that give them back.
#include "platform/port_bus.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

TEST(PortBusTest, RegisteredPortsReachTheirDeviceUntilTheHandleGoes) {
  PortBus bus;
  uint8_t stored = 0;
  uint16_t last_port = 0;
  {
    // The reader returns the low byte of the port it is given, so 0xC9 from port 0x3C9 shows that
    // handlers receive the full port number, not an offset into their range.
    PortHandle handle = bus.Register(0x3C8, 2, {[](uint16_t port) { return static_cast<uint8_t>(port & 0xFF); },
                                                [&](uint16_t port, uint8_t value) {
                                                  last_port = port;
                                                  stored = value;
                                                }});
    EXPECT_EQ(bus.Read(0x3C9), 0xC9);
    bus.Write(0x3C8, 7);
    EXPECT_EQ(stored, 7);
    EXPECT_EQ(last_port, 0x3C8);
    // One shared port is enough to refuse the claim.
    EXPECT_THROW((void)bus.Register(0x3C9, 1, {}), std::logic_error);
    // The ports now belong to the new handle, which frees them at the end of the block; the
    // emptied one frees nothing.
    PortHandle moved = std::move(handle);
    EXPECT_TRUE(bus.IsClaimed(0x3C9));
  }
  EXPECT_FALSE(bus.IsClaimed(0x3C8));
  EXPECT_EQ(bus.Read(0x3C9), 0xFF);
  bus.Write(0x3C8, 9);
  // Still 7, because the write to the freed port reached no handler.
  EXPECT_EQ(stored, 7);
  PortHandle again = bus.Register(0x3C8, 1, {});
  EXPECT_TRUE(bus.IsClaimed(0x3C8));
  EXPECT_EQ(bus.Read(0x3C8), 0xFF);  // a device without a reader
  EXPECT_THROW((void)bus.Register(0xFFFF, 2, {}), std::logic_error);
}

}  // namespace
