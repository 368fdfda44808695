/*
 * Checks the binary-digit text against a table of values and the byte and word port calls against
 * a made-up device on the port bus. The device records each write and answers each read from the
 * port number, so both order and addressing show in the results.
 */
#include "engine/core/low_level.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/byte_ops.h"
#include "engine/core/test_heap.h"
#include "platform/port_bus.h"

namespace {

TEST(BinaryText, WritesTheLowestBitsMostSignificantFirst)
{
    struct Case {
        uint32_t value;
        int digits;
        const char* text;
    };
    const Case cases[] = {
        {5, 4, "0101"}, {0xFF, 3, "111"}, {0x80000001u, 32, "10000000000000000000000000000001"}, {7, 0, ""},
    };
    for (const auto& c : cases) {
        char buffer[40];
        EXPECT_EQ(BinaryText(buffer, c.value, c.digits), buffer);
        EXPECT_STREQ(buffer, c.text) << c.value;
    }
}

// A word goes out as two bytes, low byte to the lower port: 0x1234 gives 0x34 at 0x2A0 and 0x12 at
// 0x2A1. Reads combine the same way, 0xA0 and 0xA1 making 0xA1A0.
TEST(PortAccess, ReachesTheDeviceOnThePortBus)
{
    UseTestHeap();
    // A scratch device on ports nothing else uses.
    constexpr uint16_t base = 0x2A0;
    std::vector<std::pair<uint16_t, uint8_t>> writes;
    PortHandlers handlers;
    handlers.read = [](uint16_t port) { return static_cast<uint8_t>(port & 0xFF); };
    handlers.write = [&writes](uint16_t port, uint8_t value) { writes.emplace_back(port, value); };
    PortHandle handle = Machine().ports().Register(base, 2, handlers);

    PortOutByte(base, 0x5A);
    PortOutWord(base, 0x1234);
    EXPECT_EQ(writes, (std::vector<std::pair<uint16_t, uint8_t>>{{base, 0x5A}, {base, 0x34}, {base + 1, 0x12}}));
    EXPECT_EQ(PortInByte(base + 1), 0xA1);
    EXPECT_EQ(PortInWord(base), 0xA1A0);
}

}  // namespace
