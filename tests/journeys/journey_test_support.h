// For the journeys: a data set of their own for each, input scripts built
// step by step, runs of the programs of this build tree, and the shots of
// each stage compared with the pictures kept beside the tests. Every shot
// drawn is also copied into the build tree under the name of its kept
// picture, so that renewing the kept pictures is one copy of that folder.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "engine/gfx/shot_test_support.h"
#include "test_support/mkdata_run_test_support.h"

namespace journey {

namespace fs = std::filesystem;

inline const fs::path kGame = FLAGSTONE_BINARY_DIR "/game/game";
inline const fs::path kSetup = FLAGSTONE_BINARY_DIR "/setup/setup";
inline const fs::path kMapedit = FLAGSTONE_BINARY_DIR "/mapedit/mapedit";

/// A stage's shot: the kept picture's file name (beside the tests and in
/// the build tree's shots folder) and the picture's size.
struct STAGE_SHOT {
    std::string name;
    int width = 640;
    int height = 480;
};

/// An input script written line by line; ticks on the 60 Hz clock.
class SCRIPT {
public:
    explicit SCRIPT(fs::path shots) : shots_(std::move(shots)) {}

    void Key(int tick, const std::string& key)
    {
        Line(tick, "key down " + key);
        Line(tick + 2, "key up " + key);
    }
    void Type(int tick, const std::string& text) { Line(tick, "type " + text); }
    /// The pointer to x, y of the screen. The script moves the pointer by
    /// the distance between its own positions, so once the game has put the
    /// pointer somewhere itself (a popup onto its button), the script's
    /// positions are shifted by what `PointerPlacedAt` learned.
    void Mouse(int tick, int x, int y)
    {
        script_x_ = x + shift_x_;
        script_y_ = y + shift_y_;
        Line(tick, "mouse " + std::to_string(script_x_) + " " + std::to_string(script_y_));
    }
    /// The game put the pointer at x, y of the screen.
    void PointerPlacedAt(int x, int y)
    {
        shift_x_ = script_x_ - x;
        shift_y_ = script_y_ - y;
    }
    /// A press of the left button and its release where the pointer is.
    void Press(int tick)
    {
        Line(tick, "button left down");
        Line(tick + 2, "button left up");
    }
    /// The pointer to x, y, then a press of the button and its release.
    void Click(int tick, int x, int y, const std::string& button = "left")
    {
        Mouse(tick, x, y);
        Line(tick + 2, "button " + button + " down");
        Line(tick + 4, "button " + button + " up");
    }
    /// A key pressed with the left Alt key held.
    void AltKey(int tick, const std::string& key)
    {
        Line(tick, "key down LALT");
        Key(tick + 2, key);
        Line(tick + 6, "key up LALT");
    }
    void Com2(int tick, const std::string& hex) { Line(tick, "com2 " + hex); }
    void Quit(int tick) { Line(tick, "quit"); }
    /// The program stands still for `milliseconds` of host time.
    void Hold(int tick, int milliseconds) { Line(tick, "hold " + std::to_string(milliseconds)); }
    /// A shot kept beside the tests under `name`.
    void Shot(int tick, const std::string& name, int width = 640, int height = 480)
    {
        Keep(tick, "shot", name, width, height);
    }
    /// The first picture shown after `tick` that differs from the one shown
    /// then and is not all black (after the one an earlier such line at the
    /// tick takes), kept beside the tests under `name`: a picture that
    /// stands for less than a tick.
    void ShotNext(int tick, const std::string& name, int width = 640, int height = 480)
    {
        Keep(tick, "shot-next", name, width, height);
    }
    /// A shot only this run looks at; its path.
    fs::path Snap(int tick, const std::string& name)
    {
        Line(tick, "shot " + (shots_ / name).string());
        return shots_ / name;
    }
    /// The next picture as `ShotNext` takes it, only for this run; its path.
    fs::path SnapNext(int tick, const std::string& name)
    {
        Line(tick, "shot-next " + (shots_ / name).string());
        return shots_ / name;
    }
    const std::vector<STAGE_SHOT>& Kept() const { return kept_; }
    const fs::path& Shots() const { return shots_; }

