// Building a game from a map file and running its world steps.
#include "session/world_container.h"

#include <cstring>
#include <string>

#include "engine/core/file_error.h"
#include "engine/core/stream_io.h"
#include "engine/gfx/map_layers.h"
#include "session/game_loop_values.h"
#include "session/map_animal_kinds.h"
#include "session/save_files.h"
#include "world/hooks/ai_hooks.h"
#include "world/control/game_control_block.h"
#include "world/map/landscape.h"
#include "world/map/map_file_error.h"
#include "world/map/node_queries.h"
#include "world/map/region_table.h"
#include "world/map/world_file.h"
#include "world/messages/message_system.h"
#include "world/nature/animals.h"
#include "world/pools/projectile_pool.h"
#include "world/world.h"
#include "world/world_ptrs.h"

// Builds a game from a save set or from the map named in the control block, owns the resulting
// objects and advances the world. The constructor makes the container current, then takes one of
// the two paths; if either throws, it frees what exists and passes the error on. On the map path
// the landscape is in place before the world, whose size comes from MAP_LAYERS, and messages and
// computer players follow.
uint16_t STEP_COUNTER_8 = 0;
WORLD_CONTAINER* CURRENT_CONTAINER = nullptr;

namespace {

constexpr uint16_t NEW_GAME_FLAG_CAPACITY = 1000;
constexpr uint16_t NEW_GAME_ROAD_CAPACITY = 2000;
constexpr uint16_t NO_FIGURE = 0xFFFF;
constexpr uint16_t NO_FLAG = 0xFFFF;
constexpr uint8_t STEP_COUNTER_MASK = 7;
// One half of NO_FIGURE: 0xFF in both the low and the high figure layer reads as 0xFFFF.
constexpr uint8_t NO_FIGURE_BYTE = 0xFF;
constexpr uint8_t NO_OWNER = 7;

// The control block's map name, cut at its field's end whatever the block holds.
std::string MapFileName()
{
    const char* name = GAME_CONTROL.map_file_name;
    // The bounded length lets a name fill the whole field without a terminating zero.
    return std::string(name, strnlen(name, sizeof GAME_CONTROL.map_file_name));
}

// A map file's flags are not kept (the new world has none), and no figure
// stands anywhere yet.
void ClearFlagsAndFigures(uint16_t width, uint16_t height)
{
    for (int16_t y = 0; y < static_cast<int16_t>(height); ++y) {
        for (int16_t x = 0; x < static_cast<int16_t>(width); ++x) {
            SetNodeFigure(x, y, NO_FIGURE);
            // Only nodes with a flag lose their object; other objects from the map stay.
            if (GetFlagAt(x, y) != NO_FLAG)
                SetNodeObject(x, y, 0);
        }
    }
}

}  // namespace

WORLD_CONTAINER::WORLD_CONTAINER()
{
    // Null pointers first, so DeleteOwned can run however far construction gets.
    Clear();
    CURRENT_CONTAINER = this;
    try {
        projectiles = new PROJECTILE_POOL(projectile_capacity);
        // A pool that is already current stays current; this one is then only owned here.
        if (CURRENT_PROJECTILES == nullptr)
            CURRENT_PROJECTILES = projectiles;
        if (LOAD_SAVE_NUMBER != NO_SAVE_NUMBER) {
            LoadSaveSet(ReadSaveSet(static_cast<uint16_t>(LOAD_SAVE_NUMBER)));
            STEP_COUNTER_8 = 0;
        } else {
            NewGameFromMap();
            STEP_COUNTER_8 = 0;
            messages = new MESSAGE_SYSTEM();
            computer_players = WORLD_AI.create_manager();
        }
    } catch (...) {
        // C++ runs no destructor for an object whose constructor throws, so the cleanup must
        // happen here.
        DeleteOwned();
        throw;
    }
}

WORLD_CONTAINER::~WORLD_CONTAINER()
{
    DeleteOwned();
}

void WORLD_CONTAINER::DeleteGameObjects()
{
    // The manager was made by a WORLD_AI hook, so it is released by the matching hook instead of
    // delete.
    if (computer_players != nullptr)
        WORLD_AI.delete_manager(computer_players);
    computer_players = nullptr;
    DeleteAndClear(messages);
    DeleteAndClear(world);
    DeleteAndClear(landscape);
}

