// Journey 6, two on one screen with two mice: the start menu's options set
// the highest resolution they offer, 1024 x 768, and the free-game page
// gives the second player row the second mouse. That mouse plays through
// the serial-mouse path: a named pipe is the game's COM1, where the game
// looks for a second mouse beside its first. The test writes the second
// mouse's packets into the pipe while the script drives the first mouse and
// the keys; at each stage that needs the second mouse the game holds still
// after a shot until the packets are written. Each player places a flag on
// their own half through the popup, east of their headquarters; the keys
// reach the left half's desktop alone (the right one takes no keys), where
// the save window opens and the first mouse saves, and the keypad's keys
// act from there on the right half's desktop. The save shows both humans
// and both flags.
#include <algorithm>
#include <vector>

#include "tests/journeys/background_run.h"
#include "tests/journeys/free_game_script.h"
#include "tests/journeys/journey_test_support.h"
#include "tests/journeys/saved_game.h"
#include "tests/journeys/serial_mouse_pipe.h"

namespace journey {
namespace {

constexpr int kWidth = 1024;
constexpr int kHeight = 768;
// Long enough for the test to see the stage's shot and write the packets.
constexpr int kHoldMs = 1000;

// On the screen, each half shows its player's headquarters at the same place;
// the flag goes three nodes east of the headquarters' flag and a row north.
constexpr int kFlagX = 417;
constexpr int kFlagY = 398;
constexpr int kFlagNodesEast = 3;
constexpr int kFlagRowsNorth = 1;
// The popup puts the pointer on its small-building tab; the flag tab is
// beside it and the flag's button below that.
constexpr int kPopupPointerX = 204;
constexpr int kPopupPointerY = 437;
constexpr int kFlagTabDx = 34;
constexpr int kFlagTabDy = -47;
constexpr int kFlagButtonDx = 38;
constexpr int kFlagButtonDy = 42;

constexpr int kStarted = 650;
constexpr int kPopupsOpen = 850;

TEST_F(JOURNEY, TwoPlayersOnOneScreenEachPlaceAFlagWithTheirOwnMouse)
{
    SERIAL_MOUSE_PIPE second_mouse(work_.path() / "com1");
    ASSERT_TRUE(second_mouse.Ready());

    SCRIPT script = NewScript();
    script.Key(20, "SPACE");
    script.Click(40, 160, 300);  // the main page's options
    script.Click(70, 320, 160);  // the resolution page
    script.Shot(100, "split_resolutions_expected.png");
    script.Click(110, 320, 210);  // 1024 x 768, the highest the page offers
    script.Click(140, 320, 450);  // back to the main page
    script.Click(170, 380, 110);  // "Free game" on "OMAP00"
    // The second player row's control: the first mouse is the first
    // player's, so one click gives the second.
    script.Click(200, 490, 130);
    script.Shot(260, "split_players_expected.png");
    script.Click(270, 125, 424);  // "Start the game"
    script.Shot(kStarted, "split_start_expected.png", kWidth, kHeight);
    script.Hold(kStarted, kHoldMs);
    script.Click(kStarted + 10, kFlagX, kFlagY);
    script.PointerPlacedAt(kPopupPointerX, kPopupPointerY);
    script.Shot(kPopupsOpen, "split_popups_expected.png", kWidth, kHeight);
    script.Hold(kPopupsOpen, kHoldMs);
    const int tab_x = kPopupPointerX + kFlagTabDx;
    const int tab_y = kPopupPointerY + kFlagTabDy;
    script.Click(kPopupsOpen + 10, tab_x, tab_y);
    script.Click(kPopupsOpen + 30, tab_x + kFlagButtonDx, tab_y + kFlagButtonDy);
    // Closing, the popup gives the pointer back where it opened.
    script.PointerPlacedAt(kFlagX, kFlagY);
    script.Shot(kPopupsOpen + 110, "split_flags_expected.png", kWidth, kHeight);
    script.Key(kPopupsOpen + 120, "F2");
    script.Shot(kPopupsOpen + 160, "split_save_window_expected.png", kWidth, kHeight);
    script.Click(kPopupsOpen + 170, 255, 246);  // the first slot
    // The keypad's keys act on the right half's desktop: 5 opens its map.
    script.Key(kPopupsOpen + 220, "KP_5");
    script.Shot(kPopupsOpen + 260, "split_keypad_expected.png", kWidth, kHeight);
    LeaveTheGame(script, kPopupsOpen + 300);

    // The second pointer starts in the right half's top left corner.
    second_mouse.Move(kFlagX, kFlagY);
    second_mouse.Click();
    const std::vector<uint8_t> to_the_flag_node = second_mouse.Take();
    second_mouse.Move(kFlagTabDx, kFlagTabDy);
    second_mouse.Click();
    second_mouse.Move(kFlagButtonDx, kFlagButtonDy);
    second_mouse.Click();
    const std::vector<uint8_t> through_the_popup = second_mouse.Take();

    const fs::path output = work_.path() / "output.txt";
    BACKGROUND_RUN game(
        Command(kGame, GameFolder(), script, "PLATFORM_COM1='" + second_mouse.Path().string() + "'"), output);
    for (const auto& [shot, packets] : {std::pair{"split_start_expected.png", &to_the_flag_node},
                                        std::pair{"split_popups_expected.png", &through_the_popup}}) {
        ASSERT_TRUE(WaitForFile(script.Shots() / shot, 60)) << ReadFile(output);
        ASSERT_TRUE(second_mouse.Send(*packets));
    }
    EXPECT_EQ(game.Wait(), 1) << ReadFile(output);
    const std::string console = ReadFile(output);
    EXPECT_NE(console.find("TRY COM1 FOR SECONDARY MOUSE"), std::string::npos) << console;
    EXPECT_EQ(console.find("ERROR"), std::string::npos) << console;

    GAME_CONTROL_BLOCK saved{};
    ASSERT_TRUE(SavedControlBlock(GameFolder(), FIRST_SAVE_NUMBER, saved));
    EXPECT_EQ(saved.slots[0].control_type, control_human_mouse_1);
    EXPECT_EQ(saved.slots[1].control_type, control_human_mouse_2);
    const std::vector<FLAG> flags = SavedFlags(GameFolder(), FIRST_SAVE_NUMBER);
    for (uint8_t player : {0, 1}) {
        std::vector<FLAG> own;
        std::copy_if(flags.begin(), flags.end(), std::back_inserter(own),
                     [&](const FLAG& flag) { return flag.owner == player; });
        ASSERT_EQ(own.size(), 2u) << "the headquarters' flag and the new one of player " << int(player);
        // The headquarters' flag came first.
        EXPECT_EQ(own[1].x, own[0].x + kFlagNodesEast) << int(player);
        EXPECT_EQ(own[1].y, own[0].y - kFlagRowsNorth) << int(player);
    }
    ExpectShotsAsKept(script);
}

}  // namespace
}  // namespace journey
