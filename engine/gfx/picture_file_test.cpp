// PCX and IFF pictures: byte-level encoding rules, write-then-read through
// files, an IFF picture made here, and damaged files that must give the
// picture error without touching memory outside the picture.
#include "engine/gfx/picture_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "engine/gfx/iff_codec.h"
#include "engine/gfx/ilbm_file.h"
#include "engine/gfx/palette.h"
#include "engine/gfx/palette_dac.h"
#include "engine/gfx/pcx_codec.h"
#include "engine/gfx/pcx_file.h"
#include "engine/gfx/picture_test_support.h"
#include "engine/gfx/screen_target.h"
#include "engine/gfx/sprite_test_support.h"

namespace {

// Checks the picture code at two levels: the codecs on plain byte buffers, and the PICTURE_FILE
// classes through named files. An IMAGE and TestPalette serve both as source and as expected
// result, so what comes back is compared byte for byte with what went in. EncodePcx and MakeIff
// turn an IMAGE into file bytes, and LoadPictureFile then picks the class from the first of them.
// Heap balances around the loaders check that clips, palettes and half-made pictures are given
// back. The fixture's set-up serves the tests that make engine objects; the codec tests run
// without it.
class PictureFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        UseSpriteClasses();
        RegisterPaletteClass();
    }
};

std::vector<uint8_t> EncodePcx(const IMAGE& image)
{
    const std::vector<uint8_t> colours = TestPalette();
    std::vector<uint8_t> out(PcxEncodedSizeBound(image.w, image.h));
    // The buffer starts at the worst-case size because the encoder writes through a bare pointer;
    // the returned length then cuts it to the bytes really written.
    out.resize(PcxEncode(image.pixels.data(), image.w, image.w, image.h, colours.data(), out.data()));
    return out;
}

void ExpectPalette(const PALETTE* palette)
{
    // A failed ASSERT leaves this helper but not the calling test. The count check comes before
    // memcmp, which reads 768 bytes and so needs the full 256 colours.
    ASSERT_NE(palette, nullptr);
    ASSERT_EQ(palette->Count(), 256);
    const std::vector<uint8_t> expected = TestPalette();
    EXPECT_EQ(0, std::memcmp(palette->Colours(), expected.data(), kPaletteBytes));
}

// ---- PCX --------------------------------------------------------------------

TEST(PcxCodec, RowRunsFollowTheRules)
{
    struct Case {
        std::vector<uint8_t> row;
        std::vector<uint8_t> coded;  // including the pad byte of odd widths
    };
    std::vector<uint8_t> sixty_four(64, 0x05);
    std::vector<uint8_t> sixty_four_high(64, 0xD0);
    // A count byte is 0xC0 plus the run length, so three 7s become 0xC3, 7. A single pixel of 0xC0
    // or above would read as a count and needs its own 0xC1 before it. A run stops at 63 (0xFF),
    // so 64 equal pixels leave one over: 0x05 goes out bare, 0xD0 again with 0xC1.
    const std::vector<Case> cases = {
        {{1, 2}, {1, 2}},
        {{7, 7, 7, 9}, {0xC3, 7, 9}},
        {{0xC0, 0x10}, {0xC1, 0xC0, 0x10}},
        {{0xFF}, {0xC1, 0xFF, 0}},
        {{4, 4, 4}, {0xC3, 4, 0}},
        {sixty_four, {0xFF, 0x05, 0x05}},
        {sixty_four_high, {0xFF, 0xD0, 0xC1, 0xD0}},
    };
    for (const Case& c : cases) {
        IMAGE image(int(c.row.size()), 1);
        image.pixels = c.row;
        const std::vector<uint8_t> file = EncodePcx(image);
        // The file is a 128-byte header, the coded row, then 769 bytes of marker and palette. The
        // size has to be right before the next line slices by these offsets, hence ASSERT.
        ASSERT_EQ(file.size(), 128 + c.coded.size() + 769) << c.row.size();
        EXPECT_EQ(std::vector<uint8_t>(file.begin() + 128, file.end() - 769), c.coded) << c.row.size();
        EXPECT_EQ(file[file.size() - 769], 12);
    }
}

