// The save-game streams of the world container's objects and the building
// of a game from a save's files.
#include <cstring>

#include "engine/core/memory_stream.h"
#include "engine/core/storable.h"
#include "engine/core/stream_io.h"
#include "session/save_files.h"
#include "session/world_container.h"
#include "world/hooks/ai_hooks.h"
#include "world/control/game_control_block.h"
#include "world/map/landscape.h"
#include "world/map/region_table.h"
#include "world/messages/message_system.h"
#include "world/world.h"
#include "world/world_values.h"

namespace {

// A reader that leaves bytes behind read something other than it expects.
void RequireEnd(engine::FILE& stream)
{
    if (!stream.Eof())
        ThrowBadData(stream);
}

// A stored object of the class, or the file error naming the stream: a
// save file of the wrong class is a damaged file like any other.
template <class T>
T* LoadStored(engine::FILE& stream, uint16_t class_id)
{
    T* loaded = nullptr;
    try {
        loaded = LoadObjectAs<T>(stream, class_id);
    } catch (const STORABLE_ERROR&) {
        ThrowBadData(stream);
    }
    if (loaded == nullptr)
        ThrowBadData(stream);
    return loaded;
}

// Keeps the landscape's redraw requests quiet while a world comes in,
// whichever way the load ends.
class REDRAW_PAUSE {
public:
    REDRAW_PAUSE() { REDRAW_SUSPENDED = 1; }
    ~REDRAW_PAUSE() { REDRAW_SUSPENDED = 0; }
    REDRAW_PAUSE(const REDRAW_PAUSE&) = delete;
    REDRAW_PAUSE& operator=(const REDRAW_PAUSE&) = delete;
};

}  // namespace

// A missing object would be stored as class id 0, a save that never loads.
void WORLD_CONTAINER::WriteWorld(engine::FILE& stream)
{
    if (landscape == nullptr)
        ThrowBadData(stream);
    SAVEOBJECT(landscape, stream);
}

void WORLD_CONTAINER::WriteTrans(engine::FILE& stream)
{
    if (world == nullptr)
        ThrowBadData(stream);
    SAVEOBJECT(world, stream);
}

void WORLD_CONTAINER::WriteConti(engine::FILE& stream)
{
    stream.Write(REGION_TABLE, sizeof REGION_TABLE);
}

void WORLD_CONTAINER::WriteMails(engine::FILE& stream)
{
    if (messages == nullptr)
        ThrowBadData(stream);
    messages->Save(stream);
}

void WORLD_CONTAINER::WriteCompy(engine::FILE& stream)
{
    WORLD_AI.save(computer_players, stream);
}

void WORLD_CONTAINER::ReadWorld(engine::FILE& stream)
{
    LANDSCAPE* loaded = LoadStored<LANDSCAPE>(stream, class_id_landscape);
    // The new layers are published; the old landscape goes without them.
    DeleteAndClear(landscape);
    landscape = loaded;
    RequireEnd(stream);
}

void WORLD_CONTAINER::ReadConti(engine::FILE& stream)
{
    REGION_RECORD table[REGION_COUNT];
    stream.ReadExact(table, sizeof table);
    RequireEnd(stream);
    if (landscape == nullptr || !IsRegionTableValid(table, landscape->Width(), landscape->Height()))
        ThrowBadData(stream);
    std::memcpy(REGION_TABLE, table, sizeof REGION_TABLE);
}

void WORLD_CONTAINER::ReadTrans(engine::FILE& stream)
{
    // A world takes its published tables with it when it goes, so the old
    // one must go before the new one is published.
    DeleteAndClear(world);
    const REDRAW_PAUSE quiet;
    world = LoadStored<WORLD>(stream, class_id_world);
    RequireEnd(stream);
}

void WORLD_CONTAINER::ReadMails(engine::FILE& stream)
{
    DeleteAndClear(messages);
    messages = new MESSAGE_SYSTEM();
    messages->Load(stream);
    RequireEnd(stream);
}

void WORLD_CONTAINER::ReadCompy(engine::FILE& stream)
{
    AI_MANAGER* loaded = WORLD_AI.load(stream);
    if (computer_players != nullptr)
        WORLD_AI.delete_manager(computer_players);
    computer_players = loaded;
}

void WORLD_CONTAINER::LoadSaveSet(const SAVE_SET& set)
{
    const auto stream = [&](SAVE_FILE file) {
        const std::vector<uint8_t>& bytes = set.bytes[file];
        return MEMORY_STREAM(SaveFileName(file, set.number).c_str(), bytes.data(), bytes.size());
    };
    MEMORY_STREAM control = stream(save_cntrl);
    ReadGameControl(control);
    RequireEnd(control);
    MEMORY_STREAM layers = stream(save_world);
    ReadWorld(layers);
    MEMORY_STREAM regions = stream(save_conti);
    ReadConti(regions);
    MEMORY_STREAM tables = stream(save_trans);
    ReadTrans(tables);
    MEMORY_STREAM mails = stream(save_mails);
    ReadMails(mails);
    MEMORY_STREAM computers = stream(save_compy);
    ReadCompy(computers);
}
