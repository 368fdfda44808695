// Numbers on object streams are little-endian whatever the host; every read
// goes through FILE::ReadExact so a stream that ends early fails at once.
#include "engine/core/stream_io.h"

#include "platform/console.h"

uint16_t ReadU16(engine::FILE& stream)
{
    uint8_t bytes[2];
    stream.ReadExact(bytes, sizeof bytes);
    return static_cast<uint16_t>(bytes[0] | (bytes[1] << 8));
}

uint32_t ReadU32(engine::FILE& stream)
{
    uint8_t bytes[4];
    stream.ReadExact(bytes, sizeof bytes);
    return static_cast<uint32_t>(bytes[0]) | (static_cast<uint32_t>(bytes[1]) << 8) |
           (static_cast<uint32_t>(bytes[2]) << 16) | (static_cast<uint32_t>(bytes[3]) << 24);
}

void WriteU16(engine::FILE& stream, uint16_t value)
{
    const uint8_t bytes[2] = {static_cast<uint8_t>(value), static_cast<uint8_t>(value >> 8)};
    stream.Write(bytes, sizeof bytes);
}

void WriteU32(engine::FILE& stream, uint32_t value)
{
    const uint8_t bytes[4] = {static_cast<uint8_t>(value), static_cast<uint8_t>(value >> 8),
                              static_cast<uint8_t>(value >> 16), static_cast<uint8_t>(value >> 24)};
    stream.Write(bytes, sizeof bytes);
}

uint32_t RemainingBytes(engine::FILE& stream)
{
    const int32_t position = stream.Pos();
    const int32_t size = stream.Size();
    return size > position ? static_cast<uint32_t>(size - position) : 0;
}

void RequireRemaining(engine::FILE& stream, uint64_t count, uint32_t min_item_bytes)
{
    if (count * min_item_bytes > RemainingBytes(stream)) {
        // The read would come up short: report it as the short read it is.
        ConsolePrintf("CRITICAL ERROR: FILE::READ: %s!\n", stream.GetName());
        throw FILE_ERROR(dos_handle_eof, stream.GetName());
    }
}

void ThrowBadData(engine::FILE& stream)
{
    throw FILE_ERROR(dos_invalid_data, stream.GetName());
}
