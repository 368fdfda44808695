// The two stream forms of the landscape. Loading builds the new layers
// aside and takes them over only when the whole stream has been checked, so
// a damaged file leaves the landscape in play untouched.
#include <cstring>
#include <string>

#include "engine/core/heap_alloc.h"
#include "engine/core/stream_io.h"
#include "world/map/landscape.h"
#include "world/map/map_file_error.h"
#include "world/map/map_type.h"
#include "world/map/pack_buffer.h"
#include "world/map/region_type.h"
#include "world/map/terrain_type.h"

namespace {

// Reads and writes a landscape after its class id, in either of two forms told apart by the first
// four bytes. Load picks a reader, which fills a LAYER_SET; region ids and terrain types are
// checked next, and only then do the layers move into the landscape and get published. Save
// follows the shared packed_saving_ switch. Both forms leave the scratch layer out, so it comes
// back as zeros.
constexpr uint32_t PACKED_MARK = 0xFFFFFFFFu;
constexpr int SCRATCH_LAYER = static_cast<int>(MapLayer::Scratch);

// Fifteen layers under construction; deleted unless taken over.
struct LAYER_SET {
    // Pass the set by reference: a copy would delete the same layers again.
    BYTEMAP* layers[MAP_LAYER_COUNT] = {};
    ~LAYER_SET()
    {
        for (BYTEMAP*& layer : layers)
            DeleteAndClear(layer);
    }
};

// A buffer from the engine heap, freed on every way out.
struct HEAP_BUFFER {
    explicit HEAP_BUFFER(size_t size_bytes) : bytes(static_cast<uint8_t*>(Malloc(size_bytes))) {}
    ~HEAP_BUFFER() { Free(bytes); }
    HEAP_BUFFER(const HEAP_BUFFER&) = delete;
    HEAP_BUFFER& operator=(const HEAP_BUFFER&) = delete;
    uint8_t* bytes;
};

std::string LayerText(int layer)
{
    return "layer " + std::to_string(layer);
}

void CheckMapSize(engine::FILE& stream, uint16_t width, uint16_t height)
{
    if (!IsValidMapSize(width, height))
        ThrowDamagedMap(stream, "map size " + std::to_string(width) + " x " + std::to_string(height) +
                                    " (each side 1 to 256, an even number of rows)");
}

// Uses the scratch layer as the read buffer, so the caller must have made it with the map's size
// before. Each new layer goes into the set at once, which frees it if a later check throws.
void ReadPackedLayers(engine::FILE& stream, LAYER_SET& set, uint16_t width, uint16_t height)
{
    const uint32_t size = static_cast<uint32_t>(width) * height;
    uint8_t* scratch = set.layers[SCRATCH_LAYER]->Bytes();
    for (int i = 0; i < MAP_LAYER_COUNT; ++i) {
        if (i == SCRATCH_LAYER)
            continue;
        set.layers[i] = new BYTEMAP(width, height);
        const uint32_t length = ReadU32(stream);
        // The upper bound also keeps the read below inside the scratch layer.
        if (length == 0 || length > size)
            ThrowDamagedMap(stream, LayerText(i) + " has a packed length of " + std::to_string(length));
        stream.ReadExact(scratch, length);
        uint8_t* target = set.layers[i]->Bytes();
        // The full length means raw bytes, since a packed layer is stored only when shorter; 128
        // bytes for a 16 x 8 map are copied as they are.
        if (length == size) {
            std::memcpy(target, scratch, size);
            continue;
        }
        size_t unpacked = 0;
        try {
            unpacked = UnpackBuffer(scratch, length, target, size);
        } catch (const RLE_ERROR&) {
            ThrowDamagedMap(stream, LayerText(i) + " does not unpack to the map size");
        }
        // An exact fit is required: a run of 100 for a 128-byte layer does not overflow, so only
        // this test catches it.
        if (unpacked != size)
            ThrowDamagedMap(stream, LayerText(i) + " unpacks to fewer bytes than the map has");
    }
    // Clears what the reads left behind, so the scratch layer starts at 0.
    std::memset(scratch, 0, size);
}

void ReadPlainLayers(engine::FILE& stream, LAYER_SET& set, uint16_t width, uint16_t height)
{
    for (int i = 0; i < MAP_LAYER_COUNT; ++i) {
        if (i == SCRATCH_LAYER)
            continue;
        // SAVEOBJECT put the class id in front of each layer; it has to be read here before
        // LoadExpecting takes the rest.
        const uint16_t class_id = ReadU16(stream);
        if (class_id != class_id_bytemap)
            ThrowDamagedMap(stream, LayerText(i) + " has class id " + std::to_string(class_id));
        set.layers[i] = new BYTEMAP();
        set.layers[i]->LoadExpecting(stream, width, height);
    }
}

void CheckRegionIds(engine::FILE& stream, const BYTEMAP& regions)
{
    const uint8_t* ids = regions.Bytes();
    const uint32_t size = regions.SizeBytes();
    for (uint32_t i = 0; i < size; ++i) {
        // REGION_NONE passes although it lies beyond the table, so code that indexes REGION_TABLE
        // with these bytes must test the id first, as IsOpenWater does.
        if (ids[i] >= REGION_COUNT && ids[i] != REGION_NONE)
            ThrowDamagedMap(stream, "region id " + std::to_string(ids[i]) + " at node " + std::to_string(i));
    }
}

// The terrain tables hold 23 types; the six bits of a triangle's byte could
// name 64, and the rules and the painters would read past their tables.
void CheckTerrainTypes(engine::FILE& stream, const BYTEMAP& terrain, MapLayer layer)
{
    const uint8_t* bytes = terrain.Bytes();
    const uint32_t size = terrain.SizeBytes();
    for (uint32_t i = 0; i < size; ++i) {
        // The mask drops the flag bits: 0x57 is type 23 with flag 0x40, and is refused.
        const int type = bytes[i] & TERRAIN_TYPE_MASK;
        if (type >= TERRAIN_TYPE_COUNT)
            ThrowDamagedMap(stream, "terrain type " + std::to_string(type) + " in " +
                                        LayerText(static_cast<int>(layer)) + " at node " + std::to_string(i));
    }
}

}  // namespace

