// End to end: runs the screen program under the null front end with an input
// script that moves the pointer, clicks, takes three shots and presses Esc, and
// checks what the program prints, how it ends and what the shots show. The
// expected pictures are worked out here from the scene's description, pixel
// by pixel, without the engine's drawing code.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/gfx/shot_test_support.h"
#include "platform/test_command.h"

namespace {

constexpr int width = 640;
constexpr int height = 480;

struct RGB {
    int red, green, blue;
};

// The program's palette, 8 bits a component.
constexpr RGB colours[16] = {
    {0, 0, 0},       {18, 34, 97},    {201, 43, 38},  {42, 181, 63},   {222, 203, 61}, {151, 62, 202},
    {250, 250, 250}, {90, 90, 90},    {12, 12, 12},   {70, 10, 10},    {255, 60, 60},  {128, 128, 255},
    {33, 66, 99},    {100, 150, 200}, {7, 200, 130},  {255, 255, 255},
};

// The pointer at its hot spot (1, 1): 8 outline, 15 inside.
constexpr int pointer_hot_x = 1;
constexpr int pointer_hot_y = 1;
constexpr const char* pointer_rows[] = {
    "X.......", "XX......", "XwX.....", "XwwX....", "XwwwX...",
    "XwwwwX..", "XwwwwwX.", "XwwXXXXX", "XwX.....", "XX......",
};

// Where the script puts the pointer and what each shot shows: first inside
// the big red box; then across the column where row 102 leaves the first
// 64 KB bank (x = 256), where the left button lights the lamp; last in the
// bottom right corner, cut by both edges. Every place the pointer left must
// show the picture again.
struct SHOT {
    const char* file;
    int tick;
    int pointer_x, pointer_y;
    bool lamp_lit;
};
constexpr SHOT shots[] = {
    {"first.png", 80, 100, 150, false},
    {"second.png", 140, 253, 101, true},
    {"third.png", 180, 636, 476, true},
};

using PICTURE = std::vector<uint8_t>;

void Fill(PICTURE& picture, int x, int y, int w, int h, uint8_t colour)
{
    for (int row = y; row < y + h; ++row) {
        for (int column = x; column < x + w; ++column) {
            if (row >= 0 && row < height && column >= 0 && column < width) {
                picture[row * width + column] = colour;
            }
        }
    }
}

/// The program's picture without the pointer.
PICTURE Scene(bool lamp_lit)
{
    PICTURE picture(width * height, 1);
    Fill(picture, 40, 40, 200, 120, 2);
    Fill(picture, 200, 90, 300, 30, 3);
    Fill(picture, 0, 400, 640, 80, 4);
    Fill(picture, 600, 300, 100, 50, 5);
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            picture[(200 + y) * width + 420 + x] = ((x / 4 + y / 4) % 2 == 0) ? 6 : 7;
        }
    }
    // The block at (180, 80) is shown again at (500, 30); the two do not
    // overlap.
    for (int y = 0; y < 48; ++y) {
        for (int x = 0; x < 64; ++x) {
            picture[(30 + y) * width + 500 + x] = picture[(80 + y) * width + 180 + x];
        }
    }
    Fill(picture, 8, 8, 16, 16, lamp_lit ? 10 : 9);
    return picture;
}

void DrawPointer(PICTURE& picture, int x, int y)
{
    for (int row = 0; row < 10; ++row) {
        for (int column = 0; column < 8; ++column) {
            const int px = x - pointer_hot_x + column;
            const int py = y - pointer_hot_y + row;
            const char cell = pointer_rows[row][column];
            if (cell != '.' && px < width && py < height) {
                picture[py * width + px] = cell == 'X' ? 8 : 15;
            }
        }
    }
}

/// A component as the DAC holds it (6 bits) and the shot shows it again.
int Shown(int component)
{
    const int dac = component >> 2;
    return (dac << 2) | (dac >> 4);
}

