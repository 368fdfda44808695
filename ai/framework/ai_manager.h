// The computer players of one game: the sector map and one player object
// per active player slot, saved as the "COMPY" file of a save game and
// driven by the world step.
#pragma once

#include <cstdint>

#include "world/control/game_control_block.h"

namespace engine {
class FILE;
}
class AI_PLAYER;
class AI_SECTOR_MAP;

class AI_MANAGER {
public:
    /// The sector map and, for every active slot, a player with the modules
    /// of the creation order; becomes the current manager.
    AI_MANAGER();
    /// Deletes the players and the sector map; clears the current manager
    /// when it is this one.
    ~AI_MANAGER();
    AI_MANAGER(const AI_MANAGER&) = delete;
    AI_MANAGER& operator=(const AI_MANAGER&) = delete;

    /// A manager read from a "COMPY" stream: the sector map, then a player
    /// for every active slot, its modules and tasks from the stream. A
    /// damaged stream (a short one, bytes to spare, or any index, count,
    /// type or kind out of range) throws the file error and makes nothing.
    static AI_MANAGER* LoadNew(engine::FILE& stream);

    /// The sector map, then every active slot's player in slot order.
    void Save(engine::FILE& stream);
    /// Replaces the content by the stream's (see LoadNew).
    void Load(engine::FILE& stream);

    /// The tick entry of a world step for one player: a scheduling step of
    /// player j when game time mod 10 is j, its player exists and its slot
    /// is computer-controlled.
    void TickPlayer(uint8_t player, uint32_t game_time);

    AI_SECTOR_MAP* SectorMap() const { return sector_map_; }
    AI_PLAYER* Player(uint8_t slot) const { return slot < CONTROL_PLAYERS ? players_[slot] : nullptr; }

private:
    struct EMPTY {};
    explicit AI_MANAGER(EMPTY);
    void DeleteContent();

    AI_SECTOR_MAP* sector_map_ = nullptr;
    AI_PLAYER* players_[CONTROL_PLAYERS] = {};
};

/** Fills the world's computer-player hooks: a new game gets a manager when
 *  some active slot is computer-controlled; the world step refreshes its
 *  sectors and ticks its players; saves write and read it. */
void InstallComputerPlayerHooks();