void WORLD_CONTAINER::DeleteOwned()
{
    DeleteGameObjects();
    // Compared before the delete, so the global never keeps a pointer to the freed pool, and
    // another container's pool is left alone.
    if (CURRENT_PROJECTILES == projectiles)
        CURRENT_PROJECTILES = nullptr;
    delete projectiles;
    projectiles = nullptr;
    if (CURRENT_CONTAINER == this)
        CURRENT_CONTAINER = nullptr;
}

void WORLD_CONTAINER::Clear()
{
    landscape = nullptr;
    world = nullptr;
    messages = nullptr;
    computer_players = nullptr;
    projectiles = nullptr;
}

void WORLD_CONTAINER::RunSteps(uint16_t steps)
{
    if (GAME_PAUSED != 0)
        return;
    // Wraps within 0 to 7: from 6, three steps give 9 & 7 = 1. It moves once per call, while the
    // loop below repeats the tick GAME_SPEED times: at speed 2, Tick(3) runs twice.
    STEP_COUNTER_8 = static_cast<uint16_t>((STEP_COUNTER_8 + steps) & STEP_COUNTER_MASK);
    for (uint16_t round = 0; round < GAME_SPEED; ++round)
        world->Tick(steps);
}

void WORLD_CONTAINER::NewGameFromMap()
{
    const std::string path = MapFileName();
    WORLD_FILE content;
    // Only the world-file format can start a game.
    if (!ReadWorldFile(path.c_str(), content))
        throw MAP_FILE_ERROR(path, "not a world file");
    // Nothing is replaced until the file has been read, so a refused file leaves the regions and
    // landscape as they were.
    std::memcpy(REGION_TABLE, content.regions, sizeof REGION_TABLE);
    DeleteAndClear(landscape);
    landscape = content.TakeLandscape();
    CreateWorldObject();
    // Must come before the animals are created, since it writes NO_FIGURE to every node and would
    // wipe out figures already standing there.
    ClearFlagsAndFigures(landscape->Width(), landscape->Height());
    for (const MAP_ANIMAL& animal : content.animals) {
        const uint8_t kind = TranslateMapAnimalKind(animal.kind);
        // Map animals whose kind has no counterpart in the game are skipped.
        if (kind != MAP_ANIMAL_NONE)
            CreateAnimalAt(static_cast<int16_t>(animal.x), static_cast<int16_t>(animal.y), kind);
    }
}

void WORLD_CONTAINER::CreateWorldObject()
{
    DeleteAndClear(world);
    world = new WORLD(NEW_GAME_FLAG_CAPACITY, NEW_GAME_ROAD_CAPACITY, MAP_LAYERS.width, MAP_LAYERS.height);
}

void WORLD_CONTAINER::CreateLandscape(uint16_t width, uint16_t height)
{
    DeleteAndClear(landscape);
    landscape = new LANDSCAPE(width, height);
}

void WORLD_CONTAINER::NewEmptyWorld(uint16_t width, uint16_t height)
{
    // The old world goes before the landscape it was built on is replaced.
    DeleteAndClear(world);
    CreateLandscape(width, height);
    CreateWorldObject();
    ClearLandscapeLayers();
}

void WORLD_CONTAINER::ClearRegions()
{
    ClearRegionTable();
}

void ClearLandscapeLayers()
{
    struct LAYER_VALUE {
        MapLayer layer;
        uint8_t value;
    };
    // Empty is not zero everywhere: figures and ownership have their own "none" values. Layers not
    // listed keep their contents.
    static constexpr LAYER_VALUE EMPTY_VALUES[] = {
        {MapLayer::Height, 0},        {MapLayer::TerrainB, 0},      {MapLayer::TerrainA, 0},
        {MapLayer::ObjectLow, 0},     {MapLayer::ObjectHigh, 0},    {MapLayer::FigureLow, NO_FIGURE_BYTE},
        {MapLayer::FigureHigh, NO_FIGURE_BYTE}, {MapLayer::RoadMarks, 0}, {MapLayer::Ownership, NO_OWNER},
        {MapLayer::Marks, 0},         {MapLayer::Resources, 0},
    };
    // One byte per node, which is why memset can fill a layer; the cast makes the multiplication
    // run in size_t.
    const size_t nodes = static_cast<size_t>(MAP_LAYERS.width) * MAP_LAYERS.height;
    for (const LAYER_VALUE& entry : EMPTY_VALUES)
        std::memset(MapLayerBase(entry.layer), entry.value, nodes);
}
