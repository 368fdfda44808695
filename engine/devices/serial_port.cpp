// The UARTs of COM1 and COM2 as the mice use them: device choice, register
// access and the two interrupt handlers.
#include "engine/devices/serial_port.h"

#include <cstdio>

#include "engine/core/byte_ops.h"
#include "engine/core/low_level.h"
#include "engine/core/options.h"
#include "engine/devices/irq_hook.h"
#include "engine/devices/mouse_driver.h"
#include "platform/console.h"
#include "platform/interrupts.h"
#include "platform/pc.h"

namespace {

// The table holds one 16-bit I/O base per port, so COM2's entry is at 0x402.
constexpr uint32_t bios_com_table = 0x400;
constexpr int serial_port_count = 2;
// IRQs 0 to 7 arrive at vectors 8 to 15, so the vector is 8 plus the IRQ number.
constexpr uint8_t com1_vector = 0x0C;  // IRQ 4
constexpr uint8_t com2_vector = 0x0B;  // IRQ 3
constexpr uint8_t lcr_divisor_latch = 0x80;
constexpr uint8_t ier_received_data = 0x01;
constexpr uint8_t mcr_dtr_out1 = 0x05;
constexpr uint8_t mcr_all_outputs = 0x0F;
constexpr uint8_t mcr_out1 = 0x04;
constexpr uint8_t lsr_data_ready = 0x01;
constexpr uint8_t msr_cts_dsr = 0x30;

// The interrupt handlers find their port here.
SERIAL_PORT* port_registry[serial_port_count] = {nullptr, nullptr};

// Keeps indexes into port_registry and the BIOS table in range; serial_port_driver (100) is
// rejected here.
bool IsComPort(uint8_t port)
{
    return port < serial_port_count;
}

// Runs at interrupt time and passes one received byte to the registered SERIAL_PORT.
void ServeComInterrupt(uint8_t port)
{
    DisableInterrupts();
    const uint16_t base = SerialBasePort(port);
    if (base != 0) {
        // The byte is read even when no port is registered, because reading the receive buffer is
        // what ends the UART's received-data interrupt.
        const uint8_t byte = PortInByte(base + uart_receive_buffer);
        if (port_registry[port] != nullptr) {
            port_registry[port]->OnByte(byte);
        }
        const uint16_t line_status = static_cast<uint16_t>(base + uart_line_status);
        PortOutByte(line_status, static_cast<uint8_t>(PortInByte(line_status) & ~lsr_data_ready));
    }
    // Sent on every path, even without a UART; otherwise the interrupt controller would hold back
    // this IRQ and those of lower priority.
    SendEndOfInterrupt();
    EnableInterrupts();
}

// Interrupt handlers take no argument, so each vector needs its own function to supply the port
// number.
void Com1Interrupt()
{
    ServeComInterrupt(serial_port_com1);
}

void Com2Interrupt()
{
    ServeComInterrupt(serial_port_com2);
}

}  // namespace

uint16_t SerialBasePort(uint8_t port)
{
    if (!IsComPort(port)) {
        return 0;
    }
    // The entry is stored low byte first: 0xF8, 0x03 gives 0x03F8.
    const auto* entry = static_cast<const uint8_t*>(LinearToHost(bios_com_table + 2u * port));
    return static_cast<uint16_t>(entry[0] | (entry[1] << 8));
}

uint8_t SerialReadPort(uint16_t port)
{
    return PortInByte(port);
}

// For a primary port, `port` survives only if serial set-up is chosen; for a secondary one it is
// always replaced. Set-up already enables interrupts here, and a byte that arrives before a
// derived constructor has run reaches the empty OnByte of this class.
SERIAL_PORT::SERIAL_PORT(uint8_t port, uint8_t divisor, uint8_t line_control, bool primary)
    : primary_(primary ? 1 : 0), port_(port), divisor_(divisor), line_control_(line_control)
{
    if (primary) {
        ChoosePrimaryDevice();
    } else {
        ChooseSecondaryPort();
        SetUpSerial();
    }
}

