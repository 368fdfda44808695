// The shipped practice game, loaded as the start menu's "Practice game"
// has the game load it and saved again with the game's own writers.
#include "tools/mkdata/missions/practice_save.h"

#include <gtest/gtest.h>

#include "session/game_loop_values.h"
#include "session/save_files.h"
#include "session/world_container.h"
#include "tools/mkdata/generated_tree_test_support.h"
#include "world/control/game_control_block.h"
#include "world/map/landscape.h"
#include "world/players/player_stats.h"
#include "world/world.h"
#include "world/world_values.h"

namespace {

// The world's state is in globals that outlive a test, so the fixture sets the control block
// before the test and puts back the save number, control block and game time after it. The classes
// are registered before a test reads any save.
class PracticeSaveTest : public GeneratedTree {
protected:
    void SetUp() override
    {
        GeneratedTree::SetUp();
        RegisterLandscapeClasses();
        RegisterWorldClasses();
        GAME_CONTROL = InitialGameControlBlock();
    }
    void TearDown() override
    {
        LOAD_SAVE_NUMBER = NO_SAVE_NUMBER;
        GAME_CONTROL = InitialGameControlBlock();
        GAME_TIME = 0;
        GeneratedTree::TearDown();
    }
};

TEST_F(PracticeSaveTest, ItLoadsAsAFreeGameOfTheHumanAloneAMinuteIntoTheDefaultWorld)
{
    // Set before the container is built: its constructor is given no number, and MakePracticeSave
    // sets NO_SAVE_NUMBER at the same point to get a new world.
    LOAD_SAVE_NUMBER = PRACTICE_SAVE_NUMBER;
    const SAVE_SET shipped = ReadSaveSet(PRACTICE_SAVE_NUMBER);
    EXPECT_FALSE(shipped.present[save_deskt]) << "the tool has no desktops to save";
    WORLD_CONTAINER container;
    EXPECT_EQ(GAME_TIME, PRACTICE_GAME_STEPS);
    EXPECT_EQ(+GAME_CONTROL.game_mode, game_mode_free);
    EXPECT_EQ(+GAME_CONTROL.victory_rule, victory_none);
    EXPECT_STREQ(GAME_CONTROL.map_file_name, "DATA\\MAPS3\\OMAP00.WLD");
    EXPECT_EQ(+GAME_CONTROL.slots[0].active, 1);
    EXPECT_EQ(+GAME_CONTROL.slots[0].control_type, control_human_mouse_1);
    // The plus turns the 8-bit slot into an int, so a failure prints a number and not a character.
    for (uint8_t slot = 1; slot < CONTROL_PLAYERS; ++slot) EXPECT_EQ(+GAME_CONTROL.slots[slot].active, 0) << +slot;
    // An assertion that ends the test, as the next line uses the pointer.
    ASSERT_NE(container.landscape, nullptr);
    EXPECT_EQ(container.landscape->Width(), +GAME_CONTROL.map_width);
    EXPECT_GT(GetPlayerBuildingTotal(0), 0) << "the headquarters stands";
    EXPECT_EQ(GetPlayerBuildingTotal(1), 0);

    // Saved again at once, the game writes the very bytes that are shipped.
    const SAVE_SET again = CaptureWorldFiles(container);
    // No step has run since the load, so a difference means that loading or capturing changed a
    // stored value. Comparing inside EXPECT_TRUE keeps the files' bytes out of the failure text,
    // which names the file instead.
    for (int file = 0; file < save_file_count; ++file) {
        if (file == save_deskt) continue;
        EXPECT_TRUE(again.bytes[file] == shipped.bytes[file]) << SaveFileName(SAVE_FILE(file), PRACTICE_SAVE_NUMBER);
    }
}

}  // namespace
