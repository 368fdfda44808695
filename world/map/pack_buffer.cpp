// Pack and unpack wrappers over the run-length codec.
#include "world/map/pack_buffer.h"

size_t PackBuffer(const uint8_t* source, size_t length, uint8_t* destination, size_t destination_size)
{
    return RleEncode(source, length, destination, destination_size);
}

size_t UnpackBuffer(const uint8_t* source, size_t packed_length, uint8_t* destination, size_t destination_size)
{
    return RleDecode(source, packed_length, destination, destination_size);
}
