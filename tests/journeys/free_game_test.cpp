// Journey 2, a free game against the computer (shortened): "OMAP01" with
// one human and three computer players of different characters, 1,000
// world steps, then a save into the first slot, whose control block and
// slot directory show what was played; out through the quit window.
#include "tests/journeys/free_game_script.h"
#include "tests/journeys/journey_test_support.h"
#include "tests/journeys/saved_game.h"

namespace journey {
namespace {

// 1,000 world steps of 7.5 ticks each.
constexpr int kPlayedTick = kFreeGameStarted + 7500;

TEST_F(JOURNEY, AFreeGameAgainstThreeComputersPlaysAndSaves)
{
    SCRIPT script = NewScript();
    StartFreeGameOnOmap01(script, "free_");
    script.Shot(kFreeGameStarted + 100, "free_start_expected.png");
    script.Key(kPlayedTick - 20, "H");  // the view back on the headquarters
    script.Shot(kPlayedTick, "free_played_expected.png");
    script.Key(kPlayedTick + 20, "F2");
    script.Click(kPlayedTick + 60, 320, 102);  // the save window's first slot
    LeaveTheGame(script, kPlayedTick + 200);
    const COMMAND_RESULT run = Run(kGame, GameFolder(), script);
    EXPECT_EQ(run.exit_code, 1) << run.output;
    EXPECT_EQ(run.output.find("ERROR"), std::string::npos) << run.output;

    GAME_CONTROL_BLOCK saved{};
    ASSERT_TRUE(SavedControlBlock(GameFolder(), 900, saved));
    EXPECT_EQ(saved.game_mode, game_mode_free);
    EXPECT_STREQ(saved.map_title, "Dry Steppe");
    EXPECT_EQ(saved.slots[0].control_type, control_human_mouse_1);
    for (int a = 1; a <= 3; ++a) {
        EXPECT_NE(saved.slots[a].active, 0) << a;
        EXPECT_EQ(saved.slots[a].control_type, control_computer) << a;
        for (int b = 0; b < a; ++b) EXPECT_NE(saved.slots[a].character, saved.slots[b].character) << a << b;
    }
    for (int a = 4; a < CONTROL_PLAYERS; ++a) EXPECT_EQ(saved.slots[a].active, 0) << a;
    SAVE_DIRECTORY directory{};
    ASSERT_TRUE(SavedDirectory(GameFolder(), directory));
    EXPECT_EQ(directory.slots[0].used, 1);
    EXPECT_EQ(directory.slots[0].human_players, 1);
    EXPECT_EQ(std::string(directory.slots[0].name).rfind("'Dry Steppe'-", 0), 0u) << directory.slots[0].name;
    EXPECT_EQ(directory.slots[1].used, 0);
    ExpectShotsAsKept(script);
}

}  // namespace
}  // namespace journey
