// A save of a game of computer players whose computer-player file is
// damaged is refused, naming that file, like any other damaged save file:
// the running game stays as it was, the heap comes back to what it held,
// and the game plays on.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/storable_test_support.h"
#include "session/save_files.h"
#include "session/save_game.h"
#include "session/world_container.h"
#include "tools/economy_script/computer_game.h"
#include "tools/economy_script/save_set_test_support.h"
#include "tools/economy_script/scripted_game_test_support.h"
#include "world/world_random_test_support.h"

namespace {

using BYTES = std::vector<uint8_t>;

constexpr uint16_t GOOD_SAVE = 1;
constexpr uint16_t DAMAGED_SAVE = 5;
// The sector map's header: columns, rows, count, nodes per sector, cursor.
constexpr size_t SECTOR_HEADER = 24;
constexpr size_t SECTOR_RECORD = 21;
// The kind map in a player's header, and the kind the damage hands away.
constexpr size_t KIND_MAP = 610;
constexpr uint16_t BUILD_GROUP_KIND = 4;
constexpr int16_t SITE_SEARCH_MODULE = 1;

int32_t Word32(const BYTES& bytes, size_t offset)
{
    int32_t value = 0;
    std::memcpy(&value, bytes.data() + offset, sizeof value);
    return value;
}

size_t FirstPlayer(const BYTES& file)
{
    return SECTOR_HEADER + static_cast<size_t>(Word32(file, 8)) * SECTOR_RECORD;
}

struct DAMAGE {
    const char* what;
    std::function<void(BYTES&)> change;
};

class DamagedComputerFileTest : public SCRIPTED_GAME_TEST {
protected:
    std::string HostName(SAVE_FILE file, uint16_t number) const
    {
        std::string name = SaveFileName(file, number);
        std::replace(name.begin(), name.end(), '\\', '/');
        return dir_->File(name).string();
    }
};

TEST_F(DamagedComputerFileTest, TheLoadIsRefusedNamingTheFileAndTheRunningGameGoesOnAsItWas)
{
    ReseedWorldRandom();
    COMPUTER_GAME game(COMPUTER_MAP::busy);
    ASSERT_TRUE(game.ok);
    std::filesystem::create_directory(dir_->File("SAVE"));
    game.Run(3000);
    ASSERT_TRUE(SaveGame(*game.container, GOOD_SAVE));
    const SAVE_FILES good = ReadSave(dir_->File(""), GOOD_SAVE);
    ASSERT_GT(good[save_compy].size(), FirstPlayer(good[save_compy]) + KIND_MAP);
    game.Run(500);

    const DAMAGE damages[] = {
        {"a task kind handed to the module of another kind",
         [](BYTES& file) {
             const int16_t module = SITE_SEARCH_MODULE;
             std::memcpy(file.data() + FirstPlayer(file) + KIND_MAP + 2 * BUILD_GROUP_KIND, &module, sizeof module);
         }},
        {"a sector map of no sectors",
         [](BYTES& file) {
             BYTES players(file.begin() + static_cast<std::ptrdiff_t>(FirstPlayer(file)), file.end());
             file.assign(SECTOR_HEADER, 0);
             const int32_t nodes = 64;
             std::memcpy(file.data() + 12, &nodes, sizeof nodes);
             file.insert(file.end(), players.begin(), players.end());
         }},
        {"an empty file", [](BYTES& file) { file.clear(); }},
    };
    for (const DAMAGE& damage : damages) {
        SCOPED_TRACE(damage.what);
        for (uint8_t file = 0; file < save_file_count; ++file) {
            BYTES bytes = good[file];
            if (file == save_compy)
                damage.change(bytes);
            WriteHostFile(HostName(static_cast<SAVE_FILE>(file), DAMAGED_SAVE), bytes);
        }
        const SAVE_SET running = CaptureWorldFiles(*game.container);
        std::string refusal;
        const HEAP_BALANCE balance;
        EXPECT_FALSE(LoadGame(*game.container, DAMAGED_SAVE, &refusal));
        EXPECT_TRUE(balance.Balanced()) << "the heap holds what it held before the load";
        const std::string name = SaveFileName(save_compy, DAMAGED_SAVE);
        EXPECT_NE(refusal.find(name.substr(name.find('\\') + 1)), std::string::npos) << refusal;
        const SAVE_SET after = CaptureWorldFiles(*game.container);
        for (uint8_t file = 0; file < save_file_count; ++file)
            EXPECT_TRUE(after.bytes[file] == running.bytes[file]) << SaveFileName(static_cast<SAVE_FILE>(file), 0);
        // The computer players play on with what they had.
        game.Run(400);
    }
    // The good save still loads.
    EXPECT_TRUE(LoadGame(*game.container, GOOD_SAVE));
}

}  // namespace
