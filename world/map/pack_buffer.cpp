// Pack and unpack wrappers over the run-length codec.
#include "world/map/pack_buffer.h"

#include "world/hooks/ui_hooks.h"

// Forwards both directions to the run-length codec and adds one check of its own, on the length
// that packing returns.
size_t PackBuffer(const uint8_t* source, size_t length, uint8_t* destination, size_t destination_size)
{
    const size_t packed = RleEncode(source, length, destination, destination_size);
    // Equal length is not reported: 64 bytes packed into 64 pass silently.
    if (packed > length)
        WORLD_UI.discard_message("ERROR: PackBuffer overflow!");
    return packed;
}

size_t UnpackBuffer(const uint8_t* source, size_t packed_length, uint8_t* destination, size_t destination_size)
{
    return RleDecode(source, packed_length, destination, destination_size);
}