SERIAL_PORT::~SERIAL_PORT()
{
    if (hook_ != nullptr) {
        // Disable works through the hook, so it has to come before the hook is deleted.
        Disable();
        DeleteAndClear(hook_);
    }
    // The entry is cleared only if it is this object's own, since another SERIAL_PORT may have
    // registered on the same port.
    if (IsComPort(port_) && port_registry[port_] == this) {
        port_registry[port_] = nullptr;
    }
}

// The first match wins: the serial options, a driver of type 4, the port the driver reports, a
// driver without a known port, and last the UART. Both serial paths use the port given to the
// constructor.
void SERIAL_PORT::ChoosePrimaryDevice()
{
    if (HasOption("USE_SERIAL") || HasOption("M1COM1")) {
        SetUpSerial();
        return;
    }
    if (MouseDriverType() == 4) {
        ConsoleWrite("Mouse initialisation: Use mouse driver (PS2).\n");
        port_ = serial_port_driver;
        return;
    }
    switch (MouseDriverPort()) {
    case serial_port_com1:
        ConsoleWrite("Mouse initialisation: Use mouse driver (COM1).\n");
        port_ = serial_port_com1;
        return;
    case serial_port_com2:
        ConsoleWrite("Mouse initialisation: Use mouse driver (COM2).\n");
        port_ = serial_port_com2;
        return;
    case serial_port_driver:
        ConsoleWrite("Mouse initialisation: Use mouse driver (PS2).\n");
        port_ = serial_port_driver;
        return;
    default:
        break;
    }
    if (MouseDriverPresent()) {
        ConsoleWrite("Mouse initialisation: Use mouse driver (Unknown mouse type).\n");
        port_ = serial_port_driver;
        return;
    }
    ConsoleWrite("Mouse initialisation: No mouse driver (Use serial port).\n");
    SetUpSerial();
}

void SERIAL_PORT::ChooseSecondaryPort()
{
    port_ = MouseDriverOnCom2() ? serial_port_com1 : serial_port_com2;
    // A PS/2 first mouse occupies neither COM port, so this overrides the choice above: COM1
    // unless an option asks for COM2.
    if (MouseDriverPort() == serial_port_driver) {
        const bool use_com2 = HasOption("USE_COM2_FOR_SECONDARY_MOUSE") || HasOption("M2COM2");
        port_ = use_com2 ? serial_port_com2 : serial_port_com1;
        ConsolePrintf("TRY COM%d FOR SECONDARY MOUSE, BECAUSE OF PRIMARY PS/2 MOUSE!\n", port_ + 1);
    }
    // A serial first mouse keeps its port; two handlers on one UART would
    // leave the first mouse without input.
    if (port_registry[port_] != nullptr) {
        // The registry shows only ports already set up, so the first mouse has to be constructed
        // before the second. With "M1COM1" and a PS/2 driver, COM1 is chosen above, found taken
        // and changed to COM2.
        port_ = port_ == serial_port_com1 ? serial_port_com2 : serial_port_com1;
    }
}

// Leaves serial_in_use_ at 0 and hook_ null when the port is not a COM port or the BIOS lists no
// base for it; Enable and Disable then do nothing.
void SERIAL_PORT::SetUpSerial()
{
    if (!IsComPort(port_)) {
        return;
    }
    if (SerialBasePort(port_) == 0) {
        port_registry[port_] = nullptr;
        return;
    }
    serial_in_use_ = 1;
    hook_ = new IRQ_HOOK();
    if (port_ == serial_port_com1) {
        hook_->Install(com1_vector, &Com1Interrupt, false);
    } else {
        hook_->Install(com2_vector, &Com2Interrupt, false);
    }
    // Registered before Enable, so that the first interrupt already finds its port.
    port_registry[port_] = this;
    SetBaud(divisor_);
    SetLineControl(line_control_);
    SetBits(uart_modem_control, mcr_dtr_out1);
    // Keeps the UART from raising interrupts until Enable, while the modem control lines are still
    // changing.
    WriteReg(uart_interrupt_enable, 0);
    WriteReg(uart_modem_control, mcr_all_outputs);
    ClearBits(uart_line_status, lsr_data_ready);
    Enable();
}

