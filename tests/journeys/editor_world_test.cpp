// Journey 7, a map from the editor: `mapedit` makes a new world of open
// land with three headquarters and saves it under the name its requester offers;
// the game's world chooser lists it among the editor's worlds and previews
// it; a free game is played on it and saved, and the save tells which world
// it was.
#include "tests/journeys/free_game_script.h"
#include "tests/journeys/journey_test_support.h"
#include "tests/journeys/saved_game.h"

namespace journey {
namespace {

/// A world step every 7.5 ticks: 400 steps.
constexpr int kPlayedTicks = 3000;

/// The new-map window's base terrain steps from the first choice to a
/// ground where headquarters stand.
constexpr int kStepsToBuildingLand = 10;

/// Seven presses of an arrow key scroll the editor's view by 12 nodes, four
/// by 13 rows: three views that far apart keep the headquarters apart.
int Scroll(SCRIPT& script, int tick, const std::string& key, int times)
{
    for (int n = 0; n < times; ++n, tick += 3) script.Key(tick, key);
    return tick;
}

void MakeAWorldInTheEditor(SCRIPT& script)
{
    // 64 x 64 nodes, climate 1.
    script.Click(40, 273, 158);
    script.Click(48, 273, 158);
    script.Click(56, 273, 198);
    script.Click(64, 273, 198);
    script.Click(72, 318, 238);
    int tick = 80;
    for (int n = 0; n < kStepsToBuildingLand; ++n, tick += 8) script.Click(tick, 363, 283);
    script.Click(tick, 318, 323);  // create
    script.Click(tick + 10, 254, 116);  // the new-map window closed
    script.Key(tick + 20, "F11");  // the player window: three players, the first chosen
    tick = Scroll(script, tick + 30, "LEFT", 7);
    script.Click(tick + 2, 420, 300);
    tick = Scroll(script, tick + 12, "RIGHT", 14);
    script.Click(tick + 2, 20, 216);  // the second player's row
    script.Click(tick + 10, 420, 300);
    tick = Scroll(script, tick + 20, "DOWN", 4);
    script.Click(tick + 2, 20, 236);  // the third player's row
    script.Click(tick + 10, 420, 300);
    script.Shot(tick + 25, "editor_world_made_expected.png");
    script.Key(tick + 30, "F2");
    script.Click(tick + 40, 368, 287);  // "Save" under the offered name
    script.Quit(tick + 60);
    script.Key(tick + 80, "ENTER");
}

TEST_F(JOURNEY, AWorldMadeInTheEditorIsChosenPreviewedAndPlayedInTheGame)
{
    SCRIPT editor = NewScript();
    MakeAWorldInTheEditor(editor);
    const COMMAND_RESULT made = Run(kMapedit, GameFolder(), editor);
    EXPECT_EQ(made.exit_code, 1) << made.output;
    EXPECT_EQ(made.output.find("ERROR"), std::string::npos) << made.output;
    ASSERT_TRUE(fs::exists(GameFolder() / "WORLDS" / "noname.twd")) << made.output;

    SCRIPT game = NewScript();
    game.Key(20, "SPACE");
    game.Click(40, 380, 110);   // the main page's "Free game"
    game.Click(70, 125, 350);   // the map button opens the chooser
    game.Click(100, 368, 148);  // "Your worlds"
    game.Click(130, 250, 140);  // "NONAME", listed before "SAMPLE"
    game.Shot(150, "editor_world_preview_expected.png");
    game.Click(160, 368, 256);  // "Choose"
    game.Shot(190, "editor_world_players_expected.png");
    game.Click(200, 125, 424);  // "Start the game"
    const int played = 500 + kPlayedTicks;
    game.Key(played - 20, "H");  // the view on the headquarters
    game.Shot(played, "editor_world_played_expected.png");
    SaveIntoTheFirstSlot(game, played + 20);
    LeaveTheGame(game, played + 200);
    const COMMAND_RESULT run = Run(kGame, GameFolder(), game);
    EXPECT_EQ(run.exit_code, 1) << run.output;
    EXPECT_EQ(run.output.find("ERROR"), std::string::npos) << run.output;

    GAME_CONTROL_BLOCK saved{};
    ASSERT_TRUE(SavedControlBlock(GameFolder(), 900, saved));
    EXPECT_EQ(saved.game_mode, game_mode_free);
    EXPECT_STREQ(saved.map_file_name, "worlds\\NONAME.twd");
    EXPECT_EQ(saved.map_width, 64);
    EXPECT_EQ(saved.map_height, 64);
    EXPECT_EQ(saved.climate, 1);
    for (int a = 0; a < CONTROL_PLAYERS; ++a) EXPECT_EQ(saved.slots[a].active != 0, a < 3) << a;
    ExpectShotsAsKept(editor);
    ExpectShotsAsKept(game);
}

}  // namespace
}  // namespace journey
