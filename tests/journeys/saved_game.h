// For the journeys: what a save slot holds on disk, read as the game wrote
// it (the seven files of a save number and the directory of the slots).
#pragma once

#include <array>
#include <cstring>
#include <string>
#include <vector>

#include "session/world_container.h"
#include "tests/journeys/journey_test_support.h"
#include "ui/windows/save_directory.h"
#include "world/missions/trigger_pool.h"
#include "world/players/player_stats.h"
#include "world/pools/projectile_pool.h"
#include "world/control/game_control_block.h"
#include "world/transport/flag_pool.h"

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

/// The flags in use as the save holds them: the world's stream starts with
/// its class, the map's size and the capacities of the flag and road
/// tables, then the flag table (its capacity, count, first free and highest
/// slot, then per slot a word that says whether a record follows).
inline std::vector<FLAG> SavedFlags(const fs::path& game_folder, int number)
{
    const std::string bytes = SaveFiles(game_folder, number)[1];
    std::vector<FLAG> flags;
    constexpr size_t kTableStart = 5 * sizeof(uint16_t);
    auto word = [&](size_t at) {
        return at + 2 <= bytes.size() ? uint16_t(uint8_t(bytes[at]) | uint8_t(bytes[at + 1]) << 8) : uint16_t{0};
    };
    const uint16_t capacity = word(kTableStart);
    size_t at = kTableStart + 4 * sizeof(uint16_t);
    for (uint16_t slot = 0; slot < capacity && at + 2 <= bytes.size(); ++slot) {
        const bool present = word(at) != 0;
        at += 2;
        if (!present) continue;
        if (at + sizeof(FLAG) > bytes.size()) break;
        FLAG flag{};
        std::memcpy(&flag, bytes.data() + at, sizeof flag);
        flags.push_back(flag);
        at += sizeof(FLAG);
    }
    return flags;
}

}  // namespace journey