void SERIAL_PORT::Dump(char* text, size_t size_bytes)
{
    char bits[8][9];
    // These reads act on the hardware: reading register 0 takes a waiting byte out of the receive
    // buffer, so OnByte will not see it.
    for (uint8_t reg = 0; reg < 8; ++reg) {
        BinaryText(bits[reg], ReadReg(reg), 8);
    }
    std::snprintf(text, size_bytes,
                  "InUse:%d\nRBR: %s\nIER: %s\nIIR: %s\nLCR: %s\nMCR: %s\nLSR: %s\nMSR: %s\nSCR: %s\n",
                  serial_in_use_, bits[0], bits[1], bits[2], bits[3], bits[4], bits[5], bits[6], bits[7]);
}

uint16_t SERIAL_PORT::RegisterAddress(uint8_t reg) const
{
    // Looked up afresh on each access; with base 0x3F8, register 5 is at 0x3FD.
    const uint16_t base = SerialBasePort(port_);
    return base != 0 ? static_cast<uint16_t>(base + reg) : 0;
}

uint8_t SERIAL_PORT::ReadReg(uint8_t reg) const
{
    const uint16_t address = RegisterAddress(reg);
    return address != 0 ? PortInByte(address) : 0;
}

void SERIAL_PORT::WriteReg(uint8_t reg, uint8_t value)
{
    const uint16_t address = RegisterAddress(reg);
    if (address != 0) {
        PortOutByte(address, value);
    }
}

// Reads, changes and writes back, so the register's other bits keep the values just read.
void SERIAL_PORT::SetBits(uint8_t reg, uint8_t bits)
{
    WriteReg(reg, static_cast<uint8_t>(ReadReg(reg) | bits));
}

void SERIAL_PORT::ClearBits(uint8_t reg, uint8_t bits)
{
    WriteReg(reg, static_cast<uint8_t>(ReadReg(reg) & ~bits));
}

void SERIAL_PORT::ToggleBits(uint8_t reg, uint8_t bits)
{
    WriteReg(reg, static_cast<uint8_t>(ReadReg(reg) ^ bits));
}

bool SERIAL_PORT::TestBits(uint8_t reg, uint8_t mask) const
{
    // One set bit of the mask is enough; it does not require them all.
    return (ReadReg(reg) & mask) != 0;
}

// While the latch is open, offsets 0 and 1 are the two divisor bytes, so it must be closed again
// before data or interrupt settings are accessed. The high byte is always 0, which limits divisors
// to 255; 96 gives 115200 / 96 = 1200 baud.
void SERIAL_PORT::SetBaud(uint8_t divisor)
{
    SetBits(uart_line_control, lcr_divisor_latch);
    WriteReg(uart_receive_buffer, divisor);
    WriteReg(uart_interrupt_enable, 0);
    ClearBits(uart_line_control, lcr_divisor_latch);
}

void SERIAL_PORT::SetLineControl(uint8_t value)
{
    line_control_ = value;
    // Replaces the whole register, which also closes the divisor latch unless `value` has bit 7
    // set.
    WriteReg(uart_line_control, value);
}

void SERIAL_PORT::Enable()
{
    if (serial_in_use_ == 0 || hook_ == nullptr) {
        return;
    }
    // The handler is in place before the UART may raise its first interrupt.
    hook_->Enable();
    WriteReg(uart_interrupt_enable, ier_received_data);
    ClearBits(uart_modem_control, mcr_out1);
    SetBits(uart_modem_status, msr_cts_dsr);
}

void SERIAL_PORT::Disable()
{
    if (serial_in_use_ == 0 || hook_ == nullptr) {
        return;
    }
    // Only removed, not deleted: hook_ stays valid, so Enable can put the same hook back.
    hook_->Remove();
    SetBits(uart_modem_control, mcr_out1);
    WriteReg(uart_interrupt_enable, 0);
}
