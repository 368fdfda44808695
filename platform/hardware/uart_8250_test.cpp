// The UARTs: present only when a device is plugged in, programmed as the
// mouse code programs them, each received byte one interrupt, and the
// registers that the code reads back.
#include "platform/hardware/uart_8250.h"

#include <memory>
#include <vector>

#include "platform/interrupts.h"
#include "platform/ports.h"
#include "platform/serial/queued_serial_source.h"
#include "platform/test_machine.h"

namespace {

constexpr uint16_t kCom2 = 0x2F8;
constexpr uint8_t kCom2Vector = 0x0B;

std::vector<uint8_t> g_received;

// The engine's COM handler: read the receiver buffer, clear data ready in
// the line status, acknowledge.
void Com2Handler() {
  g_received.push_back(inp(kCom2));
  outp(kCom2 + 5, inp(kCom2 + 5) & ~1);
  outp(0x20, 0x20);
}

class UartTest : public TestMachine {
 protected:
  void SetUp() override {
    TestMachine::SetUp();
    g_received.clear();
    auto device = std::make_unique<QueuedSerialSource>();
    device_ = device.get();
    Machine().PlugSerialDevice(1, std::move(device));
  }

  // The set-up of the mouse code: 1200 baud, 7 data bits, all modem
  // outputs, then received-data interrupts with OUT1 off.
  void ProgramLikeTheMouseCode() {
    outp(kCom2 + 3, inp(kCom2 + 3) | 0x80);
    outp(kCom2, 96);
    outp(kCom2 + 1, 0);
    outp(kCom2 + 3, inp(kCom2 + 3) & 0x7F);
    outp(kCom2 + 3, 0x02);
    outp(kCom2 + 4, inp(kCom2 + 4) | 5);
    outp(kCom2 + 1, 0);
    outp(kCom2 + 4, 0x0F);
    outp(kCom2 + 1, 1);
    outp(kCom2 + 4, inp(kCom2 + 4) & ~4);
    outp(0x21, inp(0x21) & ~0x08);
  }

  void Send(std::vector<uint8_t> bytes) { device_->Push(bytes.data(), bytes.size()); }

  QueuedSerialSource* device_ = nullptr;
};

TEST(UartPresenceTest, OnlyAPluggedPortHasAUartAndATableEntry) {
  PlatformStart(PlatformSettings{});
  PC& pc = Machine();
  EXPECT_EQ(pc.ReadWord(kBiosComPortTable), 0);
  EXPECT_EQ(pc.ReadWord(kBiosComPortTable + 2), 0);
  EXPECT_EQ(inp(0x3F8 + 5), 0xFF);
  EXPECT_EQ((pc.ReadWord(kBiosEquipmentWord) >> 9) & 7, 0);
  pc.PlugSerialDevice(1, std::make_unique<QueuedSerialSource>());
  EXPECT_EQ(pc.ReadWord(kBiosComPortTable), 0);
  EXPECT_EQ(pc.ReadWord(kBiosComPortTable + 2), 0x2F8);
  EXPECT_EQ((pc.ReadWord(kBiosEquipmentWord) >> 9) & 7, 1);
  EXPECT_EQ(inp(0x2F8 + 5) & 0x60, 0x60) << "transmitter empty";
  pc.UnplugSerialDevice(1);
  EXPECT_EQ(pc.ReadWord(kBiosComPortTable + 2), 0);
  EXPECT_EQ(inp(0x2F8 + 5), 0xFF);
  PlatformStop();
}

TEST_F(UartTest, EachReceivedByteRaisesTheInterrupt) {
  SetProtectedModeVector(kCom2Vector, Com2Handler);
  ProgramLikeTheMouseCode();
  EXPECT_EQ(Machine().uart(1)->divisor(), 96);
  EXPECT_EQ(Machine().uart(1)->line_control(), 0x02);
  EXPECT_EQ(Machine().uart(1)->modem_control(), 0x0B);
  EXPECT_EQ(device_->modem_control(), 0x0B) << "the device sees DTR, RTS and OUT2";
  Send({0x40, 0x01, 0x3F, 0x60, 0x00, 0x00});
  PlatformPoll();
  EXPECT_EQ(g_received, (std::vector<uint8_t>{0x40, 0x01, 0x3F, 0x60, 0x00, 0x00}));
  EXPECT_EQ(inp(kCom2 + 5) & 1, 0);
  EXPECT_EQ(inp(kCom2 + 2), 0x01) << "no interrupt pending";
}

TEST_F(UartTest, WithoutOut2OrReceiveInterruptTheByteWaitsForPolling) {
  SetProtectedModeVector(kCom2Vector, Com2Handler);
  ProgramLikeTheMouseCode();
  outp(kCom2 + 4, inp(kCom2 + 4) | 4);  // disable: OUT1 back on, interrupts off
  outp(kCom2 + 1, 0);
  Send({'M', 0x40});
  PlatformPoll();
  EXPECT_TRUE(g_received.empty());
  EXPECT_EQ(inp(kCom2 + 5) & 1, 1) << "data ready";
  EXPECT_EQ(inp(kCom2 + 2), 0x01) << "but no interrupt while disabled";
  EXPECT_EQ(inp(kCom2), 'M');
  PlatformPoll();
  EXPECT_EQ(inp(kCom2), 0x40);
  EXPECT_EQ(inp(kCom2 + 5) & 1, 0);

  outp(kCom2 + 1, 1);     // receive interrupt on, but OUT2 off
  outp(kCom2 + 4, 0x03);
  Send({0x41});
  PlatformPoll();
  EXPECT_TRUE(g_received.empty());
  EXPECT_EQ(inp(kCom2 + 2), 0x04) << "the UART reports its interrupt";
  outp(kCom2 + 4, 0x0B);  // OUT2 lets it through to the controller
  EXPECT_EQ(g_received, (std::vector<uint8_t>{0x41}));
}

TEST_F(UartTest, RegistersReadBack) {
  outp(kCom2 + 3, 0x83);
  outp(kCom2, 0x34);
  outp(kCom2 + 1, 0x12);
  EXPECT_EQ(inp(kCom2), 0x34);
  EXPECT_EQ(inp(kCom2 + 1), 0x12);
  outp(kCom2 + 3, 0x03);
  EXPECT_EQ(Machine().uart(1)->divisor(), 0x1234);
  outp(kCom2 + 1, 0x01);
  EXPECT_EQ(inp(kCom2 + 1), 0x01);
  outp(kCom2 + 7, 0x5A);
  EXPECT_EQ(inp(kCom2 + 7), 0x5A);
  EXPECT_EQ(inp(kCom2 + 6) & 0x30, 0x30) << "CTS and DSR of the device";
}

}  // namespace
