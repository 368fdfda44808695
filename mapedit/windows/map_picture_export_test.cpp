#include "mapedit/windows/map_picture_export.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/disk_full_test_support.h"
#include "engine/core/drive_fixture_test.h"
#include "engine/gfx/clip.h"
#include "engine/gfx/pcx_reader.h"

namespace {

constexpr int kNodeWidth = 56;
constexpr int kRowHeight = 28;

// A map picture whose every pixel tells where it is: a band drawn at the
// wrong height or a column sampled from the wrong place shows.
uint8_t MapPixel(int x, int y) { return static_cast<uint8_t>((x / 3 + y * 5) & 0xFF); }

class PATTERN_SOURCE : public MAP_BAND_SOURCE {
public:
    PATTERN_SOURCE(int map_width, int map_height) : width_(map_width * kNodeWidth), height_(map_height * kRowHeight) {}
    uint16_t PictureWidth() const override { return static_cast<uint16_t>(width_); }
    uint16_t PictureHeight() const override { return static_cast<uint16_t>(height_); }
    void DrawBand(int top, CLIP& band) override
    {
        tops.push_back(top);
        for (int r = 0; r < kExportBandRows; ++r) {
            for (int x = 0; x < width_; ++x) band.Pixels()[r * band.Pitch() + x] = MapPixel(x, top + r);
        }
    }
    std::vector<int> tops;

private:
    int width_;
    int height_;
};

uint8_t* Palette()
{
    static uint8_t rgb[768];
    for (int i = 0; i < 768; ++i) rgb[i] = static_cast<uint8_t>(i * 7);
    return rgb;
}

class MapPictureExport : public DriveTest {};

TEST_F(MapPictureExport, A32By32MapAtFullScaleDecodesToTheMapPicture)
{
    std::filesystem::create_directories(directory_ / "worlds");
    PATTERN_SOURCE source(32, 32);
    std::string error;
    ASSERT_TRUE(ExportMapPicture("worlds\\map.pcx", 1, source, Palette(), &error)) << error;
    const std::string file = ReadHostFile("worlds/map.pcx");
    const DECODED_PCX picture = DecodePcx(file);
    ASSERT_TRUE(picture.ok);
    EXPECT_EQ(picture.width, 1792);
    EXPECT_EQ(picture.height, 896);
    EXPECT_EQ(picture.bytes_per_line, 1792);
    int wrong = 0;
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) wrong += picture.pixels[y * picture.width + x] != MapPixel(x, y);
    }
    EXPECT_EQ(wrong, 0);
    EXPECT_EQ(static_cast<uint8_t>(file[file.size() - 769]), 12);
    EXPECT_EQ(0, std::memcmp(picture.palette.data(), Palette(), 768));
    EXPECT_EQ(source.tops.size(), 112u);
}

TEST_F(MapPictureExport, ScalesSampleTheTopLeftPixelOfEachBlock)
{
    std::filesystem::create_directories(directory_ / "worlds");
    for (int scale : {2, 4, 8}) {
        PATTERN_SOURCE source(5, 4);
        ASSERT_TRUE(ExportMapPicture("worlds\\s.pcx", scale, source, Palette(), nullptr));
        const DECODED_PCX picture = DecodePcx(ReadHostFile("worlds/s.pcx"));
        ASSERT_TRUE(picture.ok) << scale;
        ASSERT_EQ(picture.width, 280 / scale);
        ASSERT_EQ(picture.height, 112 / scale);
        // 280 / 8 = 35 pixels: a padded line.
        EXPECT_EQ(picture.bytes_per_line, picture.width + (picture.width & 1)) << scale;
        int wrong = 0;
        for (int y = 0; y < picture.height; ++y) {
            for (int x = 0; x < picture.width; ++x)
                wrong += picture.pixels[y * picture.width + x] != MapPixel(x * scale, y * scale);
        }
        EXPECT_EQ(wrong, 0) << scale;
    }
}

TEST_F(MapPictureExport, AnOddMapHeightWritesOnlyTheHeadersRows)
{
    // 28 x 3 = 84 picture rows: the last band holds 4 of its 8 rows, and at
    // scale 8 the 84 / 8 = 10 rows end inside the eleventh band.
    std::filesystem::create_directories(directory_ / "worlds");
    for (int scale : {1, 2, 4, 8}) {
        PATTERN_SOURCE source(2, 3);
        ASSERT_TRUE(ExportMapPicture("worlds\\odd.pcx", scale, source, Palette(), nullptr));
        const DECODED_PCX picture = DecodePcx(ReadHostFile("worlds/odd.pcx"));
        ASSERT_TRUE(picture.ok) << "rows run into the palette at scale " << scale;
        EXPECT_EQ(picture.height, 84 / scale);
        EXPECT_EQ(picture.pixels[(picture.height - 1) * picture.width], MapPixel(0, (picture.height - 1) * scale));
    }
}

TEST_F(MapPictureExport, AFailedWriteIsReportedNotThrown)
{
    PATTERN_SOURCE source(2, 2);
    std::string error;
    bool written = true;
    EXPECT_NO_THROW(written = ExportMapPicture("worlds\\none.pcx", 4, source, Palette(), &error));
    EXPECT_FALSE(written) << "no worlds folder";
    EXPECT_NE(error.find("none.pcx"), std::string::npos) << error;

    std::filesystem::create_directories(directory_ / "worlds");
    ASSERT_TRUE(PlatformWriteProtectDrive('T', true));
    error.clear();
    EXPECT_NO_THROW(written = ExportMapPicture("worlds\\none.pcx", 4, source, Palette(), &error));
    PlatformWriteProtectDrive('T', false);
    EXPECT_FALSE(written) << "protected drive";
    EXPECT_FALSE(error.empty());
}

// A disk that fills half-way through an export: the picture exported before
// under that name stays whole and no partial file is left in the folder.
TEST_F(MapPictureExport, ADiskFullHalfWayKeepsTheOlderPictureAndLeavesNoPartialFile)
{
    std::filesystem::create_directories(directory_ / "worlds");
    PATTERN_SOURCE small(2, 2);
    std::string error;
    ASSERT_TRUE(ExportMapPicture("worlds\\map.pcx", 4, small, Palette(), &error)) << error;
    const std::string older = ReadHostFile("worlds/map.pcx");

    PATTERN_SOURCE large(32, 32);
    bool written = true;
    {
        const DISK_FULL_AFTER full(4096);
        ASSERT_TRUE(full.Set());
        written = ExportMapPicture("worlds\\map.pcx", 1, large, Palette(), &error);
    }

    EXPECT_FALSE(written);
    EXPECT_NE(error.find("Disk full"), std::string::npos) << error;
    EXPECT_EQ(ReadHostFile("worlds/map.pcx"), older);
    int files = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(directory_ / "worlds")) ++files;
    EXPECT_EQ(files, 1);
}

}  // namespace
