// For the editor's end-to-end tests: an input script for the null front end
// written step by step, the editor program of this build tree run in a data
// tree on it, and the shots of the stages compared with the pictures kept
// beside the tests (checked by eye). A shot that differs is copied into the
// build tree under its kept name.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/gfx/shot_test_support.h"
#include "test_support/mkdata_run_test_support.h"

namespace editor_script {

namespace fs = std::filesystem;

/// A point on the 640 x 480 desktop.
struct AT {
    int x;
    int y;
};

/// An input script on the 60 Hz clock; the stages' shots go to `shots`.
class SCRIPT {
public:
    explicit SCRIPT(fs::path shots) : shots_(std::move(shots)) {}

    void Line(int tick, const std::string& what) { text_ += "at " + std::to_string(tick) + " " + what + "\n"; }
    void Key(int tick, const std::string& key)
    {
        Line(tick, "key down " + key);
        Line(tick + 2, "key up " + key);
    }
    /// The same key `times` times, three ticks apart; the tick after.
    int Keys(int tick, const std::string& key, int times)
    {
        for (int n = 0; n < times; ++n, tick += 3) Key(tick, key);
        return tick;
    }
    void Type(int tick, const std::string& text) { Line(tick, "type " + text); }
    void Click(int tick, AT at)
    {
        Line(tick, "mouse " + std::to_string(at.x) + " " + std::to_string(at.y));
        Line(tick + 4, "button left down");
        Line(tick + 6, "button left up");
    }
    /// The left button held over `at` for `ticks`.
    void Hold(int tick, AT at, int ticks)
    {
        Line(tick, "mouse " + std::to_string(at.x) + " " + std::to_string(at.y));
        Line(tick + 2, "button left down");
        Line(tick + 2 + ticks, "button left up");
    }
    void Quit(int tick) { Line(tick, "quit"); }
    /// A shot compared with the picture kept beside the tests under `name`.
    void Shot(int tick, const std::string& name)
    {
        Line(tick, "shot " + (shots_ / name).string());
        kept_.push_back(name);
    }
    /// A shot only the test looks at; its path.
    fs::path Snap(int tick, const std::string& name)
    {
        Line(tick, "shot " + (shots_ / name).string());
        return shots_ / name;
    }

    const std::vector<std::string>& Kept() const { return kept_; }
    const fs::path& Shots() const { return shots_; }
    void Write(const fs::path& file) const { std::ofstream(file) << text_; }

private:
    fs::path shots_;
    std::string text_;
    std::vector<std::string> kept_;
};

inline fs::path EditorProgram() { return fs::read_symlink("/proc/self/exe").parent_path() / "mapedit"; }

/// Runs the editor in `folder` on the null front end, played by `script`.
inline COMMAND_RESULT RunEditor(const fs::path& folder, const SCRIPT& script)
{
    const fs::path file = script.Shots() / "script.txt";
    script.Write(file);
    return RunCommand("cd '" + folder.string() + "' && env PLATFORM_FRONTEND=null PLATFORM_SCRIPT='" + file.string() +
                      "' '" + EditorProgram().string() + "' 2>&1");
}

/// Every kept shot of the script was taken and equals the picture kept in
/// `kept_folder`; the drawn pictures in the script's order.
inline std::vector<std::vector<uint8_t>> ExpectShotsAsKept(const SCRIPT& script, const fs::path& kept_folder)
{
    constexpr int kWidth = 640;
    constexpr int kHeight = 480;
    std::vector<std::vector<uint8_t>> drawn;
    for (const std::string& name : script.Kept()) {
        drawn.push_back(ReadShot(script.Shots() / name, kWidth, kHeight));
        if (drawn.back().empty()) {
            ADD_FAILURE() << name << " was not taken";
            continue;
        }
        if (drawn.back() != ReadShot(kept_folder / name, kWidth, kHeight)) {
            const fs::path actual = fs::path(FLAGSTONE_BINARY_DIR) / name;
            fs::copy_file(script.Shots() / name, actual, fs::copy_options::overwrite_existing);
            ADD_FAILURE() << name << " differs from the kept picture; drawn: " << actual;
        }
    }
    return drawn;
}

}  // namespace editor_script
