// Pack and unpack wrappers of the run-length codec for the landscape layers.
#pragma once

#include <cstddef>
#include <cstdint>

#include "engine/core/rle.h"

/** Packs `length` bytes into `destination`, which must hold
 *  RleWorstCase(length) bytes (RLE_ERROR otherwise, before anything is
 *  written); returns the packed length, which the caller keeps only when it
 *  is shorter than the source. A packed form longer than the source is
 *  reported to WORLD_UI.discard_message. */
size_t PackBuffer(const uint8_t* source, size_t length, uint8_t* destination, size_t destination_size);

/** Unpacks a packed stream into `destination`; returns the bytes written.
 *  A stream that would overflow `destination_size` or is cut short throws
 *  RLE_ERROR. */
size_t UnpackBuffer(const uint8_t* source, size_t packed_length, uint8_t* destination, size_t destination_size);
