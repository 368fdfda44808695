// The sprite encoders byte for byte: the run formats of SIMPLE_BOB and
// SHADOW_BOB, the control bytes of PACKED_BOB with its run splitter and
// player-colour runs, long runs, very narrow sprites and the size limit.
#include <gtest/gtest.h>

#include <unistd.h>

#include <vector>

#include "engine/gfx/packed_bob.h"
#include "engine/gfx/shadow_bob.h"
#include "engine/gfx/simple_bob.h"
#include "engine/gfx/sprite_test_support.h"

namespace {

using BYTES = std::vector<uint8_t>;

class BobEncodeTest : public ::testing::Test {
protected:
    void SetUp() override { UseSpriteClasses(); }
};

IMAGE Line(const BYTES& pixels)
{
    IMAGE image(int(pixels.size()), 1);
    image.pixels = pixels;
    return image;
}

BYTES EncodeSimple(const IMAGE& image, uint8_t key = 0)
{
    SIMPLE_BOB bob(MakeClip(image), key, true, 0, 0);
    return DataBytes(bob);
}

BYTES EncodeShadow(const IMAGE& image, uint8_t key = 0)
{
    SHADOW_BOB bob(MakeClip(image), nullptr, key, true, 0, 0);
    return DataBytes(bob);
}

BYTES EncodePacked(const IMAGE& image, uint8_t key = 0, uint8_t base = 128, uint8_t size = 8)
{
    PACKED_BOB bob(MakeClip(image), base, size, key, true, 0, 0);
    return DataBytes(bob);
}

TEST_F(BobEncodeTest, RunFormatsOfOneLine)
{
    const IMAGE line = Line({0, 5, 5, 0, 7});
    EXPECT_EQ(EncodeSimple(line), (BYTES{2, 0, 0x00, 0x01, 0x02, 0x05, 0x05, 0x01, 0x01, 0x07, 0x00, 0xFF, 0xFF}));
    EXPECT_EQ(EncodeShadow(line), (BYTES{2, 0, 0x00, 0x01, 0x02, 0x01, 0x01, 0x00, 0xFF, 0xFF}));
}

TEST_F(BobEncodeTest, RunFormatsOfSeveralLinesWithTheirOffsets)
{
    IMAGE image(3, 3);
    image.pixels = {9, 9, 9,  // all opaque
                    4, 4, 4,  // all key
                    9, 4, 9};
    EXPECT_EQ(EncodeSimple(image, 4),
              (BYTES{6, 0, 12, 0, 15, 0, 3, 9, 9, 9, 0, 0xFF, 0, 3, 0xFF, 1, 9, 1, 1, 9, 0, 0xFF, 0xFF}));
}

TEST_F(BobEncodeTest, LongRunsAreSplitAtTheMaximumRun)
{
    BYTES pixels(300);
    for (int i = 0; i < 300; ++i) pixels[i] = uint8_t(1 + i % 200);
    BYTES expected = {2, 0, 254};
    expected.insert(expected.end(), pixels.begin(), pixels.begin() + 254);
    expected.insert(expected.end(), {0, 46});
    expected.insert(expected.end(), pixels.begin() + 254, pixels.end());
    expected.insert(expected.end(), {0, 0xFF, 0xFF});
    EXPECT_EQ(EncodeSimple(Line(pixels)), expected);

    EXPECT_EQ(EncodeShadow(Line(pixels)), (BYTES{2, 0, 250, 0, 50, 0, 0xFF, 0xFF}));

    // A transparent run longer than the maximum continues after an empty
    // opaque run.
    EXPECT_EQ(EncodeSimple(Line(BYTES(300, 0))), (BYTES{2, 0, 0, 254, 0, 46, 0xFF, 0xFF}));
    EXPECT_EQ(EncodeShadow(Line(BYTES(300, 0))), (BYTES{2, 0, 0, 250, 0, 50, 0xFF, 0xFF}));
}

TEST_F(BobEncodeTest, PackedLineWithAPlayerColourRun)
{
    EXPECT_EQ(EncodePacked(Line({0, 0, 130, 130, 130, 5, 6, 6})),
              (BYTES{2, 0, 0x02, 0x83, 0x02, 0x41, 0x05, 0xC2, 0x06}));
}

TEST_F(BobEncodeTest, PackedRunSplitterAlternatesLiteralsAndRepeats)
{
    // A B C (all different): literal 2, then the last pixel as repeat 1.
    EXPECT_EQ(EncodePacked(Line({1, 2, 3})), (BYTES{2, 0, 0x42, 1, 2, 0xC1, 3}));
    // A A B: literal 0, repeat 2, literal 0, repeat 1.
    EXPECT_EQ(EncodePacked(Line({1, 1, 2})), (BYTES{2, 0, 0xC2, 1, 0xC1, 2}));
    // A B B C, then a key pixel ends the ordinary run.
    EXPECT_EQ(EncodePacked(Line({1, 2, 2, 3, 0})), (BYTES{2, 0, 0x41, 1, 0xC2, 2, 0xC1, 3, 0x01}));
}

TEST_F(BobEncodeTest, PackedRunsLongerThan63AreWrittenInPieces)
{
    EXPECT_EQ(EncodePacked(Line(BYTES(70, 0))), (BYTES{2, 0, 0x3F, 0x07}));
    EXPECT_EQ(EncodePacked(Line(BYTES(70, 131))), (BYTES{2, 0, 0xBF, 3, 0x87, 3}));
    EXPECT_EQ(EncodePacked(Line(BYTES(70, 50))), (BYTES{2, 0, 0xFF, 50, 0xC7, 50}));
    BYTES distinct(70);
    for (int i = 0; i < 70; ++i) distinct[i] = uint8_t(i % 2 == 0 ? 10 : 20);
    BYTES expected = {2, 0, 0x7F};
    expected.insert(expected.end(), distinct.begin(), distinct.begin() + 63);
    expected.push_back(0x46);
    expected.insert(expected.end(), distinct.begin() + 63, distinct.begin() + 69);
    expected.insert(expected.end(), {0xC1, 20});
    EXPECT_EQ(EncodePacked(Line(distinct)), expected);
}

TEST_F(BobEncodeTest, PackedKeyWinsOverTheColourRangeAndTheRangeIsHalfOpen)
{
    // Key 130 inside the range: it stays transparent; 136 lies past the range.
    EXPECT_EQ(EncodePacked(Line({130, 128, 135, 136}), 130), (BYTES{2, 0, 0x01, 0x81, 0, 0x81, 7, 0xC1, 136}));
}

TEST_F(BobEncodeTest, PackedSpriteDrawnWithAColourOffsetShiftsOnlyPlayerColourRuns)
{
    PACKED_BOB bob(MakeClip(Line({0, 0, 130, 130, 130, 5, 6, 6})), 128, 8, 0, true, 0, 0);
    CLIP surface(8, 1);
    surface.Clear(0xEE);
    bob.Draw(surface, 0, 0, 160);
    EXPECT_EQ(ReadClip(surface).pixels, (BYTES{0xEE, 0xEE, 162, 162, 162, 5, 6, 6}));
    EXPECT_EQ(bob.ColourOffset(), 160);
    surface.Clear(0xEE);
    bob.DrawAt(surface, 0, 0);  // keeps the last offset
    EXPECT_EQ(ReadClip(surface).pixels[2], 162);
    surface.Clear(0xEE);
    bob.Draw(surface, 0, 0, 200);  // wraps modulo 256
    EXPECT_EQ(ReadClip(surface).pixels[2], 202);
    bob.Draw(surface, 0, 0, 130);
    EXPECT_EQ(ReadClip(surface).pixels[2], 132);
}

// A sprite one pixel wide takes 6 bytes per line (offset, count, pixel, skip,
// end mark): more than the 4 bytes per line plus 100 that used to be
// reserved once it has 50 lines. Encoding must stay inside its block; the
// heap would be corrupted (and its free bytes not come back) otherwise.
TEST_F(BobEncodeTest, OnePixelWideSpritesOfManyLinesEncodeWhole)
{
    for (int height : {49, 50, 51, 200, 2000}) {
        SCOPED_TRACE(height);
        IMAGE column(1, height);
        for (int y = 0; y < height; ++y) column.At(0, y) = uint8_t(1 + y % 250);
        HEAP_BALANCE balance;
        {
            SIMPLE_BOB bob(MakeClip(column), 0, true, 0, 0);
            const BYTES data = DataBytes(bob);
            ASSERT_EQ(data.size(), size_t(6 * height + 1));
            EXPECT_EQ(data.back(), 0xFF);
            for (int y = 0; y < height; ++y) {
                EXPECT_EQ(data[2 * y] | (data[2 * y + 1] << 8), 2 * height + 4 * y);
                const BYTES group(data.begin() + 2 * height + 4 * y, data.begin() + 2 * height + 4 * y + 4);
                ASSERT_EQ(group, (BYTES{1, column.At(0, y), 0, 0xFF})) << "line " << y;
            }
            SHADOW_BOB shadow(MakeClip(column), nullptr, 0, true, 0, 0);
            EXPECT_EQ(DataBytes(shadow).size(), size_t(5 * height + 1));
            PACKED_BOB packed(MakeClip(column), 128, 8, 0, true, 0, 0);
            EXPECT_EQ(DataBytes(packed).size(), size_t(4 * height));
        }
        EXPECT_TRUE(balance.Balanced());
    }
}

// The worst case of the run format: alternating single opaque and key
// pixels, and every pixel distinct, across wide and tall sprites.
TEST_F(BobEncodeTest, WorstCaseSpritesEncodeInsideTheirBlockAndDecodeBack)
{
    const int sizes[][2] = {{2, 300}, {3, 500}, {255, 40}, {509, 20}, {1, 1}};
    for (const auto& size : sizes) {
        const int w = size[0];
        const int h = size[1];
        SCOPED_TRACE(::testing::Message() << w << "x" << h);
        IMAGE image(w, h);
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) image.At(x, y) = (x + y) % 2 == 0 ? uint8_t(1 + (x * 7 + y) % 127) : 0;
        }
        HEAP_BALANCE balance;
        {
            SIMPLE_BOB simple(MakeClip(image), 0, true, 0, 0);
            PACKED_BOB packed(MakeClip(image), 200, 8, 0, true, 0, 0);
            for (const BOB* bob : {static_cast<const BOB*>(&simple), static_cast<const BOB*>(&packed)}) {
                CLIP surface(static_cast<int16_t>(w), static_cast<int16_t>(h));
                surface.Clear(0);
                const_cast<BOB*>(bob)->DrawAt(surface, 0, 0);
                EXPECT_EQ(ReadClip(surface).pixels, image.pixels);
            }
        }
        EXPECT_TRUE(balance.Balanced());
    }
}

