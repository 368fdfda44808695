// Creation and stream form of a byte layer.
#include "world/map/bytemap.h"

#include <cstring>
#include <string>

#include "engine/core/stream_io.h"
#include "world/map/map_file_error.h"

namespace {

// Reads a stored rectangle and checks that it is (0, 0, w, h) with sides
// that fit a map.
RECT ReadLayerRect(engine::FILE& stream)
{
    RECT r;
    r.x = static_cast<int16_t>(ReadU16(stream));
    r.y = static_cast<int16_t>(ReadU16(stream));
    r.w = static_cast<int16_t>(ReadU16(stream));
    r.h = static_cast<int16_t>(ReadU16(stream));
    // Values from 0x8000 up turn negative in the signed fields and fail here as well. The limit of
    // 256 also keeps the product of the sides at 65536 or less.
    if (r.x != 0 || r.y != 0 || r.w < 1 || r.w > 256 || r.h < 1 || r.h > 256)
        ThrowDamagedMap(stream, "layer rectangle out of range");
    return r;
}

}  // namespace

BYTEMAP::BYTEMAP(uint16_t width, uint16_t height)
{
    Init();
    rectangle.Set(0, 0, width, height);
    // The cast makes the product unsigned 32-bit; two large 16-bit sides could overflow an int.
    data = new MEMORY(static_cast<uint32_t>(width) * height);
    data->Fill(0);
}

void BYTEMAP::Done()
{
    DeleteAndClear(data);
}

void BYTEMAP::Init()
{
    rectangle.Clear();
    data = nullptr;
}

void BYTEMAP::Load(engine::FILE& stream)
{
    const RECT r = ReadLayerRect(stream);
    const uint16_t block_class = ReadU16(stream);
    if (block_class != class_id_memory)
        ThrowDamagedMap(stream, "layer bytes of class id " + std::to_string(block_class));
    const uint32_t size = ReadU32(stream);
    if (size != static_cast<uint32_t>(r.w) * static_cast<uint32_t>(r.h))
        ThrowDamagedMap(stream, "layer size does not match its rectangle");
    // Checked before the allocation, so a truncated stream is refused without reserving the block.
    RequireRemaining(stream, size, 1);
    MEMORY* bytes = new MEMORY(size);
    try {
        stream.ReadExact(bytes->GetPtr(), size);
    } catch (...) {
        // The block is not yet owned by the layer, so a failed read must release it here.
        bytes->Delete();
        throw;
    }
    // The old bytes go only after everything has been read, which keeps the layer intact on
    // failure.
    Done();
    rectangle = r;
    data = bytes;
}

void BYTEMAP::LoadExpecting(engine::FILE& stream, uint16_t width, uint16_t height)
{
    // Loading into a temporary lets the size be checked before this layer changes.
    BYTEMAP loaded;
    loaded.Load(stream);
    if (loaded.Width() != width || loaded.Height() != height)
        ThrowDamagedMap(stream, "layer size differs from the map size");
    Done();
    rectangle = loaded.rectangle;
    data = loaded.data;
    // Ownership has moved; without this the temporary's destructor would delete the bytes now used
    // here.
    loaded.data = nullptr;
}

void BYTEMAP::Save(engine::FILE& stream)
{
    WriteU16(stream, static_cast<uint16_t>(rectangle.x));
    WriteU16(stream, static_cast<uint16_t>(rectangle.y));
    WriteU16(stream, static_cast<uint16_t>(rectangle.w));
    WriteU16(stream, static_cast<uint16_t>(rectangle.h));
    SAVEOBJECT(data, stream);
}
