// The state of one running game: the landscape, the world with its record
// tables, the players' messages and the computer players, built from a map
// file or a save game, and the world steps that the frame loop asks for.
#pragma once

#include <cstdint>

namespace engine {
class FILE;
}
struct SAVE_SET;
class AI_MANAGER;
class LANDSCAPE;
class WORLD;
class MESSAGE_SYSTEM;
class PROJECTILE_POOL;

// Advanced by the steps asked of RunSteps and wrapped to 0 .. 7; the
// painters take their animation phases from it.
extern uint16_t STEP_COUNTER_8;

class WORLD_CONTAINER {
public:
    /// Builds the game of save LOAD_SAVE_NUMBER, or a new game from the map
    /// file named in the control block when that is NO_SAVE_NUMBER, and
    /// publishes itself as CURRENT_CONTAINER, with room for the game's 50
    /// stones in the air published as CURRENT_PROJECTILES unless another
    /// array is. A missing, foreign or damaged map file or save throws the
    /// file error and leaves nothing behind.
    WORLD_CONTAINER();
    /// Deletes the computer players, the messages, the world, the
    /// landscape and the projectiles, in this order.
    ~WORLD_CONTAINER();
    WORLD_CONTAINER(const WORLD_CONTAINER&) = delete;
    WORLD_CONTAINER& operator=(const WORLD_CONTAINER&) = delete;

    /// Forgets every owned object without deleting it.
    void Clear();
    /// Unless the game is paused: advances STEP_COUNTER_8 by `steps` and
    /// runs `steps` world steps GAME_SPEED times.
    void RunSteps(uint16_t steps);
    /// Reads the map file of the control block: regions, landscape, a new
    /// world of its size without flags or figures, and its animals.
    void NewGameFromMap();
    /// Replaces the world by a new one of the published map's size with
    /// room for 1000 flags and 2000 roads.
    void CreateWorldObject();
    /// Replaces the landscape by an empty one of the size, published.
    void CreateLandscape(uint16_t width, uint16_t height);
    /// Replaces world and landscape by empty ones of the size, every layer
    /// holding its empty value.
    void NewEmptyWorld(uint16_t width, uint16_t height);
    /// Zeroes the region table.
    void ClearRegions();

    // The streams of a save game's files.

    /// The landscape as a stored object ("WORLD").
    void WriteWorld(engine::FILE& stream);
    /// The world as a stored object ("TRANS").
    void WriteTrans(engine::FILE& stream);
    /// The region table's raw bytes ("CONTI").
    void WriteConti(engine::FILE& stream);
    /// The players' messages ("MAILS").
    void WriteMails(engine::FILE& stream);
    /// The computer players, through WORLD_AI ("COMPY").
    void WriteCompy(engine::FILE& stream);

    // Each reader refuses a damaged stream (or one with bytes to spare) with
    // the file error; what it replaced is then gone.

    /// Replaces the landscape by the stream's, published.
    void ReadWorld(engine::FILE& stream);
    /// Replaces the region table; its records must fit the landscape.
    void ReadConti(engine::FILE& stream);
    /// Replaces the world by the stream's, which must fit the landscape;
    /// the map views are not redrawn meanwhile.
    void ReadTrans(engine::FILE& stream);
    /// Replaces the messages by the stream's.
    void ReadMails(engine::FILE& stream);
    /// Replaces the computer players by the stream's.
    void ReadCompy(engine::FILE& stream);

    /// Replaces the game by a save's files, in the order control block,
    /// landscape, regions, world, messages, computer players, so that each
    /// is checked against those before it. A damaged file throws the file
    /// error and leaves a half-replaced game, which the caller deletes or
    /// replaces again.
    void LoadSaveSet(const SAVE_SET& set);
    /// Deletes the computer players, the messages, the world and the
    /// landscape, in this order.
    void DeleteGameObjects();

    LANDSCAPE* landscape = nullptr;   // owned; its layers are the published ones
    WORLD* world = nullptr;           // owned
    MESSAGE_SYSTEM* messages = nullptr;  // owned
    // Owned; made and deleted through the computer-player hooks (WORLD_AI),
    // null while the game has no computer players.
    AI_MANAGER* computer_players = nullptr;
    PROJECTILE_POOL* projectiles = nullptr;  // owned
    static constexpr uint16_t projectile_capacity = 50;

private:
    void DeleteOwned();
};

/** Gives every node of the published landscape the empty value of each
 *  layer: no height, terrain, object, road mark, mark or resource, no
 *  figure (0xFF in both planes) and no owner (7). */
void ClearLandscapeLayers();

// The container of the running game; null between games.
extern WORLD_CONTAINER* CURRENT_CONTAINER;
