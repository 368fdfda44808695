// Reading and writing world files, every field checked before use.
#include "world/map/world_file.h"

#include <cstring>
#include <string>

#include "engine/core/stream_io.h"
#include "engine/gfx/map_layers.h"
#include "world/map/map_file_error.h"
#include "world/map/map_object_type.h"
#include "world/map/map_type.h"
#include "world/map/region_table.h"

namespace {

// Turns a byte stream into a WORLD_FILE and back, with the header, region table and object code
// checks shared by both directions. Reading goes through magic, header, regions, landscape and
// animals in file order, because the later parts are measured against the header's size, and the
// results stay in locals until the last check has passed. Writing checks the whole content first,
// then puts out the same parts in the same order, taking the animals from the landscape. Loading a
// landscape replaces the global MAP_LAYERS, so a guard keeps the old table until the read has
// succeeded.
bool HasTerminator(const char* text)
{
    return std::memchr(text, 0, MAP_HEADER_TEXT_BYTES) != nullptr;
}

// Restores the published layers when a read fails after the new landscape
// published its own.
class PUBLISHED_LAYERS_GUARD {
public:
    // The copy is taken here, so the guard has to exist before the landscape that will publish its
    // layers.
    PUBLISHED_LAYERS_GUARD() : saved_(MAP_LAYERS) {}
    ~PUBLISHED_LAYERS_GUARD()
    {
        if (!committed_)
            MAP_LAYERS = saved_;
    }
    PUBLISHED_LAYERS_GUARD(const PUBLISHED_LAYERS_GUARD&) = delete;
    PUBLISHED_LAYERS_GUARD& operator=(const PUBLISHED_LAYERS_GUARD&) = delete;
    void Commit() { committed_ = true; }

private:
    MAP_LAYER_TABLE saved_;
    bool committed_ = false;
};

// Owns a landscape under construction.
class LANDSCAPE_HOLDER {
public:
    LANDSCAPE_HOLDER() : landscape(new LANDSCAPE()) {}
    ~LANDSCAPE_HOLDER() { DeleteAndClear(landscape); }
    LANDSCAPE_HOLDER(const LANDSCAPE_HOLDER&) = delete;
    LANDSCAPE_HOLDER& operator=(const LANDSCAPE_HOLDER&) = delete;
    // Hands the landscape over and leaves null behind, so that the destructor does not delete what
    // now has another owner.
    LANDSCAPE* Release()
    {
        LANDSCAPE* l = landscape;
        landscape = nullptr;
        return l;
    }
    LANDSCAPE* landscape;
};

// A stream shorter than the magic counts as a mismatch, not as damage, which is why this uses Read
// and its count instead of ReadExact.
bool ReadMagic(engine::FILE& stream)
{
    char magic[sizeof WORLD_FILE_MAGIC];
    const size_t got = stream.Read(magic, sizeof magic);
    return got == sizeof magic && std::memcmp(magic, WORLD_FILE_MAGIC, sizeof magic) == 0;
}

// Fills the struct straight from the stream, so the layout of MAP_HEADER is the file layout. The
// struct is already overwritten when a fault throws; both callers therefore pass a local.
void ReadHeader(engine::FILE& stream, MAP_HEADER& header)
{
    stream.ReadExact(&header, sizeof header);
    if (const char* fault = FindMapHeaderFault(header))
        ThrowDamagedMap(stream, fault);
}

void ReadRegions(engine::FILE& stream, REGION_RECORD* regions, const MAP_HEADER& header)
{
    stream.ReadExact(regions, REGION_TABLE_BYTES);
    if (!IsRegionTableValid(regions, header.width, header.height))
        ThrowDamagedMap(stream, "region table holds an unknown kind or a seed outside the map");
}

// Reads five-byte records, a kind and two 16-bit coordinates, up to the end mark. No count is
// stored; the rule of one animal per node limits the list to width times height entries.
std::vector<MAP_ANIMAL> ReadAnimals(engine::FILE& stream, uint16_t width, uint16_t height)
{
    std::vector<MAP_ANIMAL> animals;
    std::vector<bool> taken(static_cast<size_t>(width) * height, false);
    for (;;) {
        uint8_t kind = 0;
        stream.ReadExact(&kind, 1);
        if (kind == MAP_ANIMAL_LIST_END)
            break;
        const uint16_t x = ReadU16(stream);
        const uint16_t y = ReadU16(stream);
        if (kind == 0)
            ThrowDamagedMap(stream, "animal of kind 0");
        if (x >= width || y >= height)
            ThrowDamagedMap(stream, "animal outside the map at " + std::to_string(x) + ", " + std::to_string(y));
        // The bounds check above keeps this index inside taken: on a map of 16 x 8, (15, 7) gives
        // 7 * 16 + 15 = 127, the last of 128 nodes.
        const size_t node = static_cast<size_t>(y) * width + x;
        if (taken[node])
            ThrowDamagedMap(stream, "two animals on the node " + std::to_string(x) + ", " + std::to_string(y));
        taken[node] = true;
        animals.push_back(MAP_ANIMAL{kind, x, y});
    }
    uint8_t extra;
    if (stream.Read(&extra, 1) != 0)
        ThrowDamagedMap(stream, "data after the animal list");
    return animals;
}

// A world file has no flag or building records: the only flag codes it may
// hold are the editor's headquarters marks (flag code + player), which a
// game clears when it starts, and it holds no building code. Any other such
// code would name a record of the game's tables that does not exist, and so
// would a landscape object of no known kind or a decoration beyond the
// table.
const char* FindObjectCodeFault(const LANDSCAPE& landscape)
{
    // Neither pointer is tested for null, so CheckWritable looks for missing layers before it
    // calls this.
    const uint8_t* high = landscape.LayerBytes(MapLayer::ObjectHigh);
    const uint8_t* low = landscape.LayerBytes(MapLayer::ObjectLow);
    const size_t nodes = static_cast<size_t>(landscape.Width()) * landscape.Height();
    for (size_t node = 0; node < nodes; ++node) {
        // High byte 0x80 and low byte 0x07 give 0x8007, a flag code with index 7; the marks of
        // seven players end at index 6, so it is refused.
        const auto code = static_cast<uint16_t>(high[node] << 8 | low[node]);
        const uint16_t kind = code & map_object::CLASS_MASK;
        if (kind == map_object::BUILDING)
            return "a building on the map";
        if (kind == map_object::FLAG && (code & map_object::INDEX_MASK) >= MAP_HEADER_PLAYERS)
            return "a flag on the map that is no headquarters mark";
        if (IsLandscapeObject(code) && ObjectKind(code) > map_object::SHIP_HULL)
            return "an object of unknown kind on the map";
        if (IsLandscapeObject(code) && ObjectKind(code) == map_object::DECOR &&
            (code & ~map_object::KIND_MASK) >= DECOR_OBJECT_COUNT)
            return "a decoration beyond the table on the map";
    }
    return nullptr;
}

// Content that a reader would refuse is never written.
void CheckWritable(const std::string& path, WORLD_FILE& content)
{
    auto RefuseToWrite = [&path](const std::string& reason) { throw MAP_FILE_ERROR(path, "not written: " + reason); };
    const MAP_HEADER& header = content.header;
    if (const char* fault = FindMapHeaderFault(header))
        RefuseToWrite(fault);
    if (!content.landscape || content.landscape->Width() != header.width ||
        content.landscape->Height() != header.height)
        RefuseToWrite("the landscape does not have the header's size");
    for (int i = 0; i < MAP_LAYER_COUNT; ++i) {
        if (!content.landscape->layers[i])
            RefuseToWrite("the landscape lacks a layer");
    }
    if (const char* fault = FindObjectCodeFault(*content.landscape))
        RefuseToWrite(fault);
    if (!IsRegionTableValid(content.regions, header.width, header.height))
        RefuseToWrite("the region table holds an unknown kind or a seed outside the map");
    const uint8_t* ids = content.landscape->LayerBytes(MapLayer::Region);
    for (uint32_t i = 0; i < static_cast<uint32_t>(header.width) * header.height; ++i) {
        // With 250 records the ids 0 to 249 name one; REGION_NONE is the one other value a node
        // may hold.
        if (ids[i] >= REGION_COUNT && ids[i] != REGION_NONE)
            RefuseToWrite("the region layer holds an id beyond the table");
    }
}

}  // namespace

