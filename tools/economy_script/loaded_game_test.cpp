// A saved game, loaded, plays on exactly as the game it was saved from:
// nothing that decides what happens next is left out of the save or set
// afresh by a load. The seven realms, as their computer players built them,
// are handed to human players who leave the world to itself; the game is
// saved, plays on, and is then loaded back twice, once straight from the
// save and once through a save of the loaded game; each plays on as far,
// and all three come to the same files byte for byte. (A computer player
// sets its economy anew after a load, so its game is not the one it would
// have played on: the computer players' own test loads a save twice.)
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "session/save_files.h"
#include "session/save_game.h"
#include "session/world_container.h"
#include "tools/economy_script/acceptance_economy.h"
#include "tools/economy_script/computer_game.h"
#include "tools/economy_script/scripted_game_test_support.h"
#include "world/control/game_control_block.h"
#include "world/hooks/ai_hooks.h"
#include "world/world_random_test_support.h"
#include "world/world_values.h"

namespace {

#ifndef LOADED_GAME_SAVED_AT
#define LOADED_GAME_SAVED_AT 20000
#endif

// By then the realms hold well over forty garrisons, and their forests
// game for the wild animals to spawn into.
constexpr uint32_t SAVED_AT = LOADED_GAME_SAVED_AT;
constexpr uint32_t PLAY_ON = 2000;

class LoadedGameTest : public SCRIPTED_GAME_TEST {};

// The files a save would hold after the world steps.
SAVE_SET PlayOn(WORLD_CONTAINER& container)
{
    RunWorldSteps(*container.world, PLAY_ON);
    return CaptureWorldFiles(container);
}

std::string FirstDifference(const SAVE_SET& played, const SAVE_SET& expected)
{
    for (uint8_t file = 0; file < save_file_count; ++file) {
        if (played.bytes[file] != expected.bytes[file])
            return SaveFileName(static_cast<SAVE_FILE>(file), 1) + " differs";
    }
    return {};
}

TEST_F(LoadedGameTest, ASaveLoadedAfterTheGameWentOnOrThroughASaveOfItsOwnPlaysOnAlike)
{
    ReseedWorldRandom();
    COMPUTER_GAME realms(COMPUTER_MAP::seven_realms);
    ASSERT_TRUE(realms.ok);
    realms.Run(SAVED_AT);
    WORLD_CONTAINER& container = *realms.container;
    WORLD_AI.delete_manager(container.computer_players);
    container.computer_players = nullptr;
    for (PLAYER_SLOT& slot : GAME_CONTROL.slots)
        slot.control_type = control_human_mouse_1;
    std::filesystem::create_directory(dir_->File("SAVE"));
    ASSERT_TRUE(SaveGame(container, 1));
    // The world's generator is not part of a save: each load starts it
    // where it stood at the save, as in a game loaded there and then.
    const RANDOM at_the_save = WORLD_RANDOM;
    const SAVE_SET went_on = PlayOn(container);

    WORLD_RANDOM = at_the_save;
    std::string refusal;
    ASSERT_TRUE(LoadGame(container, 1, &refusal)) << refusal;
    EXPECT_EQ(FirstDifference(PlayOn(container), went_on), "") << "loaded after the game went on";

    WORLD_RANDOM = at_the_save;
    ASSERT_TRUE(LoadGame(container, 1, &refusal)) << refusal;
    ASSERT_TRUE(SaveGame(container, 2));
    ASSERT_TRUE(LoadGame(container, 2, &refusal)) << refusal;
    EXPECT_EQ(FirstDifference(PlayOn(container), went_on), "") << "loaded from a save of the loaded game";
}

}  // namespace