TEST_F(BobEncodeTest, EmptyClipGivesASpriteWithoutData)
{
    SIMPLE_BOB bob(new CLIP(0, 5), 0, true, 3, 4);
    EXPECT_EQ(bob.Data(), nullptr);
    EXPECT_EQ(bob.Width(), 0);
    EXPECT_EQ(bob.Height(), 5);
    EXPECT_EQ(bob.HotX(), 3);
    CLIP surface(4, 4);
    bob.DrawAt(surface, 0, 0);  // draws nothing
}

TEST_F(BobEncodeTest, ALineStartingBeyond16BitOffsetsEndsTheProgram)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // 300 opaque pixels take 305 bytes a line after a table of 2 bytes per
    // line: of 220 lines, line 214 would start past 65,535.
    IMAGE image(300, 220);
    for (size_t i = 0; i < image.pixels.size(); ++i) image.pixels[i] = uint8_t(1 + i % 250);
    EXPECT_EXIT(
        {
            ::dup2(2, 1);
            SIMPLE_BOB bob(MakeClip(image), 0, true, 0, 0);
        },
        ::testing::ExitedWithCode(255), "Bob too large!");
    EXPECT_EXIT(
        {
            ::dup2(2, 1);
            IMAGE wide(600, 60);
            for (size_t i = 0; i < wide.pixels.size(); ++i) wide.pixels[i] = uint8_t(i % 2 == 0 ? 131 : 1 + i % 100);
            PACKED_BOB bob(MakeClip(wide), 128, 8, 0, true, 0, 0);
        },
        ::testing::ExitedWithCode(255), "Bob too large!");
    // Just below the limit is fine.
    IMAGE fits(300, 214);
    for (size_t i = 0; i < fits.pixels.size(); ++i) fits.pixels[i] = uint8_t(1 + i % 250);
    SIMPLE_BOB bob(MakeClip(fits), 0, true, 0, 0);
    EXPECT_EQ(bob.Height(), 214);
}

}  // namespace
