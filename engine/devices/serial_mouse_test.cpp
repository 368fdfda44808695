// Serial mice on the machine's UARTs: the port set-up, packets of both
// protocols arriving byte by byte through the UART's interrupt, the switch
// of protocol (and data bits) on bad packets, disabling, the probe, and a
// first mouse asked onto COM1.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/devices/device_test_machine.h"
#include "engine/devices/event_bits.h"
#include "engine/devices/mouse.h"
#include "engine/devices/mouse_driver.h"
#include "engine/devices/timer.h"
#include "platform/console.h"
#include "platform/hardware/uart_8250.h"
#include "platform/ports.h"
#include "platform/serial/queued_serial_source.h"

namespace {

// Builds a three-byte packet: 0x40 marks the first byte, which also carries the buttons and the
// top two bits of each motion, y in bits 3-2 and x in bits 1-0. The other two bytes hold the low
// six bits of x and y. MsPacket(-20, 11, true, false) has x 0xEC and y 0x0B and gives 0x63, 0x2C,
// 0x0B. Motions must fit a signed byte, -128 to 127.
std::vector<uint8_t> MsPacket(int dx, int dy, bool left, bool right)
{
    const auto x = static_cast<uint8_t>(dx);
    const auto y = static_cast<uint8_t>(dy);
    return {static_cast<uint8_t>(0x40 | (left ? 0x20 : 0) | (right ? 0x10 : 0) | ((y >> 4) & 0x0C) | (x >> 6)),
            static_cast<uint8_t>(x & 0x3F), static_cast<uint8_t>(y & 0x3F)};
}

// Builds a five-byte packet that carries two motions. The button bits are inverted, so a set bit
// means released. The dy arguments count downwards like the screen but the packet counts upwards,
// hence the minus signs: (5, 3, 4, 1, false, true) gives 0x86, 0x05, 0xFD, 0x04, 0xFF.
std::vector<uint8_t> SystemsPacket(int dx1, int dy1, int dx2, int dy2, bool left, bool right)
{
    return {static_cast<uint8_t>(0x80 | (left ? 0 : 0x04) | 0x02 | (right ? 0 : 0x01)), static_cast<uint8_t>(dx1),
            static_cast<uint8_t>(-dy1), static_cast<uint8_t>(dx2), static_cast<uint8_t>(-dy2)};
}

class SERIAL_MOUSE_TEST : public DEVICE_TEST {
protected:
    void SetUp() override
    {
        DEVICE_TEST::SetUp();
        // A skip in the base set-up returns only from that function, so it has to be checked here
        // before the machine is used.
        if (IsSkipped()) {
            return;
        }
        auto source = std::make_unique<QueuedSerialSource>();
        // The machine takes ownership of the source below, so the raw pointer is fetched before
        // the move; it may be used only until TearDown unplugs the device.
        com1 = source.get();
        // The device is plugged in before MiceStart because a SERIAL_PORT looks for its UART only
        // once, while it is constructed.
        Machine().PlugSerialDevice(MousePort(), std::move(source));
        ConsoleClearRawOutput();
        TimerStart();
        MiceStart();
        RECT range;
        range.Set(0, 0, 640, 480);
        SetRange1(range);
        SetRange2(range);
    }
    void TearDown() override
    {
        MiceStop();
        TimerStop();
        Machine().UnplugSerialDevice(MousePort());
    }

    /// The serial port the test's mouse is plugged into: 0 COM1, 1 COM2.
    virtual int MousePort() const { return 0; }

    // Queues the bytes and polls once, so that an enabled port has taken them by interrupt before
    // the caller reads the mouse.
    void Send(const std::vector<uint8_t>& bytes)
    {
        com1->Push(bytes.data(), bytes.size());
        PlatformPoll();
    }

    // Returns the event bits of the mouse's state. Tests also call it without pointers to drop
    // pending events, so that the next read reports only what came after.
    uint16_t Read(MOUSE& mouse, int16_t* dx = nullptr, RECT* position = nullptr)
    {
        uint8_t index = 0;
        uint8_t left = 0;
        uint8_t right = 0;
        int16_t x_motion = 0;
        int16_t y_motion = 0;
        RECT where;
        const uint16_t bits = mouse.ReadState(&index, &left, &right, &x_motion, &y_motion, &where);
        if (dx != nullptr) {
            *dx = x_motion;
        }
        if (position != nullptr) {
            *position = where;
        }
        return bits;
    }

