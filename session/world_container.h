// The state of one running game: the landscape, the world with its record
// tables and the players' messages, built from a map file, and the world
// steps that the frame loop asks for.
#pragma once

#include <cstdint>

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
    /// Builds a new game from the map file named in the control block and
    /// publishes itself as CURRENT_CONTAINER, with room for the game's 50
    /// stones in the air published as CURRENT_PROJECTILES unless another
    /// array is. A missing, foreign or damaged map file throws the file
    /// error and leaves nothing behind.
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
