// The leaf routines behind every bulk byte operation of the engine (fills,
// overlapping moves, rectangle copies, remaps through a 256-byte table) and
// behind every access to an I/O port, which goes to the platform's port bus.
#pragma once

#include <cstddef>
#include <cstdint>

/// Stores `value` into `count` bytes from `destination` on.
void FillBytes(void* destination, size_t count, uint8_t value);

/// For each of `rows` rows stores `colour` into `width` bytes; rows are
/// `pitch` bytes apart. Rows or width of 0 (or below) do nothing.
void FillRect8(uint8_t colour, int32_t rows, int32_t pitch, int32_t width, void* destination);

/// Copies `count` bytes; overlapping ranges are copied correctly.
void MoveBytes(size_t count, const void* source, void* destination);

/// Copies a rectangle of `width` x `rows` bytes between two buffers with
/// their own pitches. Rows or width of 0 (or below) do nothing.
void CopyRect8(int32_t source_pitch, int32_t destination_pitch, int32_t width, int32_t rows,
               const void* source, void* destination);

/// Replaces each of `count` bytes b of the buffer by table[b].
void RemapBytes(void* buffer, const uint8_t* table, size_t count);

/// RemapBytes on `rows` rows of `width` bytes, the rows width + skip bytes
/// apart (a rectangle of a surface with its pitch).
void RemapRows(void* data, const uint8_t* table, int32_t width, int32_t rows, int32_t skip);

/// One byte read from an I/O port.
uint8_t PortInByte(uint16_t port);
/// One byte written to an I/O port.
void PortOutByte(uint16_t port, uint8_t value);
/// One 16-bit value read from an I/O port.
uint16_t PortInWord(uint16_t port);
/// One 16-bit value written to an I/O port.
void PortOutWord(uint16_t port, uint16_t value);
