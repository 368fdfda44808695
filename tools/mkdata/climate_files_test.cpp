// The climate files as the game opens them: the palettes and texture pages
// through the game's picture reader, the shading tables by their exact
// size, all under the data set's IFF rules and the same on every run.
#include "tools/mkdata/climate_files.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/drive_fixture_test.h"
#include "engine/gfx/clip.h"
#include "engine/gfx/palette.h"
#include "engine/gfx/picture_file.h"
#include "tools/mkdata/climate_palette.h"
#include "tools/mkdata/iff_test_support.h"
#include "tools/mkdata/shading_tables.h"
#include "tools/mkdata/texture_page.h"

namespace {

class ClimateFilesTest : public DriveTest {
protected:
    // Turns a DOS name into a host path below the test's directory, so "GFX\PALETTE\PAL5.BBM" is
    // read as "GFX/PALETTE/PAL5.BBM". The existence check is an EXPECT: a missing file is reported
    // by name and the test carries on to the read.
    std::vector<uint8_t> Bytes(const std::string& dos_name) const
    {
        std::string host = dos_name;
        for (char& c : host)
            if (c == '\\') c = '/';
        EXPECT_TRUE(std::filesystem::is_regular_file(directory_ / host)) << host;
        const std::string text = ReadHostFile(host);
        return std::vector<uint8_t>(text.begin(), text.end());
    }
};

// The names are spelled out here because the other tests use the same name functions as the writer
// and would not notice a wrong digit or folder.
TEST_F(ClimateFilesTest, NamesCarryTheClimateDigit)
{
    EXPECT_EQ(ClimatePaletteFile(0), "GFX\\PALETTE\\PAL5.BBM");
    EXPECT_EQ(ClimateTextureFile(2), "GFX\\TEXTURES\\TEX7.LBM");
    EXPECT_EQ(ClimateShadingFile(3), "DATA\\TEXTURES\\GOU8.DAT");
}

TEST_F(ClimateFilesTest, PalettesLoadThroughThePictureReader)
{
    MakeClimateFiles();
    for (int climate = 0; climate < CLIMATE_COUNT; ++climate) {
        SCOPED_TRACE(climate);
        const CLIMATE_COLOURS expected = MakeClimatePalette(climate);
        std::vector<uint8_t> pixels;
        std::vector<uint8_t> colours;
        // The file is checked along two paths: first its raw bytes, with pixels and colours handed
        // back by ExpectIffRules, then through the game's own loader below.
        ExpectIffRules(Bytes(ClimatePaletteFile(climate)), 16, 16, &pixels, &colours);
        ASSERT_EQ(pixels.size(), 256u);
        for (size_t i = 0; i < 256; ++i) EXPECT_EQ(pixels[i], i);
        // 768 is 256 colours of three bytes. The comparison relies on RGB_COLOUR being three
        // packed bytes in the order stored in the file.
        EXPECT_EQ(0, std::memcmp(colours.data(), expected.data(), 768));

        PALETTE* palette = LoadPicturePalette(ClimatePaletteFile(climate).c_str());
        ASSERT_EQ(palette->Count(), 256);
        EXPECT_EQ(0, std::memcmp(palette->Colours(), expected.data(), 768));
        // The loader returns a plain pointer, so the test has to release the palette itself.
        palette->Delete();
    }
}

TEST_F(ClimateFilesTest, TexturePagesLoadAs256By256)
{
    MakeClimateFiles();
    for (int climate = 0; climate < CLIMATE_COUNT; ++climate) {
        SCOPED_TRACE(climate);
        // The expected page is generated afresh, so MakeTexturePage has to give the same pixels on
        // each call for a climate.
        const std::vector<uint8_t> page = MakeTexturePage(climate);
        std::vector<uint8_t> pixels;
        std::vector<uint8_t> colours;
        ExpectIffRules(Bytes(ClimateTextureFile(climate)), 256, 256, &pixels, &colours);
        EXPECT_EQ(pixels, page);
        const CLIMATE_COLOURS expected = MakeClimatePalette(climate);
        EXPECT_EQ(0, std::memcmp(colours.data(), expected.data(), 768));

        CLIP* clip = LoadPictureClip(ClimateTextureFile(climate).c_str());
        ASSERT_EQ(clip->Width(), 256);
        ASSERT_EQ(clip->Height(), 256);
        // The clip steps by its pitch and the page by 256, so only the 256 visible pixels of each
        // row are compared. The ASSERT stops at the first row that differs.
        for (int y = 0; y < 256; ++y)
            ASSERT_EQ(0, std::memcmp(clip->Pixels() + y * clip->Pitch(), page.data() + y * 256, 256)) << y;
        clip->Delete();
    }
}

TEST_F(ClimateFilesTest, ShadingFilesHoldExactlyTheTables)
{
    MakeClimateFiles();
    for (int climate = 0; climate < CLIMATE_COUNT; ++climate) {
        SCOPED_TRACE(climate);
        const std::vector<uint8_t> bytes = Bytes(ClimateShadingFile(climate));
        // The size is asserted first because the loop below indexes into the bytes.
        ASSERT_EQ(bytes.size(), SHADING_TABLES_BYTES);
        // Each level holds 256 bytes, one per colour. At the neutral level, colour c must map to
        // itself, which also pins down where that level lies in the file.
        for (int c = 0; c < 256; ++c) ASSERT_EQ(bytes[size_t(SHADING_NEUTRAL_LEVEL * 256 + c)], c);
        EXPECT_EQ(bytes, MakeShadingTables(*NewClimatePalette(climate)));
    }
}

TEST_F(ClimateFilesTest, SecondRunWritesTheSameBytes)
{
    MakeClimateFiles();
    // Holds twelve files: palette, texture and shading for each of the four climates. The second
    // pass must visit them in the same order, because it finds its counterpart only by counting i.
    std::vector<std::vector<uint8_t>> first;
    for (int climate = 0; climate < CLIMATE_COUNT; ++climate)
        for (const std::string& name :
             {ClimatePaletteFile(climate), ClimateTextureFile(climate), ClimateShadingFile(climate)})
            first.push_back(Bytes(name));
    // This run meets folders and files that already exist, so it also shows that MakeClimateFiles
    // can be repeated in place.
    MakeClimateFiles();
    size_t i = 0;
    for (int climate = 0; climate < CLIMATE_COUNT; ++climate)
        for (const std::string& name :
             {ClimatePaletteFile(climate), ClimateTextureFile(climate), ClimateShadingFile(climate)})
            EXPECT_EQ(Bytes(name), first[i++]) << name;
}

}  // namespace
