/*
 * Drives the picture export window through its commands, with a recording host and a synthetic map
 * picture in place of the editor. The host appends its begin, end and failure calls to one string,
 * so a test can check their order. The band source fills each map row with its own row number, so
 * a pixel of the decoded file tells which map row it was taken from. The fixture maps drive U to a
 * temporary folder and makes it current, which is why the written file is looked for there under
 * worlds.
 */
#include "mapedit/windows/picture_export_window.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <sstream>

#include "engine/gfx/clip.h"
#include "engine/gfx/pcx_reader.h"
#include "engine/gui/gui_data_test_support.h"
#include "engine/gui/input_field.h"
#include "engine/gui/panel.h"
#include "mapedit/tools/tool_settings.h"

namespace {

// Column position does not matter here: a row has one value across its whole width, so tests need
// to look only at its first pixel.
class FLAT_SOURCE : public MAP_BAND_SOURCE {
public:
    FLAT_SOURCE(int w, int h) : w_(w), h_(h) {}
    uint16_t PictureWidth() const override { return static_cast<uint16_t>(w_); }
    uint16_t PictureHeight() const override { return static_cast<uint16_t>(h_); }
    void DrawBand(int top, CLIP& band) override
    {
        // Rows are stepped by the pitch, which may exceed the width. The value wraps at 256, but
        // the highest map row the tests look up is 24. A full band is filled each time, even where
        // it reaches below the map's last row.
        for (int r = 0; r < kExportBandRows; ++r) std::memset(band.Pixels() + r * band.Pitch(), (top + r) & 0xFF, w_);
    }

private:
    int w_, h_;
};

class RECORDING_HOST : public PICTURE_EXPORT_HOST {
public:
    // The 56 by 28 here must match the factors in MakeBandSource, or the announced size and the
    // drawn picture would disagree.
    MAP_SIZE MapSize() override { return {56, 28, map_width, map_height}; }
    std::unique_ptr<MAP_BAND_SOURCE> MakeBandSource() override
    {
        return std::make_unique<FLAT_SOURCE>(56 * map_width, 28 * map_height);
    }
    const uint8_t* PaletteRgb() override { return palette; }
    void ExportBegins() override { events += "begin "; }
    void ExportEnds() override { events += "end "; }
    // The reason is appended as it comes, so a test can match the fixed start and leave the
    // wording open.
    void ReportFailure(const std::string& reason) override { events += "failed:" + reason + " "; }

