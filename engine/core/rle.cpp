// The escape-byte run-length codec. The escape byte is the least frequent
// value of the source, so escaping it costs at most one byte per 256.
#include "engine/core/rle.h"

#include <array>
#include <cstdio>

namespace {

// A packed run takes three bytes, so 4 is the shortest length that saves anything. RleDecode reads
// counts below it as an escaped escape byte, so a change here changes the packed format.
constexpr size_t min_run = 4;
// The count is stored in a single byte.
constexpr size_t max_run = 255;

}  // namespace

size_t RleRunLength(const uint8_t* data, size_t length)
{
    if (length < 2) {
        return length;
    }
    const size_t limit = length < max_run ? length : max_run;
    size_t n = 1;
    while (n < limit && data[n] == data[0]) {
        ++n;
    }
    return n;
}

// A value that does not occur counts 0 and beats those that do. When all 256 occur, the smallest
// count is at most length / 256, which is the allowance RleWorstCase makes for escaping.
uint8_t RleLeastFrequentByte(const uint8_t* data, size_t length)
{
    std::array<size_t, 256> counts{};
    for (size_t i = 0; i < length; ++i) {
        ++counts[data[i]];
    }
    size_t best = 0;
    for (size_t value = 1; value < counts.size(); ++value) {
        if (counts[value] < counts[best]) {
            best = value;
        }
    }
    return static_cast<uint8_t>(best);
}

size_t RleEncode(const uint8_t* source, size_t length, uint8_t* destination, size_t destination_size)
{
    // This one check covers the writes below: apart from the leading byte, only escaped bytes take
    // more room than they had in the source.
    if (destination_size < RleWorstCase(length)) {
        throw RLE_ERROR("RLE: destination too small for packing");
    }
    const uint8_t escape = RleLeastFrequentByte(source, length);
    destination[0] = escape;
    size_t out = 1;
    size_t in = 0;
    while (in < length) {
        const size_t n = RleRunLength(source + in, length - in);
        const uint8_t value = source[in];
        // This case comes before the run length is looked at, because an escape byte written as a
        // literal would be read by RleDecode as the start of an item.
        if (value == escape) {
            for (size_t i = 0; i < n; ++i) {
                destination[out++] = escape;
                destination[out++] = 0;
            }
        } else if (n < min_run) {
            for (size_t i = 0; i < n; ++i) {
                destination[out++] = value;
            }
        } else {
            destination[out++] = escape;
            destination[out++] = static_cast<uint8_t>(n);
            destination[out++] = value;
        }
        in += n;
    }
    return out;
}

size_t RleDecode(const uint8_t* packed, size_t packed_length, uint8_t* destination, size_t destination_size)
{
    if (packed_length == 0) {
        return 0;
    }
    const uint8_t escape = packed[0];
    size_t in = 1;
    size_t out = 0;
    auto overflow = [&]() {
        char text[96];
        std::snprintf(text, sizeof text, "RLE: packed data overflows its destination of %zu bytes",
                      destination_size);
        return RLE_ERROR(text);
    };
    while (in < packed_length) {
        const uint8_t byte = packed[in];
        if (byte != escape) {
            if (out >= destination_size) {
                throw overflow();
            }
            destination[out++] = byte;
            ++in;
            continue;
        }
        if (in + 1 >= packed_length) {
            throw RLE_ERROR("RLE: packed data ends inside an escape");
        }
        const size_t n = packed[in + 1];
        // RleEncode writes only 0 here. Counts 1 to 3 decode the same way and have no value byte
        // behind them, so the item is two bytes long.
        if (n < min_run) {
            if (out >= destination_size) {
                throw overflow();
            }
            destination[out++] = escape;
            in += 2;
            continue;
        }
        if (in + 2 >= packed_length) {
            throw RLE_ERROR("RLE: packed data ends inside a run");
        }
        // out never exceeds destination_size, so the subtraction cannot wrap. A run that does not
        // fit is refused before its first byte is written.
        if (n > destination_size - out) {
            throw overflow();
        }
        const uint8_t value = packed[in + 2];
        for (size_t i = 0; i < n; ++i) {
            destination[out++] = value;
        }
        in += 3;
    }
    return out;
}
