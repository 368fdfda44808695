// End to end: runs the toolkit program in a game tree made by the data
// tool, under the null front end with an input script that drags the
// dialog, clicks and double-clicks rows, drags the scroll bar's thumb and
// clicks an arrow, presses a button and releases outside, types (a "c" too)
// with Backspace and Enter, opens the text viewer and scrolls it by keys
// and buttons, closes it with Esc, iconifies and restores the dialog and
// right-clicks its bare background. It checks what the program prints, its
// exit code, the shots against the pictures beside this test (checked by
// eye), and from the layout alone that the dialog's old place shows the
// background and that the thumb sits where the value puts it.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/gfx/shot_test_support.h"
#include "test_support/mkdata_run_test_support.h"

namespace {

constexpr int width = 640;
constexpr int height = 480;

struct SHOT {
    const char* file;
    int tick;
};
constexpr SHOT shots[] = {
    {"dragged.png", 56}, {"scrolled.png", 126}, {"typed.png", 190},    {"viewer.png", 226},
    {"closed.png", 238}, {"iconified.png", 252}, {"restored.png", 264},
};

std::string Script(const std::filesystem::path& folder)
{
    auto shot = [&](int index) {
        return "at " + std::to_string(shots[index].tick) + " shot " + (folder / shots[index].file).string() + "\n";
    };
    return "at 30 mouse 220 50\nat 34 button left down\nat 40 mouse 320 100\nat 46 button left up\n" + shot(0) +
           // A click on row 2, then a double click on row 3.
           "at 60 mouse 200 147\nat 62 button left down\nat 64 button left up\n"
           "at 80 mouse 200 158\nat 82 button left down\nat 84 button left up\n"
           "at 88 button left down\nat 90 button left up\n"
           // The thumb dragged down, then the down arrow clicked.
           "at 100 mouse 370 140\nat 102 button left down\nat 106 mouse 370 195\nat 110 button left up\n"
           "at 116 mouse 370 265\nat 118 button left down\nat 120 button left up\n" +
           shot(1) +
           // "Press me" pressed and released outside it.
           "at 130 mouse 430 160\nat 132 button left down\nat 136 mouse 430 320\nat 140 button left up\n"
           // The input field: "abc", Backspace, "d", Enter.
           "at 146 mouse 200 290\nat 148 button left down\nat 150 button left up\nat 156 type abc\n"
           "at 170 key down BACKSPACE\nat 172 key up BACKSPACE\nat 176 type d\n"
           "at 182 key down ENTER\nat 184 key up ENTER\n" +
           shot(2) +
           // The viewer opened and scrolled by keys and a button.
           "at 196 mouse 430 130\nat 198 button left down\nat 200 button left up\n"
           "at 206 key down PAGEUP\nat 208 key up PAGEUP\nat 210 key down UP\nat 212 key up UP\n"
           "at 216 mouse 490 225\nat 218 button left down\nat 220 button left up\n" +
           shot(3) + "at 230 key down ESC\nat 232 key up ESC\n" + shot(4) +
           // Iconified and restored, then a right click on the bare dialog.
           "at 242 mouse 494 95\nat 244 button left down\nat 246 button left up\n" + shot(5) +
           "at 256 button left down\nat 258 button left up\n" + shot(6) +
           "at 270 mouse 440 340\nat 272 button right down\nat 274 button right up\n"
           // Window-close requests long after: a program that missed the
           // right click ends through them with another exit code.
           "at 600 quit\nat 640 quit\n";
}

uint32_t Colour(const std::vector<uint8_t>& shot, int x, int y)
{
    const uint8_t* p = &shot[(y * width + x) * 3];
    return uint32_t(p[0]) << 16 | uint32_t(p[1]) << 8 | p[2];
}

class GuiEndToEnd : public ::testing::Test {
protected:
    void SetUp() override
    {
        const COMMAND_RESULT made = CopyDataSet(data);
        ASSERT_EQ(made.exit_code, 0) << made.output;
        const std::filesystem::path script = data.path() / "run.script";
        std::ofstream(script) << Script(data.path());
        const auto program = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "gui_e2e";
        run = RunCommand("cd '" + (data.path() / "game").string() +
                         "' && env -u PLATFORM_COM1 -u PLATFORM_COM2 PLATFORM_FRONTEND=null PLATFORM_SCRIPT='" +
                         script.string() + "' '" + program.string() + "' 2>&1");
    }
    std::vector<uint8_t> Shot(const char* file) const { return ReadShot(data.path() / file, width, height); }