WORLD_FILE::WORLD_FILE()
{
    std::memset(&header, 0, sizeof header);
    std::memset(regions, 0, sizeof regions);
}

WORLD_FILE::~WORLD_FILE()
{
    DeleteAndClear(landscape);
}

// Returns null when no landscape is held, also on a second call.
LANDSCAPE* WORLD_FILE::TakeLandscape()
{
    LANDSCAPE* taken = landscape;
    landscape = nullptr;
    return taken;
}

void WORLD_FILE::SetLandscape(LANDSCAPE* new_landscape)
{
    // Passing the landscape already held must not delete it, or the next line would store a
    // dangling pointer. Null is accepted and leaves the content without a landscape.
    if (new_landscape != landscape)
        DeleteAndClear(landscape);
    landscape = new_landscape;
}

// Reports the first fault found, as a string literal that nobody has to free. Reader and writer
// both call it, so a limit changed here changes what both accept.
const char* FindMapHeaderFault(const MAP_HEADER& header)
{
    if (!IsValidMapSize(header.width, header.height))
        return "map size out of range (each side 1 to 256, an even number of rows)";
    if (header.player_count < 1 || header.player_count > MAP_HEADER_PLAYERS)
        return "player count out of range (1 to 7)";
    if (header.climate > MAP_MAX_CLIMATE)
        return "unknown climate";
    if (!HasTerminator(header.title) || !HasTerminator(header.info_text))
        return "a header text without its end";
    // Headquarters positions are never damage: x = 0xFFFF means none
    // whatever y holds (the editor keeps y when it lowers the player count),
    // and a site outside the map is one where no headquarters can be placed.
    return nullptr;
}

