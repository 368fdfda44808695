// Journeys through the files the start menu opens. The main page's
// "Practice game" loads the shipped practice game, which plays on and saves;
// a save without its desktops' file loads from the load window; a damaged
// save and a cut world are refused with their file error in a message on
// the menu, which stays, and the practice game still plays after that.
#include <cstring>

#include "session/game_loop_values.h"
#include "tests/journeys/free_game_script.h"
#include "tests/journeys/journey_test_support.h"
#include "tests/journeys/saved_game.h"
#include "tools/mkdata/missions/practice_save.h"

namespace journey {
namespace {

// The main page's buttons, the start menu's load window and the message
// the menu shows over a page.
constexpr int kMainX = 160;
constexpr int kPracticeY = 150;
constexpr int kLoadY = 220;
constexpr int kLoadSlotX = 320;
constexpr int kMessageBackX = 320;
constexpr int kMessageBackY = 289;
// The world chooser's first entry.
constexpr int kChooserFirstX = 250;
constexpr int kChooserFirstY = 136;

// The game has loaded this long after the click that chose it.
constexpr int kLoaded = 400;

const char* const kSaveStems[] = {"WORLD", "TRANS", "CONTI", "CNTRL", "DESKT", "MAILS", "COMPY"};

fs::path SaveFile(const fs::path& game, const char* stem, int number)
{
    return game / "SAVE" / (std::string(stem) + std::to_string(number) + ".DAT");
}

/// Copies the files of save `from` that exist to save `to`; their count.
int CopySave(const fs::path& game, int from, int to)
{
    int copied = 0;
    for (const char* stem : kSaveStems) {
        if (!fs::exists(SaveFile(game, stem, from))) continue;
        fs::copy_file(SaveFile(game, stem, from), SaveFile(game, stem, to), fs::copy_options::overwrite_existing);
        ++copied;
    }
    return copied;
}

/// A directory whose only used slot names save 900 + `slot`.
void WriteDirectoryWithSlot(const fs::path& game, int slot)
{
    SAVE_DIRECTORY directory{};
    directory.counter = 1;
    directory.slots[slot].used = 1;
    directory.slots[slot].human_players = 1;
    directory.slots[slot].sequence = 1;
    std::strcpy(directory.slots[slot].name, "'Green Valley'-0:01");
    std::ofstream(game / "SAVE" / "DIR.DAT", std::ios::binary)
        .write(reinterpret_cast<const char*>(&directory), sizeof directory);
}

/// The first `keep` bytes of `from` as `to`.
void WriteCut(const fs::path& from, const fs::path& to, size_t keep)
{
    const std::string bytes = ReadFile(from);
    ASSERT_GT(bytes.size(), keep);
    std::ofstream(to, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(keep));
}

/// F2 and the save window's first slot at `tick`, then out of the game
/// through the quit window and the closing texts.
void SaveAndLeave(SCRIPT& script, int tick)
{
    SaveIntoTheFirstSlot(script, tick);
    LeaveTheGame(script, tick + 100);
}

class START_MENU_FILES : public JOURNEY {
protected:
    /// The game as the player ran it ended in order, having written
    /// nothing to the console about an error.
    static void ExpectOrderlyEnd(const COMMAND_RESULT& run)
    {
        EXPECT_EQ(run.exit_code, 1) << run.output;
        EXPECT_EQ(run.output.find("ERROR"), std::string::npos) << run.output;
    }
    /// The same after a refused file, whose error the file layer may also
    /// report on the console: the program went on.
    static void ExpectOrderlyEndAfterRefusal(const COMMAND_RESULT& run)
    {
        EXPECT_EQ(run.exit_code, 1) << run.output;
        EXPECT_EQ(run.output.find("OUTER MAIN LOOP ERROR"), std::string::npos) << run.output;
    }

