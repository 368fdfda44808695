// PAINTER: every operation cut to the surface, the bevel's corner colours
// and the line's pixels.
#include "engine/gfx/painter.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <random>
#include <set>
#include <utility>

#include "engine/gfx/sprite_test_support.h"

namespace {

// The tests draw through a PAINTER on small CLIP surfaces filled with 0 and read the pixels back.
// ReadClip's result is compared with an image built by hand, or pixel by pixel with a rule for the
// shape. LinePixels wraps clear, draw and read-back for the two line tests and returns the painted
// coordinates. The fixture calls UseSpriteClasses before the test body runs.
class PainterTest : public ::testing::Test {
protected:
    void SetUp() override { UseSpriteClasses(); }
};

TEST_F(PainterTest, PixelsOutsideTheSurfaceAreNeitherWrittenNorRead)
{
    CLIP surface(100, 50);
    surface.Clear(0);
    PAINTER painter(&surface);
    painter.PutPixel(100, 0, 9);
    painter.PutPixel(-1, 0, 9);
    painter.PutPixel(0, 50, 9);
    painter.PutPixel(0, -1, 9);
    EXPECT_EQ(ReadClip(surface).pixels, IMAGE(100, 50, 0).pixels);
    painter.PutPixel(99, 49, 9);
    EXPECT_EQ(surface.Pixels()[49 * 100 + 99], 9);
    EXPECT_EQ(painter.GetPixel(99, 49), 9);
    EXPECT_EQ(painter.GetPixel(100, 49), 0);
    EXPECT_EQ(painter.GetPixel(-1, -1), 0);

    // On a clip made without a size, drawing must do nothing and reading must give 0. FillRect and
    // Line have no expectation here, so only a crash would make them fail.
    CLIP empty;
    PAINTER on_nothing(&empty);
    on_nothing.PutPixel(0, 0, 1);
    EXPECT_EQ(on_nothing.GetPixel(0, 0), 0);
    RECT all;
    all.Set(0, 0, 10, 10);
    on_nothing.FillRect(all, 1);
    on_nothing.Line(0, 0, 5, 5, 1);
}

TEST_F(PainterTest, FillRectCutsTheCallersRectangleInPlace)
{
    CLIP surface(100, 50);
    surface.Clear(0);
    PAINTER painter(&surface);
    RECT rect;
    // Set takes x, y, width, height. From -10 with width 20 the rectangle covers -10 to 9, and the
    // part on the surface is 0 to 9, hence x 0 and w 10.
    rect.Set(-10, -10, 20, 20);
    painter.FillRect(rect, 4);
    EXPECT_EQ(rect.x, 0);
    EXPECT_EQ(rect.y, 0);
    EXPECT_EQ(rect.w, 10);
    EXPECT_EQ(rect.h, 10);
    IMAGE expected(100, 50, 0);
    for (int y = 0; y < 10; ++y) {
        for (int x = 0; x < 10; ++x) expected.At(x, y) = 4;
    }
    EXPECT_EQ(ReadClip(surface).pixels, expected.pixels);

    RECT outside;
    // Column 100 is the first one past the right edge, so nothing overlaps and the checked x and w
    // keep their values.
    outside.Set(100, 0, 5, 5);
    painter.FillRect(outside, 4);
    EXPECT_EQ(outside.x, 100);
    EXPECT_EQ(outside.w, 5);
}

TEST_F(PainterTest, PaintingASubClipStaysInsideItsWindow)
{
    CLIP parent(20, 20);
    parent.Clear(0);
    CLIP sub(&parent, 5, 5, 4, 4);
    PAINTER painter(&sub);
    RECT big;
    big.Set(-100, -100, 300, 300);
    painter.FillRect(big, 1);
    // The line's y counts from the window's top: row 2 of the sub-clip is row 5 + 2 = 7 of the
    // parent. Reading the parent shows both that the window draws into its pixels and that nothing
    // spills out.
    painter.Line(-50, 2, 50, 2, 2);
    IMAGE expected(20, 20, 0);
    for (int y = 5; y < 9; ++y) {
        for (int x = 5; x < 9; ++x) expected.At(x, y) = y == 7 ? 2 : 1;
    }
    EXPECT_EQ(ReadClip(parent).pixels, expected.pixels);
}

TEST_F(PainterTest, BevelIsLightOnTopAndLeftAndDarkOnBottomAndRight)
{
    CLIP surface(6, 4);
    surface.Clear(0);
    PAINTER painter(&surface);
    RECT rect;
    rect.Set(0, 0, 4, 3);
    painter.Bevel(rect, 'L', 'D');
    const IMAGE out = ReadClip(surface);
    // The length 4 keeps the two zero bytes; without it the string would end at the first one and
    // rows[1][3] would lie outside it. The corners also fix the precedence: the top row is light
    // up to the right corner, the bottom row dark from the left one.
    const std::string rows[] = {"LLLL", std::string("L\0\0D", 4), "DDDD"};
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 4; ++x) EXPECT_EQ(out.At(x, y), uint8_t(rows[y][x])) << x << "," << y;
    }
    EXPECT_EQ(out.At(4, 0), 0);
}

