// Rectangles and MEMORY objects on sprite and surface streams.
#include "engine/gfx/stored_data.h"

#include "engine/core/storable.h"
#include "engine/core/stream_io.h"

// Converts rectangles and memory blocks between streams and objects. ReadRect and WriteRect must
// keep the same field order, or stored rectangles no longer read back.
RECT ReadRect(engine::FILE& stream)
{
    RECT rect;
    // The cast restores the sign: 0xFFFF becomes -1.
    rect.x = static_cast<int16_t>(ReadU16(stream));
    rect.y = static_cast<int16_t>(ReadU16(stream));
    rect.w = static_cast<int16_t>(ReadU16(stream));
    rect.h = static_cast<int16_t>(ReadU16(stream));
    return rect;
}

void WriteRect(engine::FILE& stream, const RECT& rect)
{
    WriteU16(stream, static_cast<uint16_t>(rect.x));
    WriteU16(stream, static_cast<uint16_t>(rect.y));
    WriteU16(stream, static_cast<uint16_t>(rect.w));
    WriteU16(stream, static_cast<uint16_t>(rect.h));
}

MEMORY* LoadMemoryObject(engine::FILE& stream)
{
    STORABLE* object = LoadObjectOfClass(stream, class_id_memory);
    if (object == nullptr) return nullptr;
    MEMORY* memory = dynamic_cast<MEMORY*>(object);
    if (memory == nullptr) {
        // The object has no other owner here, so it is deleted before the error leaves the
        // function.
        object->Delete();
        ThrowBadData(stream);
    }
    return memory;
}