bool ReadWorldStream(engine::FILE& stream, WORLD_FILE& content)
{
    if (!ReadMagic(stream))
        return false;
    MAP_HEADER header;
    ReadHeader(stream, header);
    REGION_RECORD regions[REGION_COUNT];
    ReadRegions(stream, regions, header);

    // Declared before the holder and so destroyed after it: a failed landscape is deleted first
    // and the old table is put back last, whatever that deletion did to MAP_LAYERS.
    PUBLISHED_LAYERS_GUARD published;
    LANDSCAPE_HOLDER holder;
    const uint16_t class_id = ReadU16(stream);
    if (class_id != class_id_landscape)
        ThrowDamagedMap(stream, "landscape has class id " + std::to_string(class_id));
    holder.landscape->Load(stream);
    // The region seeds were checked against the header's size and the animals will be too, so the
    // landscape has to have that same size.
    if (holder.landscape->Width() != header.width || holder.landscape->Height() != header.height)
        ThrowDamagedMap(stream, "landscape size differs from the header");
    if (const char* fault = FindObjectCodeFault(*holder.landscape))
        ThrowDamagedMap(stream, fault);
    std::vector<MAP_ANIMAL> animals = ReadAnimals(stream, header.width, header.height);

    // The content is first touched here, after the last check, which is what keeps it unchanged
    // when a read fails.
    content.header = header;
    std::memcpy(content.regions, regions, sizeof regions);
    content.SetLandscape(holder.Release());
    content.animals = std::move(animals);
    published.Commit();
    return true;
}

bool ReadWorldFile(const char* path, WORLD_FILE& content)
{
    engine::FILE file(path);
    file.Reset(engine::file_read);
    const bool read = ReadWorldStream(file, content);
    file.Close();
    return read;
}

bool ReadWorldFileHeader(const char* path, MAP_HEADER& header)
{
    engine::FILE file(path);
    file.Reset(engine::file_read);
    if (!ReadMagic(file))
        return false;
    // A local takes the read, so the caller's header keeps its values when the check throws.
    MAP_HEADER read;
    ReadHeader(file, read);
    file.Close();
    header = read;
    return true;
}

void WriteWorldStream(engine::FILE& stream, WORLD_FILE& content)
{
    CheckWritable(stream.GetName(), content);
    // The list is the figure layer's, so that no file holds animals its
    // layer does not show; the content keeps the list that was written.
    content.animals = CollectMapAnimals(*content.landscape);
    stream.Write(WORLD_FILE_MAGIC, sizeof WORLD_FILE_MAGIC);
    stream.Write(&content.header, sizeof content.header);
    stream.Write(content.regions, REGION_TABLE_BYTES);
    WriteClassId(stream, class_id_landscape);
    // A landscape that was read in packed form is also written plain, so such a file does not come
    // back byte for byte.
    content.landscape->SavePlain(stream);
    for (const MAP_ANIMAL& animal : content.animals) {
        stream.Write(&animal.kind, 1);
        WriteU16(stream, animal.x);
        WriteU16(stream, animal.y);
    }
    stream.Write(&MAP_ANIMAL_LIST_END, 1);
}

void WriteWorldFile(const char* path, WORLD_FILE& content)
{
    // Checked before the temporary file comes into play; WriteWorldStream checks again because it
    // can also be called on its own.
    CheckWritable(path, content);
    // A failed write never leaves a half-written world behind.
    engine::WriteThroughTemporary(path, [&content](engine::FILE& file) { WriteWorldStream(file, content); });
}

std::vector<MAP_ANIMAL> CollectMapAnimals(const LANDSCAPE& landscape)
{
    std::vector<MAP_ANIMAL> animals;
    const uint8_t* kinds = landscape.LayerBytes(MapLayer::FigureLow);
    if (!kinds)
        return animals;
    const uint16_t width = landscape.Width();
    const uint16_t height = landscape.Height();
    for (uint16_t y = 0; y < height; ++y) {
        for (uint16_t x = 0; x < width; ++x) {
            const uint8_t kind = kinds[static_cast<size_t>(y) * width + x];
            // A 255 in the list would end it early for the reader. Each node is visited once and
            // lies inside the map, so the result passes the duplicate and range checks of
            // ReadAnimals.
            if (kind != 0 && kind != MAP_ANIMAL_LIST_END)
                animals.push_back(MAP_ANIMAL{kind, x, y});
        }
    }
    return animals;
}