TEST_F(PainterTest, OutlineDrawsTheFourEdgesOnly)
{
    CLIP surface(8, 8);
    surface.Clear(0);
    PAINTER painter(&surface);
    RECT rect;
    rect.Set(1, 2, 5, 4);
    painter.Outline(rect, 3);
    const IMAGE out = ReadClip(surface);
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 8; ++x) {
            // The last column is 1 + 5 - 1 = 5 and the last row 2 + 4 - 1 = 5, both still part of
            // the outline.
            const bool inside = x >= 1 && x <= 5 && y >= 2 && y <= 5;
            const bool edge = inside && (x == 1 || x == 5 || y == 2 || y == 5);
            EXPECT_EQ(out.At(x, y), edge ? 3 : 0) << x << "," << y;
        }
    }
}

// Pixels outside the 64 x 64 surface cannot appear in the set, so callers keep both ends within 0
// to 63.
std::set<std::pair<int, int>> LinePixels(int x0, int y0, int x1, int y1)
{
    CLIP surface(64, 64);
    surface.Clear(0);
    PAINTER painter(&surface);
    painter.Line(int16_t(x0), int16_t(y0), int16_t(x1), int16_t(y1), 1);
    std::set<std::pair<int, int>> pixels;
    const IMAGE out = ReadClip(surface);
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 64; ++x) {
            if (out.At(x, y) != 0) pixels.insert({x, y});
        }
    }
    return pixels;
}

TEST_F(PainterTest, LineStepsAsTheErrorTermSays)
{
    // At x = 1 the exact y is 0.5, and the tie stays on row 0; the next case has the same tie with
    // the axes exchanged. A line of no length still paints its one pixel.
    EXPECT_EQ(LinePixels(0, 0, 2, 1), (std::set<std::pair<int, int>>{{0, 0}, {1, 0}, {2, 1}}));
    EXPECT_EQ(LinePixels(0, 0, 1, 2), (std::set<std::pair<int, int>>{{0, 0}, {0, 1}, {1, 2}}));
    EXPECT_EQ(LinePixels(7, 7, 7, 7), (std::set<std::pair<int, int>>{{7, 7}}));
}

TEST_F(PainterTest, LinesReachBothEndsWithOnePixelPerStepOfTheLongerAxis)
{
    // The fixed seed gives the same 200 lines on every run.
    std::mt19937 random(5);
    for (int i = 0; i < 200; ++i) {
        const int x0 = int(random() % 64), y0 = int(random() % 64);
        const int x1 = int(random() % 64), y1 = int(random() % 64);
        const auto pixels = LinePixels(x0, y0, x1, y1);
        EXPECT_TRUE(pixels.count({x0, y0}));
        EXPECT_TRUE(pixels.count({x1, y1}));
        // From (3,10) to (20,14) the longer axis takes 17 steps, so 18 pixels are expected.
        EXPECT_EQ(int(pixels.size()), std::max(std::abs(x1 - x0), std::abs(y1 - y0)) + 1)
            << x0 << "," << y0 << " to " << x1 << "," << y1;
    }
}

}  // namespace
