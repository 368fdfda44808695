// The IFF writer: what it writes keeps the data set's IFF rules and reads
// back exactly through the game's own picture reader.
#include "tools/mkdata/iff_writer.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/drive_fixture_test.h"
#include "engine/gfx/clip.h"
#include "engine/gfx/ilbm_file.h"
#include "engine/gfx/palette.h"
#include "engine/gfx/picture_file.h"
#include "tools/mkdata/iff_test_support.h"

namespace {

// Builds small pictures in memory, encodes them and compares the result with the formula or
// palette that made them. SetUp prepares a palette the writer accepts, so a refusal test has to
// break just one thing. The read-back test goes through a file on the test drive and decodes it
// twice, with ExpectIffRules and with the engine's loader, while the other tests call
// EncodeIffPicture directly.
class IffWriterTest : public DriveTest {
protected:
    void SetUp() override
    {
        DriveTest::SetUp();
        palette_ = std::make_unique<PALETTE>(int16_t(256));
        // All three components are multiples of 4, as the writer demands, and no two entries are
        // equal, so a shifted entry shows. Entry 70 is {24, 228, 68}.
        for (int i = 0; i < 256; ++i)
            palette_->Colours()[i] = {uint8_t((i * 4) & 0xFF), uint8_t(252 - (i & 63) * 4), uint8_t((i / 4) * 4)};
    }

    std::vector<uint8_t> FileBytes(const char* name) const
    {
        const std::string text = ReadHostFile(name);
        return std::vector<uint8_t>(text.begin(), text.end());
    }

    std::unique_ptr<PALETTE> palette_;
};

struct PictureCase {
    const char* what;
    int width;
    int height;
    // The same function fills the clip and gives the expected values, so no reference image is
    // stored.
    uint8_t (*pixel)(int x, int y);
};

// The sizes force splits at 128: a row of 300 equal pixels becomes runs of 128, 128 and 44
// (control bytes 129, 129, 213), and a row of 260 changing pixels becomes literals of 128, 128 and
// 4.
const PictureCase kPictures[] = {
    {"two pixels", 2, 1, [](int x, int) { return uint8_t(x); }},
    {"one colour, runs longer than 128", 300, 3, [](int, int) { return uint8_t(7); }},
    {"runs that end exactly at the row end", 6, 4, [](int x, int y) { return uint8_t(x < 3 ? y : y + 100); }},
    {"equal rows that a run could join", 4, 5, [](int, int) { return uint8_t(9); }},
    {"literals longer than 128", 260, 2, [](int x, int y) { return uint8_t(x * 7 + y); }},
    {"pairs mixed with runs", 40, 7, [](int x, int y) { return uint8_t((x / 2 + y) % 3 == 0 ? 200 : x % 5); }},
    {"colour 0 and 255", 16, 16, [](int x, int y) { return uint8_t((x + y) & 1 ? 255 : 0); }},
};

TEST_F(IffWriterTest, PicturesReadBackExactlyThroughTheGamesReader)
{
    for (const PictureCase& c : kPictures) {
        SCOPED_TRACE(c.what);
        CLIP clip(int16_t(c.width), int16_t(c.height));
        for (int y = 0; y < c.height; ++y)
            for (int x = 0; x < c.width; ++x) clip.Pixels()[y * clip.Pitch() + x] = c.pixel(x, y);
        WriteIffPicture("PIC.LBM", clip, *palette_);

        std::vector<uint8_t> pixels;
        std::vector<uint8_t> colours;
        ExpectIffRules(FileBytes("PIC.LBM"), c.width, c.height, &pixels, &colours);
        // A failed ASSERT inside ExpectIffRules leaves only that helper, so this check stops the
        // test before short buffers are read.
        ASSERT_EQ(pixels.size(), size_t(c.width * c.height));
        EXPECT_EQ(0, std::memcmp(colours.data(), palette_->Colours(), 768));

        std::unique_ptr<PICTURE_FILE> picture(LoadPictureFile("PIC.LBM"));
        ASSERT_NE(dynamic_cast<ILBM_FILE*>(picture.get()), nullptr);
        const CLIP* read = picture->GetClip();
        ASSERT_EQ(read->Width(), c.width);
        ASSERT_EQ(read->Height(), c.height);
        for (int y = 0; y < c.height; ++y)
            for (int x = 0; x < c.width; ++x) {
                ASSERT_EQ(read->Pixels()[y * read->Pitch() + x], c.pixel(x, y)) << x << "," << y;
                ASSERT_EQ(pixels[size_t(y * c.width + x)], c.pixel(x, y)) << x << "," << y;
            }
        EXPECT_EQ(0, std::memcmp(picture->GetPalette()->Colours(), palette_->Colours(), 768));
    }
}

TEST_F(IffWriterTest, SubClipIsWrittenByItsOwnRows)
{
    CLIP parent(20, 10);
    for (int i = 0; i < 200; ++i) parent.Pixels()[i] = uint8_t(i);
    // The window's rows lie 20 bytes apart in the parent. Its second row must start with 64 (3 *
    // 20 + 4); stepping by the width of 6 would give 50.
    CLIP window(&parent, 4, 2, 6, 3);
    const std::vector<uint8_t> file = EncodeIffPicture(window, *palette_);
    std::vector<uint8_t> pixels;
    ExpectIffRules(file, 6, 3, &pixels);
    ASSERT_EQ(pixels.size(), 18u);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 6; ++x) EXPECT_EQ(pixels[size_t(y * 6 + x)], (y + 2) * 20 + x + 4);
}

TEST_F(IffWriterTest, RefusesWhatBreaksTheRules)
{
    CLIP odd(3, 2);
    odd.Clear(1);
    EXPECT_THROW(EncodeIffPicture(odd, *palette_), IFF_WRITE_ERROR);

    CLIP even(4, 2);
    even.Clear(1);
    PALETTE off_grid(*palette_);
    off_grid.Colours()[17].green = 1;
    EXPECT_THROW(EncodeIffPicture(even, off_grid), IFF_WRITE_ERROR);

    // The count is checked before the colours are read, so their values don't matter here.
    PALETTE short_palette(int16_t(255));
    EXPECT_THROW(EncodeIffPicture(even, short_palette), IFF_WRITE_ERROR);

    CLIP empty;
    EXPECT_THROW(EncodeIffPicture(empty, *palette_), IFF_WRITE_ERROR);
}

}  // namespace
