// The I/O port instructions of the PC: every access reaches the device model
// that registered the port, and every access is a poll point.
#pragma once

#include <cstdint>

/// Reads one byte from an I/O port (an unclaimed port reads 0xFF).
uint8_t inp(uint16_t port);
/// Reads a 16-bit word from an I/O port (low byte from port, high byte from
/// port + 1).
uint16_t inpw(uint16_t port);
/// Writes one byte to an I/O port (an unclaimed port ignores it).
void outp(uint16_t port, uint8_t value);
/// Writes a 16-bit word to an I/O port (low byte to port, high byte to
/// port + 1), as the VGA index/data pairs expect.
void outpw(uint16_t port, uint16_t value);
