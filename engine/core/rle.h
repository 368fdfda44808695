// The escape-byte run-length codec of the landscape layers in world and save
// files. A packed stream is its escape byte E, then items: any byte other
// than E stands for itself; E, 0 is one byte E; E, n, v (n 4 to 255) is n
// bytes of v.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>

#include "engine/core/base_error.h"

/// A packed stream that is cut short or would overflow its destination.
class RLE_ERROR : public BASE_ERROR {
public:
    explicit RLE_ERROR(std::string text) : text_(std::move(text)) {}
    const char* what() const override { return text_.c_str(); }

private:
    std::string text_;
};

/// The largest packed size of `length` bytes: length + length / 256 + 1.
constexpr size_t RleWorstCase(size_t length) { return length + length / 256 + 1; }

/// Packs `length` bytes of `source` into `destination`, which holds
/// `destination_size` bytes (at least RleWorstCase(length), else RLE_ERROR
/// before anything is written); returns the packed size.
size_t RleEncode(const uint8_t* source, size_t length, uint8_t* destination, size_t destination_size);

/// Unpacks `packed_length` bytes of packed stream into `destination` and
/// returns the number of bytes written. Never writes past
/// `destination_size`: a stream that would, or whose last item is cut short,
/// throws RLE_ERROR.
size_t RleDecode(const uint8_t* packed, size_t packed_length, uint8_t* destination, size_t destination_size);

/// The number of leading bytes equal to the first one, at most 255 (the
/// length itself when below 2).
size_t RleRunLength(const uint8_t* data, size_t length);

/// The byte value that occurs least often; among equal counts the lowest.
uint8_t RleLeastFrequentByte(const uint8_t* data, size_t length);