TEST(PcxCodec, HeaderOfAnOddWidth)
{
    const IMAGE image = PatternImage(641, 3);
    const std::vector<uint8_t> file = EncodePcx(image);
    // The 16-bit fields stand low byte first: 0x80, 2 is 640, the last column of a 641-wide
    // picture, and 2, 0 is the last of its 3 rows. The final two fields read 640 and 480.
    const std::vector<uint8_t> head = {10, 5, 1, 8, 0, 0, 0, 0, 0x80, 2, 2, 0, 0x80, 2, 0xE0, 1};
    EXPECT_EQ(std::vector<uint8_t>(file.begin(), file.begin() + 16), head);
    EXPECT_EQ(file[65], 1);
    // This field holds the true width 641, although a coded row of odd width also carries a pad
    // byte. The decode below must step over that byte to give back exactly 641 * 3 pixels.
    EXPECT_EQ(file[66] | (file[67] << 8), 641);

    PICTURE_SIZE size{};
    ASSERT_TRUE(PcxReadSize(file.data(), file.size(), size));
    EXPECT_EQ(size.width, 641);
    EXPECT_EQ(size.height, 3);
    std::vector<uint8_t> pixels(641 * 3);
    uint8_t colours[kPaletteBytes];
    ASSERT_TRUE(PcxDecode(file.data(), file.size(), pixels.data(), 641, colours));
    EXPECT_EQ(pixels, image.pixels);
}

TEST(PcxCodec, WorstCaseFitsTheBound)
{
    // Every pixel 0xC0 or above and no two alike: two bytes each, plus the
    // pad byte of every row of the odd width.
    IMAGE image(63, 40);
    // The values alternate between 0xC0 and 0xC1 along a row, so no run ever forms.
    for (int y = 0; y < image.h; ++y)
        for (int x = 0; x < image.w; ++x) image.At(x, y) = uint8_t(0xC0 + (x + y) % 2);
    const std::vector<uint8_t> file = EncodePcx(image);
    // A row takes 63 * 2 + 1 = 127 bytes and 40 rows take 5080; with 128 for the header and 769
    // for the palette part, the file has 5977 bytes. Equality shows that the bound is exact and
    // not merely large enough.
    EXPECT_EQ(file.size(), PcxEncodedSizeBound(63, 40));
}

TEST_F(PictureFileTest, PcxWriteThenRead)
{
    const IMAGE image = PatternImage(641, 5);
    CLIP* clip = MakeClip(image);
    PALETTE* palette = new PALETTE(256);
    const std::vector<uint8_t> colours = TestPalette();
    std::memcpy(palette->Colours(), colours.data(), kPaletteBytes);
    const std::string name = TestFileName(".pcx");
    {
        // The writer only borrows clip and palette. Its destructor at the end of this block leaves
        // them alone, and the test deletes them itself at the end.
        PCX_FILE writer(clip, palette);
        writer.Save(name.c_str());
    }
    const std::vector<uint8_t> bytes = ReadFileBytes(name);
    EXPECT_EQ(bytes[0], 10);
    EXPECT_EQ(bytes[bytes.size() - 769], 12);

    PICTURE_FILE* picture = LoadPictureFile(name.c_str());
    // The cast proves that the first byte, 10, led to the PCX class.
    ASSERT_NE(dynamic_cast<PCX_FILE*>(picture), nullptr);
    ASSERT_NE(picture->GetClip(), nullptr);
    EXPECT_EQ(ReadClip(*picture->GetClip()).pixels, image.pixels);
    ExpectPalette(picture->GetPalette());
    picture->Delete();
    clip->Delete();
    palette->Delete();
}

TEST_F(PictureFileTest, SavingWithoutClipOrPaletteFails)
{
    // The palette can live on the stack because the writer does not own it. Only the clip is
    // missing here, yet the message names both.
    PALETTE palette(256);
    PCX_FILE writer(nullptr, &palette);
    try {
        writer.Save(TestFileName(".pcx").c_str());
        FAIL() << "saved without a clip";
    } catch (const PICTURE_ERROR& error) {
        EXPECT_EQ(error.Code(), picture_nothing_to_pack);
        EXPECT_STREQ(error.what(), "PICTURE: Nothing to pack (clip == NULL, pal == NULL)!");
    }
}

// ---- IFF --------------------------------------------------------------------

