// End to end: the editor program under the null front end with an input
// script, in a data tree made by the data tool. It starts on a new world,
// holds the left button with the height tool under the pointer, switches to
// the largest brush with a key and holds it again elsewhere, and leaves
// through the window's close request. It checks the exit code, the console and the shots of each
// stage against the pictures beside this test (checked by eye).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/gfx/shot_test_support.h"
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
    script += Hold(200, 320, 200, 40);
    script += At(kKeptShots[1].tick, "shot " + (folder / kKeptShots[1].file).string());
    script += Key(340, "4");  // brush size 3
    script += Hold(360, 200, 300, 40);
    script += At(kKeptShots[2].tick, "shot " + (folder / kKeptShots[2].file).string());
    // The editor's quit window is its own; the second close request ends
    // the program.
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

    const std::filesystem::path kept_folder = std::filesystem::path(FLAGSTONE_SOURCE_DIR) / "mapedit";
    std::vector<std::vector<uint8_t>> drawn;
    for (const KEPT_SHOT& kept : kKeptShots) {
        drawn.push_back(ReadShot(shots.path() / kept.file, kWidth, kHeight));
        ASSERT_FALSE(drawn.back().empty()) << kept.file << " was not taken";
        if (drawn.back() != ReadShot(kept_folder / kept.file, kWidth, kHeight)) {
            const std::filesystem::path actual = std::filesystem::path(FLAGSTONE_BINARY_DIR) / kept.file;
            std::filesystem::copy_file(shots.path() / kept.file, actual,
                                       std::filesystem::copy_options::overwrite_existing);
            ADD_FAILURE() << kept.file << " differs from the kept picture; drawn: " << actual;
        }
    }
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

}  // namespace