COMMAND_RESULT RunProgram(const std::filesystem::path& directory, const std::filesystem::path& script)
{
    // The program is built beside this test.
    const auto program = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "screen_e2e";
    const std::string command = "cd '" + directory.string() + "' && env -u PLATFORM_COM1 -u PLATFORM_COM2 " +
                                "PLATFORM_FRONTEND=null PLATFORM_SCRIPT='" + script.string() + "' '" +
                                program.string() + "' 2>&1";
    return RunCommand(command);
}

/// How many pixels of the shot differ from the expected picture, and the
/// first of them.
std::string Differences(const std::vector<uint8_t>& shot, const PICTURE& expected)
{
    int count = 0;
    std::string first;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const RGB& colour = colours[expected[y * width + x]];
            const uint8_t* pixel = &shot[(y * width + x) * 3];
            const int want[3] = {Shown(colour.red), Shown(colour.green), Shown(colour.blue)};
            if (pixel[0] != want[0] || pixel[1] != want[1] || pixel[2] != want[2]) {
                if (count++ == 0) {
                    first = " first at " + std::to_string(x) + "," + std::to_string(y) + ": colour " +
                            std::to_string(expected[y * width + x]) + " expected, shown " +
                            std::to_string(pixel[0]) + "/" + std::to_string(pixel[1]) + "/" +
                            std::to_string(pixel[2]);
                }
            }
        }
    }
    return count == 0 ? std::string() : std::to_string(count) + " pixels differ," + first;
}

class SCREEN_E2E_TEST : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "screen-e2e-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        directory = pattern;
    }
    void TearDown() override
    {
        if (!directory.empty()) {
            std::filesystem::remove_all(directory);
        }
    }

    std::filesystem::path directory;
};

TEST_F(SCREEN_E2E_TEST, ShotsShowThePictureWithThePointerWhereTheScriptMovedItAndEscEndsTheRun)
{
    const std::filesystem::path script = directory / "run.script";
    // Two window-close requests long after Esc: a program that missed Esc
    // ends through them with another exit code instead of running on.
    std::ofstream(script) << "at 60 mouse " << shots[0].pointer_x << " " << shots[0].pointer_y << "\n"
                          << "at " << shots[0].tick << " shot " << (directory / shots[0].file).string() << "\n"
                          << "at 100 mouse " << shots[1].pointer_x << " " << shots[1].pointer_y << "\n"
                          << "at 120 button left down\n"
                          << "at 124 button left up\n"
                          << "at " << shots[1].tick << " shot " << (directory / shots[1].file).string() << "\n"
                          << "at 160 mouse " << shots[2].pointer_x << " " << shots[2].pointer_y << "\n"
                          << "at " << shots[2].tick << " shot " << (directory / shots[2].file).string() << "\n"
                          << "at 200 key down ESC\n"
                          << "at 204 key up ESC\n"
                          << "at 600 quit\n"
                          << "at 640 quit\n";

    const COMMAND_RESULT run = RunProgram(directory, script);
    EXPECT_EQ(run.exit_code, 0) << run.output;
    EXPECT_EQ(run.output,
              "Mouse initialisation: Use mouse driver (PS2).\n"
              "TRY COM1 FOR SECONDARY MOUSE, BECAUSE OF PRIMARY PS/2 MOUSE!\n"
              "Picture drawn on the 640x480 screen.\n"
              "Left button pressed at 253,101.\n"
              "Escape pressed with the pointer at 636,476.\n");

    for (const SHOT& shot : shots) {
        SCOPED_TRACE(shot.file);
        PICTURE expected = Scene(shot.lamp_lit);
        DrawPointer(expected, shot.pointer_x, shot.pointer_y);
        const std::vector<uint8_t> pixels = ReadShot(directory / shot.file, width, height);
        ASSERT_FALSE(pixels.empty()) << "no 640x480 shot";
        EXPECT_EQ(Differences(pixels, expected), "");
    }
}

}  // namespace
