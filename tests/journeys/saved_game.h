// For the journeys: what a save slot holds on disk, read as the game wrote
// it (the seven files of a save number and the directory of the slots).
#pragma once

#include <array>
#include <cstring>
#include <string>

#include "session/world_container.h"
#include "tests/journeys/journey_test_support.h"
#include "ui/windows/save_directory.h"
#include "world/missions/trigger_pool.h"
#include "world/players/player_stats.h"
#include "world/pools/projectile_pool.h"
#include "world/control/game_control_block.h"

namespace journey {

/// The seven files of save number `number` in the game folder's "SAVE"
/// folder, in the order the game writes them; a missing file is empty.
inline std::array<std::string, 7> SaveFiles(const fs::path& game_folder, int number)
{
    static const char* const kNames[] = {"WORLD", "TRANS", "CONTI", "CNTRL", "DESKT", "MAILS", "COMPY"};
    std::array<std::string, 7> files;
    for (size_t k = 0; k < files.size(); ++k)
        files[k] = ReadFile(game_folder / "SAVE" / (kNames[k] + std::to_string(number) + ".DAT"));
    return files;
}

/// The control block of a save; false when its file is not a whole one.
inline bool SavedControlBlock(const fs::path& game_folder, int number, GAME_CONTROL_BLOCK& block)
{
    const std::string bytes = SaveFiles(game_folder, number)[3];
    if (bytes.size() != sizeof block) return false;
    std::memcpy(&block, bytes.data(), sizeof block);
    return true;
}

/// The directory of the save slots; false when its file is not a whole one.
inline bool SavedDirectory(const fs::path& game_folder, SAVE_DIRECTORY& directory)
{
    const std::string bytes = ReadFile(game_folder / "SAVE" / "DIR.DAT");
    if (bytes.size() != sizeof directory) return false;
    std::memcpy(&directory, bytes.data(), sizeof directory);
    return true;
}

/// The players' statistics as the save holds them: the world's stream ends
/// with them, then the trigger slots, the projectiles and seven words.
inline bool SavedStatistics(const fs::path& game_folder, int number, std::array<PLAYER_STATS, STATS_PLAYERS>& stats)
{
    constexpr size_t kAfter = ACTIVE_TRIGGER_SLOTS::slot_count +
                              WORLD_CONTAINER::projectile_capacity * sizeof(PROJECTILE) + 7 * sizeof(uint16_t);
    const std::string bytes = SaveFiles(game_folder, number)[1];
    if (bytes.size() < sizeof stats + kAfter) return false;
    std::memcpy(static_cast<void*>(stats.data()), bytes.data() + bytes.size() - kAfter - sizeof stats, sizeof stats);
    return true;
}

}  // namespace journey
