// Bulk byte operations on the library's block routines, which already work a
// machine word at a time and handle unaligned ends and overlaps.
#include "engine/core/byte_ops.h"

#include <cstring>

void FillBytes(void* destination, size_t count, uint8_t value)
{
    // The C library requires valid pointers for memset even at length 0, so the test lets an empty
    // run come with a null destination.
    if (count != 0) {
        std::memset(destination, value, count);
    }
}

void FillRect8(uint8_t colour, int32_t rows, int32_t pitch, int32_t width, void* destination)
{
    if (rows <= 0 || width <= 0) {
        return;
    }
    auto* row = static_cast<uint8_t*>(destination);
    // The pitch is signed and added as it is, so a negative one fills rows at falling addresses.
    for (int32_t y = 0; y < rows; ++y, row += pitch) {
        std::memset(row, colour, static_cast<size_t>(width));
    }
}

void MoveBytes(size_t count, const void* source, void* destination)
{
    if (count != 0) {
        std::memmove(destination, source, count);
    }
}

void CopyRect8(int32_t source_pitch, int32_t destination_pitch, int32_t width, int32_t rows,
               const void* source, void* destination)
{
    if (rows <= 0 || width <= 0) {
        return;
    }
    const auto* from = static_cast<const uint8_t*>(source);
    auto* to = static_cast<uint8_t*>(destination);
    for (int32_t y = 0; y < rows; ++y, from += source_pitch, to += destination_pitch) {
        // memmove covers overlap within one row only. Rows are copied first to last, so a source
        // row that an earlier step has overwritten is read with its new content.
        std::memmove(to, from, static_cast<size_t>(width));
    }
}

void RemapBytes(void* buffer, const uint8_t* table, size_t count)
{
    auto* bytes = static_cast<uint8_t*>(buffer);
    for (size_t i = 0; i < count; ++i) {
        // Any byte value can be the index, so the table needs all 256 entries.
        bytes[i] = table[bytes[i]];
    }
}

void RemapRows(void* data, const uint8_t* table, int32_t width, int32_t rows, int32_t skip)
{
    if (rows <= 0 || width <= 0) {
        return;
    }
    auto* row = static_cast<uint8_t*>(data);
    // The skip is the gap behind a row: width 3 and skip 2 start rows at offsets 0, 5, 10.
    for (int32_t y = 0; y < rows; ++y, row += width + skip) {
        RemapBytes(row, table, static_cast<size_t>(width));
    }
}
