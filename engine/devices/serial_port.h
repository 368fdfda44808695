// SERIAL_PORT: the device behind a mouse. For a serial mouse it drives an
// 8250 UART on COM1 (IRQ 4) or COM2 (IRQ 3) with the engine's own interrupt
// handler, which hands every received byte to OnByte; for the driver's mouse
// it only records where the driver found it.
#pragma once

#include <cstddef>
#include <cstdint>

class IRQ_HOOK;

/// Port numbers of a SERIAL_PORT.
enum SERIAL_PORT_ID : uint8_t {
    serial_port_com1 = 0,
    serial_port_com2 = 1,
    /// The mouse driver's mouse (PS/2 or of another kind): no UART.
    serial_port_driver = 100,
};

/// Registers of the UART, by offset from its base port.
enum UART_REGISTER : uint8_t {
    uart_receive_buffer = 0,  // divisor low byte while LCR bit 7 is set
    uart_interrupt_enable = 1,  // divisor high byte while LCR bit 7 is set
    uart_interrupt_id = 2,
    uart_line_control = 3,
    uart_modem_control = 4,
    uart_line_status = 5,
    uart_modem_status = 6,
    uart_scratch = 7,
};

/// Baud-rate divisor of 1200 baud, the serial mice's rate.
inline constexpr uint8_t serial_divisor_1200_baud = 96;
/// Line control 7 data bits, 1 stop bit, no parity, and 8 data bits.
inline constexpr uint8_t serial_7_data_bits = 2;
inline constexpr uint8_t serial_8_data_bits = 3;

class SERIAL_PORT {
public:
    /// Chooses the device (see the mouse set-up: mouse 1 prefers the driver,
    /// mouse 2 takes the COM port the driver's mouse leaves free) and sets up
    /// the UART when the choice is serial and the BIOS lists the port.
    SERIAL_PORT(uint8_t port, uint8_t divisor, uint8_t line_control, bool primary);
    /// Disables the port and deletes its hook.
    virtual ~SERIAL_PORT();
    SERIAL_PORT(const SERIAL_PORT&) = delete;
    SERIAL_PORT& operator=(const SERIAL_PORT&) = delete;

    /// Writes the in-use flag and the eight UART registers as binary digits
    /// into `text` (at most `size_bytes` with the terminating zero).
    virtual void Dump(char* text, size_t size_bytes);
    /// One byte received by the UART (called at interrupt time).
    virtual void OnByte(uint8_t) {}

    /// The I/O port of a UART register; 0 when the port has no UART.
    uint16_t RegisterAddress(uint8_t reg) const;
    /// Register access; a port without a UART reads 0 and is never written.
    uint8_t ReadReg(uint8_t reg) const;
    void WriteReg(uint8_t reg, uint8_t value);
    void SetBits(uint8_t reg, uint8_t bits);
    void ClearBits(uint8_t reg, uint8_t bits);
    void ToggleBits(uint8_t reg, uint8_t bits);
    bool TestBits(uint8_t reg, uint8_t mask) const;

    /// Programs the baud-rate divisor through the divisor latch.
    void SetBaud(uint8_t divisor);
    /// Writes the line control register.
    void SetLineControl(uint8_t value);
    /// When in use: hook enabled, received-data interrupt on.
    void Enable();
    /// When in use: hook removed, interrupts of the UART off.
    void Disable();

    bool SerialInUse() const { return serial_in_use_ != 0; }
    bool IsPrimary() const { return primary_ != 0; }
    uint8_t Port() const { return port_; }

protected:
    int16_t serial_in_use_ = 0;
    int16_t primary_ = 0;
    uint8_t port_ = 0;
    uint8_t divisor_ = 0;
    uint8_t line_control_ = 0;
    IRQ_HOOK* hook_ = nullptr;

private:
    void ChoosePrimaryDevice();
    void ChooseSecondaryPort();
    void SetUpSerial();
};

/// One byte read from an I/O port.
uint8_t SerialReadPort(uint16_t port);

/// The UART base port of COM1 (0) or COM2 (1) from the BIOS data area's
/// COM table; 0 when the BIOS lists none.
uint16_t SerialBasePort(uint8_t port);