    TEMP_FOLDER data;
    COMMAND_RESULT run;
};

TEST_F(GuiEndToEnd, TheScriptedSessionPrintsEveryCommandAndEndsWhenTheDialogCloses)
{
    EXPECT_EQ(run.exit_code, 0) << run.output;
    EXPECT_EQ(run.output,
              "Mouse initialisation: Use mouse driver (PS2).\n"
              "TRY COM1 FOR SECONDARY MOUSE, BECAUSE OF PRIMARY PS/2 MOUSE!\n"
              "Command 105: item 2, value 0, text \"name\".\n"
              "Command 105: item 3, value 0, text \"name\".\n"
              "Command 105: item 3, value 0, text \"name\".\n"
              "Command 106: item 3, value 0, text \"name\".\n"
              "Command 103: item 3, value 3, text \"name\".\n"
              "Command 103: item 3, value 3, text \"name\".\n"
              "Command 103: item 3, value 3, text \"name\".\n"
              "Command 103: item 3, value 4, text \"name\".\n"
              "Command 102: item 3, value 4, text \"nameabd\".\n"
              "Command 200: item 3, value 4, text \"nameabd\".\n"
              "Dialog closed.\n");
}

TEST_F(GuiEndToEnd, EveryShotShowsThePictureCheckedByEye)
{
    const std::filesystem::path expected_folder = std::filesystem::path(FLAGSTONE_SOURCE_DIR) / "engine/gui/gui_e2e_expected";
    for (const SHOT& shot : shots) {
        SCOPED_TRACE(shot.file);
        const std::vector<uint8_t> pixels = Shot(shot.file);
        const std::vector<uint8_t> expected = ReadShot(expected_folder / shot.file, width, height);
        ASSERT_FALSE(pixels.empty()) << "no 640x480 shot";
        ASSERT_FALSE(expected.empty()) << "no expected picture";
        int differing = 0;
        for (size_t i = 0; i < pixels.size(); ++i) differing += pixels[i] != expected[i];
        EXPECT_EQ(differing, 0);
    }
}

TEST_F(GuiEndToEnd, TheDialogsOldPlaceShowsTheBackgroundAndTheThumbSitsWhereTheValuePutsIt)
{
    const std::vector<uint8_t> dragged = Shot("dragged.png");
    ASSERT_FALSE(dragged.empty());
    // The dialog moved from (40, 40) to (140, 90); it is 360 x 300.
    const uint32_t background = Colour(dragged, 5, 5);
    int other = 0;
    for (int y = 40; y < 340; ++y) {
        for (int x = 40; x < 400; ++x) {
            const bool under_new_place = x >= 140 && y >= 90;
            if (!under_new_place) other += Colour(dragged, x, y) != background;
        }
    }
    EXPECT_EQ(other, 0);
    EXPECT_NE(Colour(dragged, 140, 90), background);

    // The bar lies at (362, 120) in 16 x 150: squares of 16, a thumb of 8,
    // a track of 150 - 32 - 8 = 110 over a range of 20 - 13 visible rows.
    // Value 4 puts the thumb 4 x 110 / 7 = 62 pixels down the track.
    const std::vector<uint8_t> scrolled = Shot("scrolled.png");
    ASSERT_FALSE(scrolled.empty());
    const int thumb_top = 120 + 16 + 62;
    const uint32_t track = Colour(scrolled, 370, 150);
    EXPECT_EQ(Colour(scrolled, 370, thumb_top - 1), track);
    EXPECT_NE(Colour(scrolled, 370, thumb_top + 4), track);
    EXPECT_EQ(Colour(scrolled, 370, thumb_top + 8), track);
}

}  // namespace
