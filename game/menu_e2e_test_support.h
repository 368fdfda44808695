// For the end-to-end tests of the start menu: input-script lines, the game
// program run under the null front end in a copy of the data set, and its
// shots compared with the pictures kept beside the tests.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/gfx/shot_test_support.h"
#include "test_support/mkdata_run_test_support.h"

namespace menu_e2e {

constexpr int kWidth = 640;
constexpr int kHeight = 480;

inline std::string Click(int tick, int x, int y)
{
    return "at " + std::to_string(tick) + " mouse " + std::to_string(x) + " " + std::to_string(y) + "\nat " +
           std::to_string(tick + 2) + " button left down\nat " + std::to_string(tick + 4) + " button left up\n";
}

inline std::string Key(int tick, const char* key)
{
    return "at " + std::to_string(tick) + " key down " + key + "\nat " + std::to_string(tick + 2) + " key up " +
           key + "\n";
}

inline std::string Shot(int tick, const std::filesystem::path& file)
{
    return "at " + std::to_string(tick) + " shot " + file.string() + "\n";
}

/// From the main page: Esc, then clicks through the closing texts; a run
/// that missed a step ends through the quit lines instead of hanging.
inline std::string LeaveFromMainPage(int tick)
{
    std::string script = Key(tick, "ESC");
    for (int text = 0; text < 3; ++text) script += Click(tick + 100 + 20 * text, 300, 300);
    script += "at " + std::to_string(tick + 20000) + " quit\nat " + std::to_string(tick + 20040) + " quit\n";
    return script;
}

/// Runs the game built beside this test program in the data set copy's game
/// tree, with the script and the command-line words, console and errors
/// together in the output.
inline COMMAND_RESULT RunGame(const TEMP_FOLDER& data, const std::string& script, const std::string& arguments = "")
{
    const std::filesystem::path script_file = data.path() / "script.txt";
    std::ofstream(script_file) << script;
    const auto game = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "game";
    return RunCommand("cd '" + (data.path() / "game").string() + "' && env PLATFORM_FRONTEND=null PLATFORM_SCRIPT='" +
                      script_file.string() + "' '" + game.string() + "' " + arguments + " 2>&1");
}

/// Adds a failure unless the shot was taken and equals the picture `kept`
/// beside the tests; a differing shot is copied into the build folder.
inline void ExpectKeptShot(const std::filesystem::path& shot, const char* kept)
{
    const std::vector<uint8_t> drawn = ReadShot(shot, kWidth, kHeight);
    ASSERT_FALSE(drawn.empty()) << kept << " was not taken";
    const std::filesystem::path kept_path = std::filesystem::path(FLAGSTONE_SOURCE_DIR) / "game" / kept;
    if (drawn == ReadShot(kept_path, kWidth, kHeight)) return;
    const std::filesystem::path actual = std::filesystem::path(FLAGSTONE_BINARY_DIR) / kept;
    std::filesystem::copy_file(shot, actual, std::filesystem::copy_options::overwrite_existing);
    ADD_FAILURE() << kept << " differs from the kept picture; drawn: " << actual;
}

/// The pixels of a shot inside the rectangle, row by row.
inline std::vector<uint8_t> ShotPart(const std::filesystem::path& shot, int x, int y, int w, int h)
{
    const std::vector<uint8_t> all = ReadShot(shot, kWidth, kHeight);
    std::vector<uint8_t> part;
    if (all.empty()) return part;
    const size_t bytes_per_pixel = all.size() / (size_t(kWidth) * kHeight);
    for (int row = y; row < y + h; ++row) {
        const auto start = all.begin() + std::ptrdiff_t((size_t(row) * kWidth + size_t(x)) * bytes_per_pixel);
        part.insert(part.end(), start, start + std::ptrdiff_t(size_t(w) * bytes_per_pixel));
    }
    return part;
}

}  // namespace menu_e2e