    // The test's serial mouse (on COM1 unless MousePort says otherwise).
    QueuedSerialSource* com1 = nullptr;
};

TEST_F(SERIAL_MOUSE_TEST, SecondMouseProgramsItsUart)
{
    MOUSE* mouse = SystemMouse(1);
    ASSERT_TRUE(mouse->SerialInUse());
    EXPECT_EQ(mouse->Port(), serial_port_com1);
    const Uart8250* uart = Machine().uart(0);
    EXPECT_EQ(uart->divisor(), 96) << "1200 baud";
    // Bit 7 being clear also shows that the divisor latch was closed again.
    EXPECT_EQ(uart->line_control(), 0x02) << "7 data bits";
    EXPECT_EQ(uart->interrupt_enable(), 0x01);
    // OUT1 (0x04) is left out of the mask: set-up writes 0x0F, then Enable clears OUT1.
    EXPECT_EQ(uart->modem_control() & 0x0B, 0x0B) << "DTR, RTS and OUT2 on";
    EXPECT_EQ(inp(0x21) & 0x10, 0) << "IRQ 4 unmasked";
}

TEST_F(SERIAL_MOUSE_TEST, MsPacketsArriveThroughTheInterrupt)
{
    MOUSE* mouse = SystemMouse(1);
    mouse->Update(false, false, 320, 240);
    Read(*mouse);
    Send(MsPacket(-20, 11, true, false));
    int16_t dx = 0;
    RECT position;
    EXPECT_EQ(Read(*mouse, &dx, &position), event_from_mouse_2 | event_pointer_moved | event_left_pressed);
    EXPECT_EQ(dx, -20);
    // 320 - 20 = 300 and 240 + 11 = 251, so a positive dy moves the pointer down.
    EXPECT_EQ(position.x, 300);
    EXPECT_EQ(position.y, 251);
    EXPECT_FALSE(SystemMouse(0)->HasNews());
}

TEST_F(SERIAL_MOUSE_TEST, FiveBytePacketsSwitchTheProtocolAndTheDataBits)
{
    MOUSE* mouse = SystemMouse(1);
    mouse->Update(false, false, 320, 240);
    Read(*mouse);
    // A five-byte mouse on a port set for three-byte packets: the fourth bad
    // packet switches to eight data bits.
    for (int packet = 0; packet < 4 && mouse->Protocol() == mouse_protocol_ms; ++packet) {
        // The first three bytes alone equal MsPacket(0, 0, false, false); the two trailing ones
        // lack the 0x40 mark of a packet's start.
        Send({0x40, 0x00, 0x00, 0x02, 0x02});
    }
    ASSERT_EQ(mouse->Protocol(), mouse_protocol_systems);
    EXPECT_EQ(Machine().uart(0)->line_control(), 0x03);
    // Drops whatever the bad packets left behind, so that the checks below see the five-byte
    // packet alone.
    Read(*mouse);
    Send(SystemsPacket(5, 3, 4, 1, false, true));
    int16_t dx = 0;
    RECT position;
    const uint16_t bits = Read(*mouse, &dx, &position);
    EXPECT_EQ(bits & (event_pointer_moved | event_right_pressed), event_pointer_moved | event_right_pressed);
    // Both motions of the packet add up: 5 + 4 = 9 across and 240 + 3 + 1 = 244 down.
    EXPECT_EQ(dx, 9);
    EXPECT_EQ(position.y, 244);
}

TEST_F(SERIAL_MOUSE_TEST, DisabledPortKeepsItsBytesUntilEnabled)
{
    MOUSE* mouse = SystemMouse(1);
    Read(*mouse);
    mouse->Disable();
    EXPECT_NE(inp(0x21) & 0x10, 0) << "IRQ 4 masked again";
    // IRQ 4 is masked here, so the poll inside Send hands nothing to the mouse.
    Send(MsPacket(7, 0, false, false));
    EXPECT_FALSE(mouse->HasNews());
    mouse->Enable();
    PlatformPoll();
    int16_t dx = 0;
    Read(*mouse, &dx);
    EXPECT_EQ(dx, 7);
}

TEST_F(SERIAL_MOUSE_TEST, ProbeFindsAnIdentifyingMouseAndGivesUpOtherwise)
{
    MOUSE* mouse = SystemMouse(1);
    const uint32_t start = TickCount();
    // No byte is queued, so the probe runs out its 60 ticks, one second at 60 Hz, and fails.
    EXPECT_FALSE(mouse->Probe());
    EXPECT_GE(TickCount() - start, 60u) << "it waited its 60 ticks, through poll points";
    EXPECT_NE(com1->modem_control() & 0x02, 0) << "RTS raised";
    // The identifying byte is queued ahead of the second probe; the length 1 leaves out the
    // string's terminating zero.
    com1->Push(reinterpret_cast<const uint8_t*>("M"), 1);
    EXPECT_TRUE(mouse->Probe());
    EXPECT_EQ(Machine().uart(0)->interrupt_enable(), 0x01) << "enabled again";
}

TEST_F(SERIAL_MOUSE_TEST, DumpShowsTheUartRegisters)
{
    char text[512];
    SystemMouse(1)->Dump(text, sizeof text);
    EXPECT_STREQ(text,
                 "InUse:1\nRBR: 00000000\nIER: 00000001\nIIR: 00000001\nLCR: 00000010\nMCR: 00001011\n"
                 "LSR: 01100000\nMSR: 10110000\nSCR: 00000000\n");
}

class FIRST_MOUSE_ON_COM1_TEST : public SERIAL_MOUSE_TEST {
protected:
    std::vector<std::string> Arguments() const override { return {"M1COM1"}; }
};

TEST_F(FIRST_MOUSE_ON_COM1_TEST, TakesSerialBytesIgnoresTheDriverAndLeavesCom1ToIt)
{
    MOUSE* first = SystemMouse(0);
    MOUSE* second = SystemMouse(1);
    ASSERT_TRUE(first->SerialInUse());
    EXPECT_EQ(first->Port(), serial_port_com1);
    EXPECT_EQ(second->Port(), serial_port_com2) << "the second mouse leaves COM1 to the first";
    // The fixture plugs its only device into COM1, so the port left for the second mouse has no
    // UART.
    EXPECT_FALSE(second->SerialInUse());

    first->Update(false, false, 100, 100);
    Read(*first);
    MouseDriverHandler(1, 0, 0, 0);
    MouseDriverHandler(1, 1, 30, 30);
    EXPECT_FALSE(first->HasNews()) << "a serial first mouse takes no driver events";
    Send(MsPacket(4, 5, false, false));
    RECT position;
    EXPECT_EQ(Read(*first, nullptr, &position), event_from_mouse_1 | event_pointer_moved);
    // 100 + 4 and 100 + 5 count from the Update above, so the driver calls left no trace in the
    // position either.
    EXPECT_EQ(position.x, 104);
    EXPECT_EQ(position.y, 105);
}

// A second mouse on COM2: with a PS/2 first mouse the game takes COM2 for
// it only when asked with "M2COM2"; without that it looks on COM1 alone.
class SECOND_MOUSE_ON_COM2_TEST : public SERIAL_MOUSE_TEST {
protected:
    // The inherited com1 pointer keeps its name but feeds the UART of COM2 in this fixture.
    int MousePort() const override { return 1; }
    std::vector<std::string> Arguments() const override { return {"M2COM2"}; }
};

TEST_F(SECOND_MOUSE_ON_COM2_TEST, TakesItsPacketsThroughTheSecondPortsInterrupt)
{
    MOUSE* mouse = SystemMouse(1);
    ASSERT_TRUE(mouse->SerialInUse());
    EXPECT_EQ(mouse->Port(), serial_port_com2);
    EXPECT_EQ(Machine().uart(1)->divisor(), 96) << "1200 baud";
    EXPECT_EQ(inp(0x21) & 0x08, 0) << "IRQ 3 unmasked";
    mouse->Update(false, false, 320, 240);
    Read(*mouse);
    // The negative dy uses the high bits in the first byte: -9 is 0xF7, and the packet is 0x5C,
    // 0x07, 0x37.
    Send(MsPacket(7, -9, false, true));
    RECT position;
    EXPECT_EQ(Read(*mouse, nullptr, &position), event_from_mouse_2 | event_pointer_moved | event_right_pressed);
    EXPECT_EQ(position.x, 327);
    EXPECT_EQ(position.y, 231);
}

class SECOND_MOUSE_ON_COM2_UNASKED_TEST : public SERIAL_MOUSE_TEST {
protected:
    int MousePort() const override { return 1; }
};

TEST_F(SECOND_MOUSE_ON_COM2_UNASKED_TEST, IsNotLookedForWithoutTheOption)
{
    MOUSE* mouse = SystemMouse(1);
    // The port number is recorded even when set-up finds no UART, so only SerialInUse tells
    // whether bytes can arrive.
    EXPECT_EQ(mouse->Port(), serial_port_com1);
    EXPECT_FALSE(mouse->SerialInUse()) << "COM1 has no UART";
}

}  // namespace
