// Journey 2, a free game against the computer: "OMAP01" with one human and
// three computer players of different characters. The human builds a
// woodcutter beside the headquarters and a road to it through the popup,
// then the game runs at top speed for more than 20,000 world steps with
// the view brought back to the headquarters again and again; a save at the
// start and one at the end show the woodcutter standing and the computer
// players' land grown.
#include "tests/journeys/free_game_script.h"
#include "tests/journeys/journey_test_support.h"
#include "tests/journeys/saved_game.h"

namespace journey {
namespace {

constexpr int kStartSave = FIRST_SAVE_NUMBER;
constexpr int kEndSave = FIRST_SAVE_NUMBER + 1;
constexpr uint32_t kPlayedSteps = 20000;
constexpr uint8_t kWoodcutter = 0;

TEST_F(JOURNEY, AFreeGameAgainstThreeComputersPlaysAndSaves)
{
    SCRIPT script = NewScript();
    StartFreeGameOnOmap01(script, "free_");
    script.Key(kFreeGameStarted + 20, "H");
    script.Shot(kFreeGameStarted + 40, "free_start_expected.png");
    SaveIntoTheFirstSlot(script, kFreeGameStarted + 45);
    RoadAndWoodcutter(script, kFreeGameStarted + 120, kOmap01Woodcutter, "free_");
    RunAtTopSpeed(script, kFreeGameStarted + 300);
    // A hundred steps every 7.5 ticks: 20,000 steps take 1,500 ticks, and
    // frames do not come exactly on the ticks.
    constexpr int kPlayedTick = kFreeGameStarted + 340 + 1700;
    for (int tick = kFreeGameStarted + 400; tick < kPlayedTick; tick += 150) script.Key(tick, "H");
    script.Shot(kPlayedTick, "free_played_expected.png");
    script.Key(kPlayedTick + 20, "F2");
    script.Click(kPlayedTick + 60, 320, 124);  // the second slot
    LeaveTheGame(script, kPlayedTick + 200);
    const COMMAND_RESULT run = Run(kGame, GameFolder(), script);
    EXPECT_EQ(run.exit_code, 1) << run.output;
    EXPECT_EQ(run.output.find("ERROR"), std::string::npos) << run.output;

    GAME_CONTROL_BLOCK saved{};
    ASSERT_TRUE(SavedControlBlock(GameFolder(), kEndSave, saved));
    EXPECT_EQ(saved.game_mode, game_mode_free);
    EXPECT_STREQ(saved.map_title, "Dry Steppe");
    EXPECT_EQ(saved.slots[0].control_type, control_human_mouse_1);
    for (int a = 1; a <= 3; ++a) {
        EXPECT_NE(saved.slots[a].active, 0) << a;
        EXPECT_EQ(saved.slots[a].control_type, control_computer) << a;
        for (int b = 0; b < a; ++b) EXPECT_NE(saved.slots[a].character, saved.slots[b].character) << a << b;
    }
    for (int a = 4; a < CONTROL_PLAYERS; ++a) EXPECT_EQ(saved.slots[a].active, 0) << a;
    GAME_CONTROL_BLOCK started{};
    ASSERT_TRUE(SavedControlBlock(GameFolder(), kStartSave, started));
    EXPECT_GE(saved.saved_game_time, started.saved_game_time + kPlayedSteps);

    SAVE_DIRECTORY directory{};
    ASSERT_TRUE(SavedDirectory(GameFolder(), directory));
    for (int slot : {0, 1}) {
        EXPECT_EQ(directory.slots[slot].used, 1) << slot;
        EXPECT_EQ(directory.slots[slot].human_players, 1) << slot;
        EXPECT_EQ(std::string(directory.slots[slot].name).rfind("'Dry Steppe'-", 0), 0u) << directory.slots[slot].name;
    }
    EXPECT_EQ(directory.slots[2].used, 0);

    std::array<PLAYER_STATS, STATS_PLAYERS> before{};
    std::array<PLAYER_STATS, STATS_PLAYERS> after{};
    ASSERT_TRUE(SavedStatistics(GameFolder(), kStartSave, before));
    ASSERT_TRUE(SavedStatistics(GameFolder(), kEndSave, after));
    EXPECT_EQ(before[0].buildings[kWoodcutter], 0);
    EXPECT_EQ(after[0].buildings[kWoodcutter], 1) << "the human's woodcutter stands";
    for (int computer = 1; computer <= 3; ++computer) {
        EXPECT_GT(before[computer].land_area, 0u) << computer;
        EXPECT_GT(after[computer].land_area, before[computer].land_area * 3 / 2)
            << "computer " << computer << " spread its land";
    }
    EXPECT_EQ(after[4].land_area, 0u) << "no land for a player who does not play";
    ExpectShotsAsKept(script);
}

}  // namespace
}  // namespace journey