    uint16_t map_width = 96;
    uint16_t map_height = 96;
    uint8_t palette[768] = {};
    std::string events;
};

class PictureExportWindow : public GUI_DATA_TEST {
protected:
    void SetUp() override
    {
        GUI_DATA_TEST::SetUp();
        // The process id keeps test processes that run at the same time out of each other's
        // folder.
        folder_ = std::filesystem::temp_directory_path() / ("flagstone_export_" + std::to_string(::getpid()));
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
        ASSERT_TRUE(PlatformMapDrive('U', folder_));
        // Drives count from 1 for A, so U is 21.
        ASSERT_TRUE(SetCurrentDrive('U' - 'A' + 1));
        // The name is kept outside the window, so it is set for each test to make the file
        // picture.pcx.
        ExportPictureName() = "picture";
    }
    void TearDown() override
    {
        std::filesystem::remove_all(folder_);
        GUI_DATA_TEST::TearDown();
    }
    std::filesystem::path folder_;
};

TEST_F(PictureExportWindow, OpensAtScale4AndTheButtonsStepTheLabels)
{
    RECORDING_HOST host;
    PICTURE_EXPORT_WINDOW window(640, 480, host);
    EXPECT_TRUE(window.Rect().Equals(Rect(230, 110, 180, 180)));
    EXPECT_EQ(window.Scale(), 4);
    EXPECT_STREQ(window.Label(0)->Text(), "1:4");
    // The default map is 96 * 56 = 5376 pixels wide and 96 * 28 = 2688 high; at scale 4 that gives
    // 1344 by 672.
    EXPECT_NE(std::string(window.Label(1)->Text()).find(": 1344 "), std::string::npos) << window.Label(1)->Text();
    EXPECT_NE(std::string(window.Label(2)->Text()).find(": 672 "), std::string::npos) << window.Label(2)->Text();
    // 1344 * 672 = 903168 pixels at one byte each, which is 882 units of 1024 bytes.
    EXPECT_NE(std::string(window.Label(3)->Text()).find(" 882 "), std::string::npos) << window.Label(3)->Text();
    // One press more than needed: 4 goes to 2, then 1, and the third press must leave it at 1.
    const uint16_t steps[] = {export_smaller, export_smaller, export_smaller};
    for (uint16_t command : steps) window.Command(nullptr, command, 0, 0);
    EXPECT_EQ(window.Scale(), 1);
    EXPECT_STREQ(window.Label(0)->Text(), "1:1");
    EXPECT_NE(std::string(window.Label(3)->Text()).find(" 14112 "), std::string::npos) << window.Label(3)->Text();
    // Again one press too many: 2, 4, 8, and the fourth stays at 8.
    for (int i = 0; i < 4; ++i) window.Command(nullptr, export_larger, 0, 0);
    EXPECT_EQ(window.Scale(), 8);
}

TEST_F(PictureExportWindow, AnExportWithoutTheWorldsFolderIsReportedAndTheEditorGoesOn)
{
    RECORDING_HOST host;
    host.map_width = 32;
    host.map_height = 32;
    PICTURE_EXPORT_WINDOW window(640, 480, host);
    EXPECT_NO_THROW(window.Command(nullptr, export_write, 0, 0));
    // A search from the end limited to position 0 tests for a prefix. The end call must come
    // before the failure report.
    EXPECT_EQ(host.events.rfind("begin end failed:", 0), 0u) << host.events;

    std::filesystem::create_directories(folder_ / "worlds");
    host.events.clear();
    // The same window writes again, so a failed export must not leave it unusable.
    window.Command(nullptr, export_write, 0, 0);
    EXPECT_EQ(host.events, "begin end ");
    std::ifstream in(folder_ / "worlds" / "picture.pcx", std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    const DECODED_PCX picture = DecodePcx(bytes.str());
    ASSERT_TRUE(picture.ok);
    EXPECT_EQ(picture.width, 56 * 32 / 4);
    EXPECT_EQ(picture.height, 28 * 32 / 4);
    EXPECT_EQ(picture.pixels[5 * picture.width], 20) << "row 5 at scale 4 is map row 20";
}

TEST_F(PictureExportWindow, ThePictureIsWrittenAtTheScaleShown)
{
    RECORDING_HOST host;
    host.map_width = 32;
    host.map_height = 16;
    std::filesystem::create_directories(folder_ / "worlds");
    PICTURE_EXPORT_WINDOW window(640, 480, host);
    struct CASE {
        uint16_t command;  ///< the scale button pressed before writing
        int scale;
    };
    // The order matters, as one window runs through all the cases: from 4 down to 2 and 1, then up
    // to 2, 4 and 8.
    const CASE cases[] = {{export_smaller, 2}, {export_smaller, 1}, {export_larger, 2}, {export_larger, 4},
                          {export_larger, 8}};
    for (const CASE& c : cases) {
        window.Command(nullptr, c.command, 0, 0);
        ASSERT_EQ(window.Scale(), c.scale);
        window.Command(nullptr, export_write, 0, 0);
        std::ifstream in(folder_ / "worlds" / "picture.pcx", std::ios::binary);
        std::stringstream bytes;
        bytes << in.rdbuf();
        const DECODED_PCX picture = DecodePcx(bytes.str());
        ASSERT_TRUE(picture.ok) << c.scale;
        EXPECT_EQ(picture.width, 56 * 32 / c.scale) << c.scale;
        EXPECT_EQ(picture.height, 28 * 16 / c.scale) << c.scale;
        // At scale 8 this is map row 24, the first of the eight map rows that picture row 3
        // covers.
        EXPECT_EQ(picture.pixels[3 * picture.width], 3 * c.scale) << "row 3 is map row " << 3 * c.scale;
    }
}

TEST_F(PictureExportWindow, ClosingHandsTheToolBackToHeights)
{
    RECORDING_HOST host;
    EDITOR_TOOLS.toolMode = TOOL_MODE_ANIMALS;
    {
        // The inner scope destroys the window before the mode is checked again.
        PICTURE_EXPORT_WINDOW window(640, 480, host);
        EXPECT_EQ(EDITOR_TOOLS.toolMode, TOOL_MODE_ANIMALS) << "opening keeps the tool";
    }
    EXPECT_EQ(EDITOR_TOOLS.toolMode, TOOL_MODE_HEIGHTS);
    // The settings are global, so they are reset for the tests that follow.
    EDITOR_TOOLS = TOOL_SETTINGS{};
}

}  // namespace