TEST_F(PictureFileTest, IlbmReadPackedAndRaw)
{
    IMAGE image(5, 4);
    // The rows cover different packings once the pad pixel 0 is added: a run then the pad,
    // literals alone, a pair kept as literals before a run of three, and a run between literals.
    const uint8_t rows[4][5] = {{1, 1, 1, 1, 1}, {2, 3, 4, 5, 6}, {7, 7, 8, 8, 8}, {0, 9, 9, 9, 250}};
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 5; ++x) image.At(x, y) = rows[y][x];
    for (bool packed : {true, false}) {
        const std::string name = TestFileName(packed ? "_packed.lbm" : "_raw.lbm");
        WriteFileBytes(name, MakeIff(image, packed));
        PICTURE_FILE* picture = LoadPictureFile(name.c_str());
        ASSERT_NE(dynamic_cast<ILBM_FILE*>(picture), nullptr);
        const CLIP* clip = picture->GetClip();
        ASSERT_EQ(clip->Width(), 6) << "width rounded up to even";
        ASSERT_EQ(clip->Height(), 4);
        // Only the five real columns are compared, since the sixth is padding. Rows are found
        // through Pitch, which need not equal the width.
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 5; ++x) EXPECT_EQ(clip->Pixels()[y * clip->Pitch() + x], rows[y][x]) << x << "," << y;
        ExpectPalette(picture->GetPalette());
        // Loading works for this class but saving is refused, and the refusal must leave the
        // picture fit to be deleted below.
        try {
            picture->Save(TestFileName(".out").c_str());
            FAIL() << "an IFF picture was written";
        } catch (const PICTURE_ERROR& error) {
            EXPECT_EQ(error.Code(), picture_no_pack_support);
        }
        picture->Delete();
    }
}

TEST_F(PictureFileTest, LoadersHandOverClipAndPalette)
{
    const std::string name = TestFileName(".lbm");
    WriteFileBytes(name, MakeIff(PatternImage(8, 3), true));
    // The balance starts before both loads, so it also covers the PICTURE_FILE that a loader needs
    // on the way. Clip and palette now belong to the test and must be deleted before the balance
    // is read.
    HEAP_BALANCE balance;
    CLIP* clip = LoadPictureClip(name.c_str());
    PALETTE* palette = LoadPicturePalette(name.c_str());
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(ReadClip(*clip).pixels, PatternImage(8, 3).pixels);
    ExpectPalette(palette);
    clip->Delete();
    palette->Delete();
    EXPECT_TRUE(balance.Balanced());
}

// A screen that records the blocks put on it.
class RECORDING_SCREEN : public SCREEN_TARGET {
public:
    RECT Area() const override
    {
        RECT area;
        // The area is large enough to hold the 8 by 3 clip at (30, 40) whole, so the recorded
        // block is not cut.
        area.Set(0, 0, 640, 480);
        return area;
    }
    void PutBlock(const uint8_t* source, int16_t x, int16_t y, int16_t w, int16_t h, int32_t, int32_t) override
    {
        put_x = x;
        put_y = y;
        put_w = w;
        put_h = h;
        // Reading one pixel requires a block that is not empty; it is enough to show that the copy
        // began at the clip's first pixel.
        first_pixel = source[0];
    }
    void GetBlock(uint8_t*, int16_t, int16_t, int16_t, int16_t, int32_t, int32_t) override {}

    // These starting values differ from what the test expects, so a Show that puts no block fails.
    int put_x = -1, put_y = -1, put_w = 0, put_h = 0;
    uint8_t first_pixel = 0;
};

TEST_F(PictureFileTest, ShowSetsThePaletteAndCopiesTheClip)
{
    RECORDING_SCREEN screen;
    SetCurrentScreenTarget(&screen);
    const std::string name = TestFileName(".lbm");
    WriteFileBytes(name, MakeIff(PatternImage(8, 3), true));
    PICTURE_FILE* picture = LoadPictureFile(name.c_str());
    picture->Show(30, 40);
    // The current target is a global pointer to a local object, so it is cleared before that
    // object goes away.
    SetCurrentScreenTarget(nullptr);
    EXPECT_EQ(screen.put_x, 30);
    EXPECT_EQ(screen.put_y, 40);
    EXPECT_EQ(screen.put_w, 8);
    EXPECT_EQ(screen.put_h, 3);
    EXPECT_EQ(screen.first_pixel, PatternImage(8, 3).At(0, 0));
    const std::vector<uint8_t> colours = TestPalette();
    EXPECT_EQ(0, std::memcmp(DAC_PALETTE().Colours(), colours.data(), kPaletteBytes));
    picture->Delete();
}

// ---- damaged files ----------------------------------------------------------

std::vector<uint8_t> Without(std::vector<uint8_t> bytes, size_t from, size_t count)
{
    // The vector came in by value, so the caller's bytes stay whole and can be damaged again in
    // another way.
    bytes.erase(bytes.begin() + long(from), bytes.begin() + long(from + count));
    return bytes;
}

