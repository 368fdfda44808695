// End to end: the game program under the null front end with an input
// script, in a data tree made by the data tool. From the title page it goes
// to the free game, opens the world chooser, picks the second world, starts
// with one human and the computers the map gives, plays about 2,000 world
// steps while the pointer scrolls the view, opens the quit window with the
// window's close request, quits with Enter, is back on the main page and
// leaves through the closing texts. It checks the exit code, the console,
// the menu's shots against the pictures beside this test (checked by eye)
// and that the game's view moved.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "game/menu_e2e_test_support.h"

namespace {

using namespace menu_e2e;

/// 2,000 world steps of 7.5 ticks each from the start of the game; 100 in
/// the sanitizer tree, whose game runs many times slower.
#ifdef FLAGSTONE_SANITIZED_TREE
constexpr int kGameSteps = 100;
#else
constexpr int kGameSteps = 2000;
#endif
constexpr int kGameStart = 400;
constexpr int kGameEnd = kGameStart + kGameSteps * 15 / 2;

struct KEPT_SHOT {
    const char* file;
    int tick;
};
constexpr KEPT_SHOT kKeptShots[] = {
    {"menu_e2e_chooser_expected.png", 120},
    {"menu_e2e_free_game_expected.png", 150},
    {"menu_e2e_main_expected.png", kGameEnd + 200},
};

std::string Script(const std::filesystem::path& folder)
{
    std::string script = Key(20, "SPACE");
    script += Click(40, 380, 110);   // the main page's "Free game"
    script += Click(70, 125, 350);   // the map button opens the chooser
    script += Click(100, 250, 147);  // its second world
    script += Shot(kKeptShots[0].tick, folder / kKeptShots[0].file);
    script += Click(130, 368, 256);  // "Choose"
    script += Shot(kKeptShots[1].tick, folder / kKeptShots[1].file);
    script += Click(160, 125, 424);  // "Start the game"
    script += Shot(kGameStart + 200, folder / "game_start.png");
    // The pointer at the right edge scrolls the view, then rests.
    script += "at " + std::to_string(kGameStart + 300) + " mouse 639 240\n";
    script += "at " + std::to_string(kGameStart + 400) + " mouse 320 240\n";
    script += Shot(kGameEnd - 100, folder / "game_end.png");
    script += "at " + std::to_string(kGameEnd) + " quit\n";  // the quit window
    script += Key(kGameEnd + 100, "ENTER");
    script += Shot(kKeptShots[2].tick, folder / kKeptShots[2].file);
    script += LeaveFromMainPage(kGameEnd + 300);
    return script;
}

TEST(MenuGameEndToEnd, AFreeGameFromTheMenuPlaysAndReturnsToTheMenu)
{
    TEMP_FOLDER data;
    const COMMAND_RESULT made = CopyDataSet(data);
    ASSERT_EQ(made.exit_code, 0) << made.output;
    TEMP_FOLDER shots;
    const COMMAND_RESULT run = RunGame(data, Script(shots.path()));

    EXPECT_EQ(run.exit_code, 1) << run.output;
    EXPECT_EQ(run.output.find("ERROR"), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("runtime error"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("Mouse port: PS2 mouse detected.\n"), std::string::npos) << run.output;

    for (const KEPT_SHOT& kept : kKeptShots) ExpectKeptShot(shots.path() / kept.file, kept.file);
    const std::vector<uint8_t> game_start = ReadShot(shots.path() / "game_start.png", kWidth, kHeight);
    const std::vector<uint8_t> game_end = ReadShot(shots.path() / "game_end.png", kWidth, kHeight);
    ASSERT_FALSE(game_start.empty());
    ASSERT_FALSE(game_end.empty());
    EXPECT_NE(game_start, game_end) << "the view did not move";
}

}  // namespace