    /// Writes the script to `file`, with two close requests long after the
    /// last line, so that a run that missed a step ends instead of hanging.
    void Write(const fs::path& file) const
    {
        std::ofstream out(file);
        out << text_;
        out << "at " << last_tick_ + 20000 << " quit\nat " << last_tick_ + 20040 << " quit\n";
    }

private:
    void Keep(int tick, const std::string& command, const std::string& name, int width, int height)
    {
        Line(tick, command + " " + (shots_ / name).string());
        kept_.push_back({name, width, height});
    }
    void Line(int tick, const std::string& what)
    {
        text_ += "at " + std::to_string(tick) + " " + what + "\n";
        if (tick > last_tick_) last_tick_ = tick;
    }

    fs::path shots_;
    std::string text_;
    int last_tick_ = 0;
    int script_x_ = 0;
    int script_y_ = 0;
    int shift_x_ = 0;
    int shift_y_ = 0;
    std::vector<STAGE_SHOT> kept_;
};

inline std::string ReadFile(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

/// Every folder ("<DIR>") and file (its bytes) below a host folder.
inline std::map<std::string, std::string> Tree(const fs::path& root)
{
    std::map<std::string, std::string> tree;
    if (!fs::exists(root)) return tree;
    for (const auto& item : fs::recursive_directory_iterator(root))
        tree[fs::relative(item.path(), root).string()] = item.is_directory() ? "<DIR>" : ReadFile(item.path());
    return tree;
}

/// A journey's own copy of the data set, a folder for its shots and
/// scripts, and the runs of the programs.
class JOURNEY : public ::testing::Test {
protected:
    void SetUp() override
    {
        const COMMAND_RESULT made = CopyDataSet(data_);
        ASSERT_EQ(made.exit_code, 0) << made.output;
    }

    /// The shipped game tree of the data set.
    fs::path GameFolder() const { return data_.path() / "game"; }
    fs::path DataFolder() const { return data_.path(); }

    SCRIPT NewScript() const { return SCRIPT(work_.path()); }

    /// Runs `program` in `directory` (its drive C: unless the environment
    /// maps another) on the null front end, played by `script`.
    COMMAND_RESULT Run(const fs::path& program, const fs::path& directory, const SCRIPT& script,
                       const std::string& environment = "", const std::string& arguments = "")
    {
        return RunCommand(Command(program, directory, script, environment, arguments) + " 2>&1");
    }

    /// The shell command of `Run`; the script is written to a file of its
    /// own now.
    std::string Command(const fs::path& program, const fs::path& directory, const SCRIPT& script,
                        const std::string& environment = "", const std::string& arguments = "")
    {
        const fs::path file = work_.path() / ("script" + std::to_string(++runs_) + ".txt");
        script.Write(file);
        return "cd '" + directory.string() +
               "' && env -u PLATFORM_COM1 -u PLATFORM_COM2 PLATFORM_FRONTEND=null PLATFORM_SCRIPT='" +
               file.string() + "' " + environment + " '" + program.string() + "' " + arguments;
    }

    /// Every kept shot of the script was drawn and equals its kept picture.
    /// Each drawn one is copied into the build tree's shots folder under its
    /// kept name, alike or not.
    void ExpectShotsAsKept(const SCRIPT& script)
    {
        const fs::path renewed = JOURNEY_SHOTS;
        fs::create_directories(renewed);
        for (const STAGE_SHOT& shot : script.Kept()) {
            const fs::path drawn_file = script.Shots() / shot.name;
            const std::vector<uint8_t> drawn = ReadShot(drawn_file, shot.width, shot.height);
            if (drawn.empty()) {
                ADD_FAILURE() << shot.name << " was not taken";
                continue;
            }
            fs::copy_file(drawn_file, renewed / shot.name, fs::copy_options::overwrite_existing);
            EXPECT_TRUE(drawn == ReadShot(fs::path(JOURNEY_FOLDER) / shot.name, shot.width, shot.height))
                << shot.name << " differs from the kept picture; drawn: " << (renewed / shot.name);
        }
    }

    TEMP_FOLDER data_;
    TEMP_FOLDER work_;
    int runs_ = 0;
};

}  // namespace journey