TEST_F(PictureFileTest, DamagedFilesGiveThePictureError)
{
    const IMAGE image = PatternImage(20, 6);
    const std::vector<uint8_t> iff = MakeIff(image, true);
    const std::vector<uint8_t> pcx = EncodePcx(image);
    const auto chunk_at = [&](const std::string& tag) {
        // Gives the offset of the tag's first letter. The big-endian length follows at +4 to +7
        // and the chunk data at +8.
        return size_t(std::search(iff.begin(), iff.end(), tag.begin(), tag.end()) - iff.begin());
    };
    const size_t body = chunk_at("BODY");
    const size_t cmap = chunk_at("CMAP");

    std::vector<uint8_t> body_too_long = iff;
    body_too_long[body + 4] = 0x7F;  // length far beyond the file
    std::vector<uint8_t> iff_too_tall = iff;
    // The BMHD data starts at 20: 12 bytes of FORM header, then 8 of tag and length. Its height is
    // at +2, and the low byte stays 6, so the field reads 0x1006, or 4102 rows.
    iff_too_tall[20 + 2] = 0x10;  // BMHD height 4096 rows, more than the body can give
    std::vector<uint8_t> run_past_body = iff;
    run_past_body.resize(iff.size() - 3);
    // The length is matched to the shortened file, so that the fault lies in the packed data and
    // not in the chunk length. The low byte is enough, because six rows of 20 pixels pack to at
    // most 6 * 21 = 126 bytes.
    run_past_body[body + 7] = uint8_t(run_past_body.size() - body - 8);
    std::vector<uint8_t> pcx_too_wide = pcx;
    pcx_too_wide[8] = 0xFF;
    pcx_too_wide[9] = 0x7F;  // Xmax 32767
    // Keeps the header, two bytes of row data and the 769 bytes at the end, so the palette is
    // still in its place.
    std::vector<uint8_t> pcx_short_rows = Without(pcx, 130, pcx.size() - 769 - 130);
    std::vector<uint8_t> pcx_negative_width = pcx;
    // Xmax is 19 for this 20-wide picture, so an Xmin of 50 gives a negative width.
    pcx_negative_width[4] = 50;  // Xmin above Xmax

    // Removing the four letters of CMAP leaves its length bytes 0, 0, 3, 0 where a tag is due, and
    // the first palette bytes 3, 8, 13, 18 where a length is due.
    const std::vector<std::pair<const char*, std::vector<uint8_t>>> cases = {
        {"empty", {}},
        {"no CMAP", Without(iff, cmap, 4)},
        {"BODY length past the end", body_too_long},
        {"more rows than the body holds", iff_too_tall},
        {"body ends inside a run", run_past_body},
        {"PCX wider than its data", pcx_too_wide},
        {"PCX rows cut short", pcx_short_rows},
        {"PCX with Xmin above Xmax", pcx_negative_width},
        {"PCX shorter than its palette", std::vector<uint8_t>(pcx.begin(), pcx.begin() + 700)},
    };
    for (const auto& [what, bytes] : cases) {
        const std::string name = TestFileName(".pic");
        WriteFileBytes(name, bytes);
        HEAP_BALANCE balance;
        try {
            LoadPictureFile(name.c_str())->Delete();
            // This failure does not end the test, so the remaining cases still run. The picture
            // was already deleted, which keeps a wrong load from also upsetting the balance.
            ADD_FAILURE() << what << ": loaded";
        } catch (const PICTURE_ERROR& error) {
            EXPECT_EQ(error.Code(), picture_invalid_format) << what;
            EXPECT_STREQ(error.what(), "PICTURE: Invalid Format!");
        }
        // By now the error has left LoadPictureFile, so whatever it had built must already be
        // released.
        EXPECT_TRUE(balance.Balanced()) << what;
    }
}

TEST(IffCodec, ShortPaletteLeavesTheRestBlack)
{
    // The FORM length stays 0 and the parse below must still succeed, so the parser may not depend
    // on it.
    std::vector<uint8_t> file = {'F', 'O', 'R', 'M', 0, 0, 0, 0, 'P', 'B', 'M', ' '};
    PutChunk(file, "BMHD", Bmhd(2, 1, 0));
    PutChunk(file, "CMAP", {10, 20, 30, 40, 50, 60});
    PutChunk(file, "BODY", {1, 0});
    IFF_LAYOUT layout{};
    ASSERT_TRUE(IffParse(file.data(), file.size(), layout));
    uint8_t pixels[2];
    uint8_t colours[kPaletteBytes];
    // The filler is not zero, so the zeros found later must have been written by the decoder.
    std::memset(colours, 0xAA, sizeof colours);
    ASSERT_TRUE(IffDecode(file.data(), layout, pixels, 2, colours));
    // Two colours fill bytes 0 to 5; byte 6 is the first one missing from the chunk and 767 the
    // last of the palette.
    EXPECT_EQ(colours[5], 60);
    EXPECT_EQ(colours[6], 0);
    EXPECT_EQ(colours[767], 0);
}

}  // namespace
