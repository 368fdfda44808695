// Journey 3, save and load: during the free game on "OMAP01" the player
// saves into the first slot with the autosave set to every 15 minutes and
// plays on at top speed until the autosave slot fills. A new run of the
// game loads the first slot from the start menu's load page and plays on;
// loading the same slot again in the game, paused, and saving at once
// writes the seven files exactly as the first save did.
#include "tests/journeys/free_game_script.h"
#include "tests/journeys/journey_test_support.h"
#include "tests/journeys/saved_game.h"

namespace journey {
namespace {

constexpr int kFirstSlot = FIRST_SAVE_NUMBER;
constexpr int kAfterMenuLoad = FIRST_SAVE_NUMBER + 1;
constexpr int kReloaded = FIRST_SAVE_NUMBER + 2;
constexpr int kAutosaved = FIRST_SAVE_NUMBER + AUTOSAVE_SLOT;
// The shortest autosave interval in world steps, 15 minutes of play.
constexpr uint32_t kAutosaveSteps = 7200;

// The save window's slots, its first autosave interval ("15'") and the
// load window's slots as a game desktop and the start menu place them.
constexpr int kSaveSlotX = 320;
int SaveSlotY(int slot) { return 102 + 22 * slot; }
constexpr int kLoadCancelY = 386;

uint32_t SavedSteps(const fs::path& game_folder, int number)
{
    GAME_CONTROL_BLOCK block{};
    return SavedControlBlock(game_folder, number, block) ? block.saved_game_time : 0;
}

TEST_F(JOURNEY, ASavedGameLoadsFromTheStartMenuAndTheAutosaveFillsItsSlot)
{
    SCRIPT playing = NewScript();
    StartFreeGameOnOmap01(playing);
    RunAtTopSpeed(playing, kFreeGameStarted + 20);
    playing.AltKey(kFreeGameStarted + 200, "1");  // back to normal speed
    playing.Key(kFreeGameStarted + 220, "H");
    playing.Key(kFreeGameStarted + 240, "P");
    // A look at the load window, still empty, and back.
    playing.Key(kFreeGameStarted + 260, "F1");
    playing.Click(kFreeGameStarted + 300, kSaveSlotX, kLoadCancelY);
    playing.Key(kFreeGameStarted + 320, "F2");
    playing.Click(kFreeGameStarted + 360, 280, 380);  // every 15 minutes
    playing.Shot(kFreeGameStarted + 380, "save_window_expected.png");
    playing.Click(kFreeGameStarted + 390, kSaveSlotX, SaveSlotY(0));
    playing.Key(kFreeGameStarted + 420, "P");
    playing.AltKey(kFreeGameStarted + 440, "6");
    playing.Shot(kFreeGameStarted + 1100, "save_played_on_expected.png");
    LeaveTheGame(playing, kFreeGameStarted + 1120);
    const COMMAND_RESULT played = Run(kGame, GameFolder(), playing);
    EXPECT_EQ(played.exit_code, 1) << played.output;
    EXPECT_EQ(played.output.find("ERROR"), std::string::npos) << played.output;

    SAVE_DIRECTORY directory{};
    ASSERT_TRUE(SavedDirectory(GameFolder(), directory));
    const uint32_t saved_steps = SavedSteps(GameFolder(), kFirstSlot);
    ASSERT_GT(saved_steps, 1000u) << "the save comes after a while at top speed";
    EXPECT_EQ(directory.slots[0].used, 1);
    EXPECT_STREQ(directory.slots[0].name, "'Dry Steppe'-0:03");
    EXPECT_EQ(directory.slots[AUTOSAVE_SLOT].used, 1);
    EXPECT_GT(directory.slots[AUTOSAVE_SLOT].sequence, directory.slots[0].sequence);
    for (int slot = 1; slot < AUTOSAVE_SLOT; ++slot) EXPECT_EQ(directory.slots[slot].used, 0) << slot;
    GAME_CONTROL_BLOCK autosaved{};
    ASSERT_TRUE(SavedControlBlock(GameFolder(), kAutosaved, autosaved));
    EXPECT_EQ(autosaved.saved_game_time, saved_steps + kAutosaveSteps) << "15 minutes after the interval was set";
    EXPECT_EQ(autosaved.autosave_interval, 1u);

    SCRIPT loading = NewScript();
    loading.Key(20, "SPACE");
    loading.Click(40, 160, 220);  // the main page's "Load a game"
    loading.Shot(70, "load_page_expected.png");
    loading.Click(80, kSaveSlotX, MenuLoadSlotY(0));
    loading.Key(90, "P");
    loading.Shot(120, "loaded_expected.png");
    loading.Key(130, "F2");
    loading.Click(170, kSaveSlotX, SaveSlotY(1));
    // The same slot once more from the game's own load window, paused at
    // once so that no step runs before the save.
    loading.Key(200, "F1");
    loading.Click(240, kSaveSlotX, MenuLoadSlotY(0));
    loading.Key(246, "P");
    loading.Key(260, "F2");
    loading.Click(300, kSaveSlotX, SaveSlotY(2));
    LeaveTheGame(loading, 350);
    const COMMAND_RESULT loaded = Run(kGame, GameFolder(), loading);
    EXPECT_EQ(loaded.exit_code, 1) << loaded.output;
    EXPECT_EQ(loaded.output.find("ERROR"), std::string::npos) << loaded.output;

    // The first frame of a loaded game takes its one step, then the pause.
    EXPECT_EQ(SavedSteps(GameFolder(), kAfterMenuLoad), saved_steps + 1);
    const std::array<std::string, 7> first = SaveFiles(GameFolder(), kFirstSlot);
    const std::array<std::string, 7> again = SaveFiles(GameFolder(), kReloaded);
    for (size_t file = 0; file < first.size(); ++file) {
        EXPECT_FALSE(first[file].empty()) << file;
        EXPECT_TRUE(first[file] == again[file]) << "file " << file << " of the save differs after loading it";
    }
    ExpectShotsAsKept(playing);
    ExpectShotsAsKept(loading);
}

}  // namespace
}  // namespace journey
