// End to end: the editor program under the null front end with an input
// script, in a data tree made by the data tool. It starts on a new world,
// holds the left button with the height tool under the pointer, switches to
// the largest brush with a key and holds it again elsewhere, and leaves
// through the window's close request. It checks the exit code, the console and the shots of each
// stage against the pictures beside this test (checked by eye).
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/gfx/shot_test_support.h"
#include "session/map_game_test_fixture.h"
#include "session/world_container.h"
#include "engine/gfx/map_layers.h"
#include "world/map/map_pos.h"
#include "test_support/mkdata_run_test_support.h"

namespace {

constexpr int kWidth = 640;
constexpr int kHeight = 480;

struct KEPT_SHOT {
    const char* file;
    int tick;
};
constexpr KEPT_SHOT kKeptShots[] = {
    {"mapedit_e2e_start_expected.png", 150},
    {"mapedit_e2e_brush_expected.png", 320},
    {"mapedit_e2e_wide_brush_expected.png", 480},
};

/// Reads each shot the script took and compares it with the picture kept
/// beside this test; a differing one is copied to the build folder.
template <size_t N>
void CompareShots(const std::filesystem::path& folder, const KEPT_SHOT (&shots)[N],
                  std::vector<std::vector<uint8_t>>& drawn)
{
    const std::filesystem::path kept_folder = std::filesystem::path(FLAGSTONE_SOURCE_DIR) / "mapedit";
    for (const KEPT_SHOT& kept : shots) {
        drawn.push_back(ReadShot(folder / kept.file, kWidth, kHeight));
        ASSERT_FALSE(drawn.back().empty()) << kept.file << " was not taken";
        if (drawn.back() != ReadShot(kept_folder / kept.file, kWidth, kHeight)) {
            const std::filesystem::path actual = std::filesystem::path(FLAGSTONE_BINARY_DIR) / kept.file;
            std::filesystem::copy_file(folder / kept.file, actual, std::filesystem::copy_options::overwrite_existing);
            ADD_FAILURE() << kept.file << " differs from the kept picture; drawn: " << actual;
        }
    }
}

std::string At(int tick, const std::string& what) { return "at " + std::to_string(tick) + " " + what + "\n"; }

std::string Key(int tick, const char* key)
{
    return At(tick, std::string("key down ") + key) + At(tick + 2, std::string("key up ") + key);
}

/// The left button held over the map for `ticks`.
std::string Hold(int tick, int x, int y, int ticks)
{
    return At(tick, "mouse " + std::to_string(x) + " " + std::to_string(y)) + At(tick + 2, "button left down") +
           At(tick + 2 + ticks, "button left up");
}

std::string Script(const std::filesystem::path& folder)
{
    std::string script = At(kKeptShots[0].tick, "shot " + (folder / kKeptShots[0].file).string());
    // Beside the new-map window, which the editor opens at start.
    script += Hold(200, 150, 200, 40);
    script += At(kKeptShots[1].tick, "shot " + (folder / kKeptShots[1].file).string());
    script += Key(340, "4");  // brush size 3
    script += Hold(360, 200, 300, 40);
    script += At(kKeptShots[2].tick, "shot " + (folder / kKeptShots[2].file).string());
    // The first close request opens the quit window; the second ends the
    // program.
    script += At(600, "quit") + At(640, "quit");
    return script;
}

TEST(MapEditorEndToEnd, StartsOnANewWorldAndShowsTheBrushUnderThePointer)
{
    TEMP_FOLDER data;
    const COMMAND_RESULT made = CopyDataSet(data);
    ASSERT_EQ(made.exit_code, 0) << made.output;
    TEMP_FOLDER shots;
    const std::filesystem::path script = shots.path() / "script.txt";
    std::ofstream(script) << Script(shots.path());
    const auto editor = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "mapedit";
    const COMMAND_RESULT run =
        RunCommand("cd '" + (data.path() / "game").string() + "' && env PLATFORM_FRONTEND=null PLATFORM_SCRIPT='" +
                   script.string() + "' '" + editor.string() + "' 2>&1");

    EXPECT_EQ(run.exit_code, 1) << run.output;
    EXPECT_EQ(run.output.find("OUTER MAIN LOOP ERROR"), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("runtime error"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("bytes for game heap allocated.\n"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("Mouse port: PS2 mouse detected.\n"), std::string::npos) << run.output;

    std::vector<std::vector<uint8_t>> drawn;
    ASSERT_NO_FATAL_FAILURE(CompareShots(shots.path(), kKeptShots, drawn));
    EXPECT_NE(drawn[0], drawn[1]) << "no brush under the pointer";
    EXPECT_NE(drawn[1], drawn[2]) << "the key did not widen the brush";
}

TEST(MapEditorProgram, TheHelpRequestPrintsTheHelpAndEndsWithZero)
{
    const auto editor = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "mapedit";
    TEMP_FOLDER empty;
    const COMMAND_RESULT run = RunCommand("cd '" + empty.path().string() + "' && env PLATFORM_FRONTEND=null '" +
                                          editor.string() + "' ? 2>&1");
    EXPECT_EQ(run.exit_code, 0) << run.output;
    EXPECT_NE(run.output.find("\n\nFlagstone map editor version "), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("\n\nHEAP_MIN_SIZE=bytes: Minimum size of game heap.\n"
                              "HEAP_MAX_SIZE=bytes: Maximum size of game heap.\n"
                              "LEAVE_AVAILABLE=bytes: XMS Memory to leave available.\n"
                              "SYS_LOG_ON: Enable system log file.\n\n"),
              std::string::npos)
        << run.output;
    EXPECT_EQ(run.output.find("QUIET"), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("bytes for game heap"), std::string::npos) << "help comes before anything else";
}

TEST(MapEditorProgram, WithoutItsDataTheEditorEndsWithTheMainGuardsLine)
{
    const auto editor = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "mapedit";
    TEMP_FOLDER empty;
    const COMMAND_RESULT run =
        RunCommand("cd '" + empty.path().string() + "' && env PLATFORM_FRONTEND=null '" + editor.string() + "' 2>&1");
    EXPECT_EQ(run.exit_code, 1) << run.output;
    EXPECT_NE(run.output.find("OUTER MAIN LOOP ERROR: "), std::string::npos) << run.output;
}

// The new-map window's controls on the 640 x 480 desktop.
constexpr int kWidthLess[] = {273, 158};
constexpr int kHeightLess[] = {273, 198};
constexpr int kClimateButton[] = {318, 238};
constexpr int kTerrainMore[] = {363, 283};
constexpr int kCreateButton[] = {318, 323};
constexpr int kNewMapClose[] = {254, 116};
// The file requester's second listed name (after the data set's "SAMPLE") and its confirming button.
constexpr int kSecondListedName[] = {242, 182};
constexpr int kRequesterConfirm[] = {368, 287};

constexpr KEPT_SHOT kWorldShots[] = {
    {"mapedit_e2e_new_map_expected.png", 230},
    {"mapedit_e2e_mountain_expected.png", 330},
    {"mapedit_e2e_quit_window_expected.png", 730},
};
/// Taken only if the quit window did not end the editor.
constexpr int kAfterQuitTick = 800;

std::string Click(int tick, const int (&at)[2])
{
    return At(tick, "mouse " + std::to_string(at[0]) + " " + std::to_string(at[1])) + At(tick + 4, "button left down") +
           At(tick + 6, "button left up");
}

/// A new 64 x 64 map of climate 1 on land, a mountain raised on it, a file
/// that is no world opened by name, the world saved under that name (the
/// requester offers the last name opened), and the quit window confirmed.
std::string WorldScript(const std::filesystem::path& folder)
{
    std::string script;
    script += Click(100, kWidthLess) + Click(110, kWidthLess);
    script += Click(120, kHeightLess) + Click(130, kHeightLess);
    script += Click(140, kClimateButton);
    script += Click(150, kTerrainMore) + Click(160, kTerrainMore);
    script += Click(170, kCreateButton);
    script += At(kWorldShots[0].tick, "shot " + (folder / kWorldShots[0].file).string());
    script += Click(240, kNewMapClose);
    script += Hold(260, 320, 240, 4);
    script += At(kWorldShots[1].tick, "shot " + (folder / kWorldShots[1].file).string());
    script += Key(400, "F3");
    script += Click(430, kSecondListedName) + Click(450, kRequesterConfirm);
    script += Key(560, "F2");
    script += Click(600, kRequesterConfirm);
    script += At(700, "quit");
    script += At(kWorldShots[2].tick, "shot " + (folder / kWorldShots[2].file).string());
    script += Key(740, "RETURN");
    script += At(kAfterQuitTick, "shot " + (folder / "after_quit.png").string());
    script += At(900, "quit");
    return script;
}

class MapEditorWorldEndToEnd : public MAP_GAME_TEST {};

TEST_F(MapEditorWorldEndToEnd, AWorldMadeInTheEditorIsSavedAndRunsInTheGame)
{
    TEMP_FOLDER data;
    const COMMAND_RESULT made = CopyDataSet(data);
    ASSERT_EQ(made.exit_code, 0) << made.output;
    const std::filesystem::path worlds = data.path() / "game" / "WORLDS";
    // Not a world: opening it must leave the editor, its world and its
    // pointer as they were.
    std::ofstream(worlds / "mymap.twd") << "no world in here";
    TEMP_FOLDER shots;
    const std::filesystem::path script = shots.path() / "script.txt";
    std::ofstream(script) << WorldScript(shots.path());
    const auto editor = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "mapedit";
    const COMMAND_RESULT run =
        RunCommand("cd '" + (data.path() / "game").string() + "' && env PLATFORM_FRONTEND=null PLATFORM_SCRIPT='" +
                   script.string() + "' '" + editor.string() + "' 2>&1");

    EXPECT_EQ(run.output.find("OUTER MAIN LOOP ERROR"), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("GUI WINDOW ERROR"), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("runtime error"), std::string::npos) << run.output;
    EXPECT_FALSE(std::filesystem::exists(shots.path() / "after_quit.png")) << "the quit window did not end the editor";
    EXPECT_EQ(run.exit_code, 1) << "the editor ends with 1 after the quit window too";

    std::vector<std::vector<uint8_t>> drawn;
    ASSERT_NO_FATAL_FAILURE(CompareShots(shots.path(), kWorldShots, drawn));
    EXPECT_NE(drawn[0], drawn[1]) << "the mountain does not show";

    ASSERT_GT(std::filesystem::file_size(worlds / "mymap.twd"), 1000u) << "the world was not saved";
    std::filesystem::copy_file(worlds / "mymap.twd", dir_->File("mymap.twd"));
    std::strcpy(GAME_CONTROL.map_file_name, "mymap.twd");
    WORLD_CONTAINER container;
    EXPECT_EQ(MAP_SIZE.width, 64);
    EXPECT_EQ(MAP_SIZE.height, 64);
    // The press lasted four ticks and the tool works once a tick: the top
    // stands a few steps above the plain, far below the height limit.
    int top = 0;
    for (int16_t y = 0; y < 64; ++y)
        for (int16_t x = 0; x < 64; ++x) top = std::max(top, GetNodeHeight(x, y) & 0x7F);
    const int plain = GetNodeHeight(0, 0) & 0x7F;
    EXPECT_GE(top - plain, 3) << "top " << top << " plain " << plain;
    EXPECT_LE(top - plain, 6) << "top " << top << " plain " << plain;
    container.RunSteps(100);
}

constexpr KEPT_SHOT kFailureShots[] = {
    {"mapedit_e2e_save_failed_expected.png", 200},
};
/// Taken only if the failed save had ended the editor or the quit window did not.
constexpr int kAfterFailureQuitTick = 400;

/// The world saved under the name the requester offers, where a folder
/// stands in the file's place; the message read and closed with Esc (the
/// message window takes every key while it is in front), then the quit window.
std::string FailedSaveScript(const std::filesystem::path& folder)
{
    std::string script;
    script += Click(60, kNewMapClose);
    script += Key(100, "F2");
    script += Click(150, kRequesterConfirm);
    script += At(kFailureShots[0].tick, "shot " + (folder / kFailureShots[0].file).string());
    script += Key(250, "ESCAPE");
    script += At(300, "quit");
    script += Key(340, "RETURN");
    script += At(kAfterFailureQuitTick, "shot " + (folder / "after_quit.png").string());
    script += At(500, "quit");
    return script;
}

TEST(MapEditorFailedSave, AWorldThatCannotBeWrittenIsReportedInAMessageAndTheEditorRunsOn)
{
    TEMP_FOLDER data;
    const COMMAND_RESULT made = CopyDataSet(data);
    ASSERT_EQ(made.exit_code, 0) << made.output;
    const std::filesystem::path worlds = data.path() / "game" / "WORLDS";
    std::filesystem::create_directory(worlds / "noname.twd");
    TEMP_FOLDER shots;
    const std::filesystem::path script = shots.path() / "script.txt";
    std::ofstream(script) << FailedSaveScript(shots.path());
    const auto editor = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "mapedit";
    const COMMAND_RESULT run =
        RunCommand("cd '" + (data.path() / "game").string() + "' && env PLATFORM_FRONTEND=null PLATFORM_SCRIPT='" +
                   script.string() + "' timeout 60 '" + editor.string() + "' 2>&1");

    EXPECT_NE(run.output.find("C:\\worlds\\noname.twd - ERROR 5 - Access denied!"), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("OUTER MAIN LOOP ERROR"), std::string::npos) << run.output;
    EXPECT_FALSE(std::filesystem::exists(shots.path() / "after_quit.png")) << "the quit window did not end the editor";
    EXPECT_EQ(run.exit_code, 1) << run.output;
    EXPECT_TRUE(std::filesystem::is_directory(worlds / "noname.twd")) << "what stood in the file's place is gone";
    EXPECT_FALSE(std::filesystem::exists(worlds / "noname.twd.new")) << "the temporary file was left behind";
    std::vector<std::vector<uint8_t>> drawn;
    ASSERT_NO_FATAL_FAILURE(CompareShots(shots.path(), kFailureShots, drawn));
}

}  // namespace
