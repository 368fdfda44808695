// Pieces of the sprite and surface streams: 16-bit rectangles and the
// MEMORY object that carries pixels or coded lines.
#pragma once

#include <cstdint>

#include "engine/core/file.h"
#include "engine/core/memory.h"
#include "engine/core/rect.h"

/// Reads a RECT as four signed 16-bit little-endian numbers (x, y, w, h).
RECT ReadRect(engine::FILE& stream);

/// Writes a RECT as four signed 16-bit little-endian numbers.
void WriteRect(engine::FILE& stream, const RECT& rect);

/// Reads a stored object that must be a MEMORY block; null for class id 0.
/// Any other class throws STORABLE_ERROR before its data is read.
MEMORY* LoadMemoryObject(engine::FILE& stream);

/// The 16-bit little-endian number at `bytes`.
inline uint16_t PeekU16(const uint8_t* bytes)
{
    return static_cast<uint16_t>(bytes[0] | (bytes[1] << 8));
}

/// Stores a 16-bit number little-endian at `bytes`.
inline void PokeU16(uint8_t* bytes, uint16_t value)
{
    bytes[0] = static_cast<uint8_t>(value);
    bytes[1] = static_cast<uint8_t>(value >> 8);
}