    /// The first slot holds a game on the default world that has run past
    /// the practice game's minute: a game that loaded and played.
    void ExpectPlayedOnAndSaved()
    {
        GAME_CONTROL_BLOCK block{};
        ASSERT_TRUE(SavedControlBlock(GameFolder(), FIRST_SAVE_NUMBER, block)) << "nothing was saved";
        EXPECT_STREQ(block.map_title, "Green Valley");
        EXPECT_EQ(block.game_mode, game_mode_free);
        EXPECT_EQ(block.slots[0].active, 1);
        EXPECT_EQ(block.slots[1].active, 0);
        EXPECT_GT(block.saved_game_time, PRACTICE_GAME_STEPS + 20) << "the world did not run on";
    }
};

TEST_F(START_MENU_FILES, PracticeGameLoadsTheShippedGameWhichPlaysOn)
{
    for (const char* stem : {"WORLD", "TRANS", "CONTI", "CNTRL", "MAILS", "COMPY"})
        EXPECT_TRUE(fs::exists(SaveFile(GameFolder(), stem, PRACTICE_SAVE_NUMBER))) << stem << " is not shipped";
    SCRIPT script = NewScript();
    script.Key(20, "SPACE");
    script.Click(40, kMainX, kPracticeY);
    SaveAndLeave(script, 40 + kLoaded + 300);
    ExpectOrderlyEnd(Run(kGame, GameFolder(), script));
    ExpectPlayedOnAndSaved();
}

TEST_F(START_MENU_FILES, ASaveWithoutItsDesktopsFileLoadsFromTheLoadWindow)
{
    constexpr int kSlot = 1;
    ASSERT_EQ(CopySave(GameFolder(), PRACTICE_SAVE_NUMBER, FIRST_SAVE_NUMBER + kSlot), 6);
    ASSERT_FALSE(fs::exists(SaveFile(GameFolder(), "DESKT", FIRST_SAVE_NUMBER + kSlot)));
    WriteDirectoryWithSlot(GameFolder(), kSlot);
    SCRIPT script = NewScript();
    script.Key(20, "SPACE");
    script.Click(40, kMainX, kLoadY);
    script.Click(80, kLoadSlotX, MenuLoadSlotY(kSlot));
    SaveAndLeave(script, 80 + kLoaded + 300);
    ExpectOrderlyEnd(Run(kGame, GameFolder(), script));
    ExpectPlayedOnAndSaved();
    EXPECT_TRUE(fs::exists(SaveFile(GameFolder(), "DESKT", FIRST_SAVE_NUMBER))) << "a save of the game has them";
}

// The world file of a damaged save unpacks to less than its map: the load
// is refused on the main page, and after the message the practice game
// still starts and plays.
TEST_F(START_MENU_FILES, ADamagedSaveIsRefusedOnTheMenuWhichThenStillPlays)
{
    constexpr int kSlot = 2;
    constexpr int kDamaged = FIRST_SAVE_NUMBER + kSlot;
    ASSERT_EQ(CopySave(GameFolder(), PRACTICE_SAVE_NUMBER, kDamaged), 6);
    const fs::path world = SaveFile(GameFolder(), "WORLD", kDamaged);
    WriteCut(SaveFile(GameFolder(), "WORLD", PRACTICE_SAVE_NUMBER), world, fs::file_size(world) / 2);
    WriteDirectoryWithSlot(GameFolder(), kSlot);
    SCRIPT script = NewScript();
    script.Key(20, "SPACE");
    script.Click(40, kMainX, kLoadY);
    script.Click(80, kLoadSlotX, MenuLoadSlotY(kSlot));
    script.Shot(80 + kLoaded, "damaged_save_refused_expected.png");
    script.Click(80 + kLoaded + 20, kMessageBackX, kMessageBackY);
    script.Click(80 + kLoaded + 60, kMainX, kPracticeY);
    SaveAndLeave(script, 80 + 2 * kLoaded + 360);
    ExpectOrderlyEndAfterRefusal(Run(kGame, GameFolder(), script));
    ExpectShotsAsKept(script);
    ExpectPlayedOnAndSaved();
}

// A world cut short: the chooser previews it as damaged and, chosen, the
// menu shows why it is refused over the free game's page.
TEST_F(START_MENU_FILES, ACutWorldIsShownDamagedAndRefusedOnTheMenu)
{
    const fs::path maps = GameFolder() / "DATA" / "MAPS3";
    WriteCut(maps / "OMAP00.WLD", maps / "CUT.WLD", fs::file_size(maps / "OMAP00.WLD") * 3 / 5);
    SCRIPT script = NewScript();
    script.Key(20, "SPACE");
    script.Click(40, 380, 110);  // the main page's "Free game"
    script.Click(70, 125, 350);  // the map button opens the chooser
    script.Click(100, kChooserFirstX, kChooserFirstY);
    script.Shot(120, "cut_world_chooser_expected.png");
    script.Click(130, 368, 256);  // "Choose"
    script.Shot(160, "cut_world_refused_expected.png");
    script.Click(180, kMessageBackX, kMessageBackY);
    script.Key(220, "ESC");  // the free game's page, back to the main page
    LeaveTheMenu(script, 260);
    ExpectOrderlyEndAfterRefusal(Run(kGame, GameFolder(), script));
    ExpectShotsAsKept(script);
}

}  // namespace
}  // namespace journey
