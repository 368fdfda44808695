// Little-endian numbers and checked reads on an object stream (an open FILE).
// Loaders never trust what a stream says: a count that cannot fit into the
// bytes left, or a value that makes no sense, throws the file error.
#pragma once

#include <cstdint>

#include "engine/core/file.h"

/// DOS "invalid data": a stream whose bytes contradict each other.
constexpr int16_t dos_invalid_data = 13;

/// Reads an unsigned 16-bit little-endian number; a short read throws.
uint16_t ReadU16(engine::FILE& stream);
/// Reads an unsigned 32-bit little-endian number; a short read throws.
uint32_t ReadU32(engine::FILE& stream);
/// Writes an unsigned 16-bit number little-endian.
void WriteU16(engine::FILE& stream, uint16_t value);
/// Writes an unsigned 32-bit number little-endian.
void WriteU32(engine::FILE& stream, uint32_t value);

/// Bytes between the stream's position and its end.
uint32_t RemainingBytes(engine::FILE& stream);

/// Fails as a short read does (console line, FILE_ERROR 38) when the stream
/// ends before `count` items of at least `min_item_bytes` bytes each could
/// be read, so nothing is allocated for a count the file cannot hold.
void RequireRemaining(engine::FILE& stream, uint64_t count, uint32_t min_item_bytes);

/// Throws the file error "invalid data" (code 13) with the stream's name;
/// like the other object-stream errors it prints no console line.
[[noreturn]] void ThrowBadData(engine::FILE& stream);