void LANDSCAPE::Load(engine::FILE& stream)
{
    LAYER_SET set;
    uint16_t width = 0;
    uint16_t height = 0;
    const uint32_t first = ReadU32(stream);
    // A plain stream has the rectangle's x and y here, both 0, so the mark cannot be mistaken for
    // them.
    if (first == PACKED_MARK) {
        const uint16_t x = ReadU16(stream);
        const uint16_t y = ReadU16(stream);
        width = ReadU16(stream);
        height = ReadU16(stream);
        if (x != 0 || y != 0)
            ThrowDamagedMap(stream, "landscape rectangle does not start at (0, 0)");
        CheckMapSize(stream, width, height);
        set.layers[SCRATCH_LAYER] = new BYTEMAP(width, height);
        ReadPackedLayers(stream, set, width, height);
    } else {
        // The four bytes were the rectangle's x and y.
        if (first != 0)
            ThrowDamagedMap(stream, "landscape rectangle does not start at (0, 0)");
        width = ReadU16(stream);
        height = ReadU16(stream);
        CheckMapSize(stream, width, height);
        // The plain reader skips this layer, but the landscape needs all of them.
        set.layers[SCRATCH_LAYER] = new BYTEMAP(width, height);
        ReadPlainLayers(stream, set, width, height);
    }
    CheckRegionIds(stream, *set.layers[static_cast<int>(MapLayer::Region)]);
    for (MapLayer layer : {MapLayer::TerrainA, MapLayer::TerrainB})
        CheckTerrainTypes(stream, *set.layers[static_cast<int>(layer)], layer);

    // Nothing above has changed the landscape. From here its old layers are gone, so every new
    // check belongs before this point.
    Done();
    Init();
    rectangle.Set(0, 0, width, height);
    for (int i = 0; i < MAP_LAYER_COUNT; ++i) {
        layers[i] = set.layers[i];
        // Cleared so that the set's destructor does not delete a layer the landscape now owns.
        set.layers[i] = nullptr;
    }
    PublishLayers();
}

void LANDSCAPE::Save(engine::FILE& stream)
{
    if (packed_saving_)
        SavePacked(stream);
    else
        SavePlain(stream);
}

void LANDSCAPE::SavePlain(engine::FILE& stream)
{
    // The rectangle's x and y; Load reads the two together as its first four bytes.
    WriteU16(stream, 0);
    WriteU16(stream, 0);
    WriteU16(stream, Width());
    WriteU16(stream, Height());
    for (int i = 0; i < MAP_LAYER_COUNT; ++i) {
        if (i != SCRATCH_LAYER)
            SAVEOBJECT(layers[i], stream);
    }
}

void LANDSCAPE::SavePacked(engine::FILE& stream)
{
    const uint32_t size = static_cast<uint32_t>(Width()) * Height();
    // The packer needs room for its worst case, which is longer than a
    // layer; a layer that does not get shorter is stored raw.
    const size_t buffer_size = RleWorstCase(size);
    HEAP_BUFFER packed(buffer_size);
    WriteU32(stream, PACKED_MARK);
    WriteU16(stream, 0);
    WriteU16(stream, 0);
    WriteU16(stream, Width());
    WriteU16(stream, Height());
    for (int i = 0; i < MAP_LAYER_COUNT; ++i) {
        if (i == SCRATCH_LAYER)
            continue;
        const uint8_t* bytes = layers[i]->Bytes();
        const size_t length = PackBuffer(bytes, size, packed.bytes, buffer_size);
        // Strictly shorter: a length equal to size would be read back as raw bytes.
        if (length < size) {
            WriteU32(stream, static_cast<uint32_t>(length));
            stream.Write(packed.bytes, length);
        } else {
            WriteU32(stream, size);
            stream.Write(bytes, size);
        }
    }
}
