// The engine's start-up resources: the archive built from its source files
// (fonts, palette, IFF and PCX pictures made here), the desktop decoration
// placed for the screen size, the frame metrics and the system fonts.
#include "engine/gfx/engine_resources.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>

#include "engine/gfx/desktop_decoration.h"
#include "engine/gfx/engine_archive_table.h"
#include "engine/gfx/font.h"
#include "engine/gfx/frame_metrics.h"
#include "engine/gfx/palette.h"
#include "engine/gfx/pcx_file.h"
#include "engine/gfx/picture_test_support.h"
#include "engine/gfx/screen_target.h"
#include "engine/gfx/system_fonts.h"

namespace {

// A screen that only has a size.
class SIZED_SCREEN : public SCREEN_TARGET {
public:
    // Checks the engine resources against an archive built from small generated pictures and
    // fonts. WriteSources makes one file for each table entry with the sizes from SourceSize, and
    // the fixture builds and opens the archive from them. The tests then compare positions,
    // metrics and reference counts with values worked out from those sizes. SIZED_SCREEN supplies
    // other screen sizes, and its drawing calls do nothing. The last test goes through
    // OpenEngineResources itself and the default folders.
    SIZED_SCREEN(int w, int h) { area_.Set(0, 0, w, h); }
    RECT Area() const override { return area_; }
    void PutBlock(const uint8_t*, int16_t, int16_t, int16_t, int16_t, int32_t, int32_t) override {}
    void GetBlock(uint8_t*, int16_t, int16_t, int16_t, int16_t, int32_t, int32_t) override {}

private:
    RECT area_;
};

// Picture sizes of the sources: corners and overlays of distinct sizes so
// that every position formula shows.
struct SIZE {
    int w, h;
};

SIZE SourceSize(const std::string& name)
{
    if (name == "dskbobol") return {30, 20};
    if (name == "dskbobor") return {32, 22};
    if (name == "dskbobul") return {34, 24};
    if (name == "dskbobur") return {36, 26};
    if (name == "dskbobic") return {60, 18};
    // Character 5 is '1' for the two-digit names: "dskov12l" gives 40 + 2 * 2 = 44, "dskov10l"
    // gives 40 + 0, and "dskov_6l" stays at 40.
    if (name.rfind("dskov", 0) == 0) return {40 + (name[5] == '1' ? name[6] - '0' : 0) * 2, 12};
    if (name == "leftbord" || name == "rghtbord") return {20, 20};
    if (name == "leftfram" || name == "rghtfram") return {10, 32};
    if (name == "bottfram") return {32, 10};
    if (name == "patter01") return {32, 32};
    if (name.rfind("title", 0) == 0) return {32, 20};
    if (name.rfind("msk", 0) == 0) return {24, 16};
    if (name.rfind("hand", 0) == 0) return {12, 14};
    return {10, 10};
}

// Writes every source file of the engine archive into `folder` (ending "\").
void WriteSources(const std::string& folder)
{
    for (size_t i = 0; i < ENGINE_ARCHIVE_CONTENTS_COUNT; ++i) {
        const ENGINE_ARCHIVE_ENTRY& entry = ENGINE_ARCHIVE_CONTENTS[i];
        const std::string path = folder + entry.source;
        const SIZE size = SourceSize(entry.name);
        IMAGE image = PatternImage(size.w, size.h);
        image.At(0, 0) = 0;  // one transparent pixel in every sprite
        switch (entry.kind) {
        case ENGINE_ENTRY_KIND::font: {
            FONT font;
            // The height encodes the table position, so a font can be recognised after loading:
            // entry 0 gets 9, entry 2 gets 11 and entry 3 gets 12.
            font.SetMetrics(0, uint8_t(9 + i));
            IMAGE glyph(3, 9 + int(i), 1);
            font.SetGlyph(' ', new PACKED_BOB(MakeClip(glyph), 1, 1, 0, true, 0, 0));
            engine::FILE file(path.c_str());
            file.Rewrite();
            SAVEOBJECT(&font, file);
            break;
        }
        case ENGINE_ENTRY_KIND::palette:
        case ENGINE_ENTRY_KIND::sprite:
            // Sprites come in two formats, told apart by the file name: ".pcc" is written as PCX,
            // while ".lbm", ".bbm" and the palette's "roemer.pal" are written as IFF.
            if (path.find(".pcc") != std::string::npos) {
                CLIP* clip = MakeClip(image);
                PALETTE palette(256);
                PCX_FILE(clip, &palette).Save(path.c_str());
                clip->Delete();
            } else {
                WriteFileBytes(path, MakeIff(image, true));
            }
            break;
        // The clip entries in the table all have ".pcc" sources, so no IFF branch is needed here.
        case ENGINE_ENTRY_KIND::clip: {
            CLIP* clip = MakeClip(image);
            PALETTE palette(256);
            PCX_FILE(clip, &palette).Save(path.c_str());
            clip->Delete();
            break;
        }
        }
    }
}

class EngineResourcesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The classes are registered before the archive is built and read, because fonts, palettes
        // and sprites are stored objects that are recreated by class.
        UseSpriteClasses();
        RegisterPaletteClass();
        RegisterFontClass();
        std::string base = TestFileName("");
        // Cutting the last four characters leaves a common stem for the source folder and the
        // archive.
        base.resize(base.size() - 4);
        folder_ = base + "_gfx";
        std::filesystem::create_directory(folder_);
        archive_base_ = base + "_res";
        WriteSources(folder_ + "\\");
        BuildEngineArchive(archive_base_.c_str(), (folder_ + "\\").c_str());
        SetCurrentScreenTarget(nullptr);
        // The archive and metrics are set up by hand rather than through OpenEngineResources, so
        // no decoration is loaded yet and the reference counts start at zero.
        ENGINE_ARCHIVE = new RESOURCE_ARCHIVE(archive_base_.c_str(), false);
        ENGINE_FRAME_METRICS = new FRAME_METRICS();
        // The index is a global that an unlisted width leaves alone, so a value from an earlier
        // test would carry over.
        DESKTOP_RESOLUTION_INDEX = 0;
        // Loading does not write this x, so the position test needs it set to a known value.
        DESKTOP_DECORATIONS[decoration_bottom_centre].x = 0;
    }
    void TearDown() override
    {
        // A test may have left a pointer to its own local screen, which no longer exists at this
        // point.
        SetCurrentScreenTarget(nullptr);
        CloseEngineResources();
        // CloseEngineResources does not delete the metrics, so the fixture has to.
        DeleteAndClear(ENGINE_FRAME_METRICS);
    }

    static const DESKTOP_DECORATION& Slot(int i) { return DESKTOP_DECORATIONS[i]; }
    static void ExpectAt(int slot, int x, int y)
    {
        EXPECT_EQ(Slot(slot).x, x) << slot;
        EXPECT_EQ(Slot(slot).y, y) << slot;
    }

    std::string folder_;
    std::string archive_base_;
};

TEST_F(EngineResourcesTest, ArchiveHoldsEveryEntryInOrder)
{
    ASSERT_EQ(ENGINE_ARCHIVE->Count(), 57);
    ASSERT_EQ(ENGINE_ARCHIVE_CONTENTS_COUNT, 57u);
    EXPECT_STREQ(ENGINE_ARCHIVE->EntryName(0), "font11");
    EXPECT_STREQ(ENGINE_ARCHIVE->EntryName(1), "roemerpal");
    EXPECT_STREQ(ENGINE_ARCHIVE->EntryName(56), "iconicsl");
    // Indexed by the value of ENGINE_ENTRY_KIND, so the order must match the enum: font, palette,
    // sprite, clip.
    const uint16_t class_of_kind[] = {class_id_font, class_id_palette, class_id_simple_bob, class_id_clip};
    for (int i = 0; i < 57; ++i) {
        const ENGINE_ARCHIVE_ENTRY& entry = ENGINE_ARCHIVE_CONTENTS[i];
        EXPECT_STREQ(ENGINE_ARCHIVE->EntryName(i), entry.name);
        STORABLE* object = ENGINE_ARCHIVE->Get(entry.name);
        EXPECT_EQ(object->GetClassID(), class_of_kind[int(entry.kind)]) << entry.name;
        ENGINE_ARCHIVE->Release(object);
    }
    // A sprite keeps its picture's pixels, colour 0 transparent.
    auto* hand = static_cast<SIMPLE_BOB*>(ENGINE_ARCHIVE->GetOfClass("handw", class_id_simple_bob));
    EXPECT_EQ(hand->Width(), 12);
    CLIP canvas(12, 14);
    // The background value 77 makes transparency visible: pixel 0 was written as colour 0 and must
    // leave 77 standing, while pixel 1 must come from the pattern.
    canvas.Clear(77);
    hand->Draw(canvas, 0, 0, 0);
    EXPECT_EQ(canvas.Pixels()[0], 77);
    EXPECT_EQ(canvas.Pixels()[1], PatternImage(12, 14).At(1, 0));
    ENGINE_ARCHIVE->Release(hand);
    auto* palette = static_cast<PALETTE*>(ENGINE_ARCHIVE->GetOfClass("roemerpal", class_id_palette));
    EXPECT_EQ(palette->Count(), 256);
    // Comparing the raw bytes shows that the colours came through the IFF file and the archive
    // unchanged.
    EXPECT_EQ(0, std::memcmp(palette->Colours(), TestPalette().data(), kPaletteBytes));
    ENGINE_ARCHIVE->Release(palette);
}

TEST_F(EngineResourcesTest, DecorationWithoutAScreenIsFor640x480)
{
    LoadDesktopDecoration();
    EXPECT_EQ(DESKTOP_RESOLUTION_INDEX, 0);
    ExpectAt(decoration_top_left, 12, 12);
    // The expected values repeat the placing formulas with the source sizes: here 640 - 12 - 32 =
    // 596 for a picture 32 wide.
    ExpectAt(decoration_top_right, 640 - 12 - 32, 12);
    ExpectAt(decoration_bottom_left, 12, 480 - 12 - 24);
    ExpectAt(decoration_bottom_right, 640 - 12 - 36, 480 - 12 - 26);
    ExpectAt(decoration_left_overlay, 320 - 12 - 40, 12);  // "dskov_6l" is 40 wide
    ExpectAt(decoration_right_overlay, 12, 12);
    ExpectAt(decoration_bottom_centre, 0, 480 - 18);
    // One reference to each of the 640 overlays shows that index 0 chose the names.
    EXPECT_EQ(ENGINE_ARCHIVE->References("dskov_6l"), 1);
    EXPECT_EQ(ENGINE_ARCHIVE->References("dskov_6r"), 1);
}

TEST_F(EngineResourcesTest, DecorationFollowsTheScreenSize)
{
    SIZED_SCREEN screen(1024, 768);
    SetCurrentScreenTarget(&screen);
    LoadDesktopDecoration();
    EXPECT_EQ(DESKTOP_RESOLUTION_INDEX, 2);
    EXPECT_EQ(Slot(decoration_left_overlay).picture->Width(), 40 + 2 * 0);  // "dskov10l"
    // The 640 and 1024 overlays are both 40 wide, so the width cannot tell them apart; the
    // reference counts do.
    EXPECT_EQ(ENGINE_ARCHIVE->References("dskov10l"), 1);
    EXPECT_EQ(ENGINE_ARCHIVE->References("dskov10r"), 1);
    EXPECT_EQ(ENGINE_ARCHIVE->References("dskov_6l"), 0);
    ExpectAt(decoration_bottom_right, 1024 - 12 - 36, 768 - 12 - 26);
    ExpectAt(decoration_left_overlay, 512 - 12 - 40, 12);

    // An unknown width keeps the resolution index; loading again holds one
    // reference per picture, not two.
    SIZED_SCREEN odd(1100, 700);
    SetCurrentScreenTarget(&odd);
    LoadDesktopDecoration();
    EXPECT_EQ(DESKTOP_RESOLUTION_INDEX, 2);
    EXPECT_EQ(ENGINE_ARCHIVE->References("dskov10l"), 1);
    EXPECT_EQ(ENGINE_ARCHIVE->References("dskbobol"), 1);
    // The position follows the real width, 1100 - 12 - 32 = 1056, although the overlays are still
    // those for 1024.
    ExpectAt(decoration_top_right, 1100 - 12 - 32, 12);

    SIZED_SCREEN wide(1280, 1024);
    SetCurrentScreenTarget(&wide);
    LoadDesktopDecoration();
    // Among the overlay sources only the "dskov12" pair is 44 wide, so the width alone proves the
    // choice here.
    EXPECT_EQ(Slot(decoration_right_overlay).picture->Width(), 44);  // "dskov12r"
    ReleaseDesktopDecoration();
    EXPECT_EQ(ENGINE_ARCHIVE->References("dskov12r"), 0);
    EXPECT_EQ(ENGINE_ARCHIVE->References("dskbobol"), 0);
    EXPECT_EQ(Slot(decoration_top_left).picture, nullptr);
}

TEST_F(EngineResourcesTest, FrameMetricsComeFromTheFramePictures)
{
    // This refers to the global object itself, so the ReInit below shows through it.
    const FRAME_METRICS& m = *ENGINE_FRAME_METRICS;
    EXPECT_EQ(m.MarginLeft(), 12);
    EXPECT_EQ(m.MarginBottom(), 12);
    // The expected sizes are those of the frame sources: "leftfram" is 10 wide, the title pictures
    // are 20 high and "bottfram" is 10 high.
    EXPECT_EQ(m.LeftFrameWidth(), 10);
    EXPECT_EQ(m.TitleHeight(), 20);
    EXPECT_EQ(m.RightFrameWidth(), 10);
    EXPECT_EQ(m.BottomFrameHeight(), 10);
    EXPECT_EQ(m.InnerArea().w, 640 - 24);
    EXPECT_EQ(m.InnerArea().h, 480 - 24);
    EXPECT_EQ(m.IconRect().w, 10);
    RECT window;
    window.Set(100, 50, 200, 150);
    // The frame is taken off each side: x is 100 + 10, y is 50 + 20, the width 200 - 10 - 10 = 180
    // and the height 150 - 20 - 10 = 120.
    const RECT client = m.ClientRect(window);
    EXPECT_EQ(client.x, 110);
    EXPECT_EQ(client.y, 70);
    EXPECT_EQ(client.w, 180);
    EXPECT_EQ(client.h, 120);

    SIZED_SCREEN screen(800, 600);
    SetCurrentScreenTarget(&screen);
    // The metrics were made without a screen, so they must be worked out again to give 800 - 24 =
    // 776.
    ENGINE_FRAME_METRICS->ReInit();
    EXPECT_EQ(m.InnerArea().w, 800 - 24);
}

TEST_F(EngineResourcesTest, SystemFontsAreHeldByReference)
{
    FONT* fonts[kSystemFontCount] = {};
    FONT* more[kSystemFontCount] = {};
    GetSystemFonts(fonts);
    // A second set of the same fonts stands for a second user, so the counts below go from 2 to 1
    // to 0.
    GetSystemFonts(more);
    // Heights tell the three apart: font11 was written first, font09 third, font14 fourth.
    EXPECT_EQ(fonts[0]->GetHeight(), 9);
    // Height 12 belongs to table entry 3, "font14", and 11 to entry 2, "font09", so the slots do
    // not follow the archive's order.
    EXPECT_EQ(fonts[1]->GetHeight(), 12);
    EXPECT_EQ(fonts[2]->GetHeight(), 11);
    EXPECT_EQ(SYSTEM_FONTS[1], fonts[1]);
    EXPECT_EQ(ENGINE_ARCHIVE->References("font14"), 2);
    ReleaseSystemFonts(more);
    EXPECT_EQ(ENGINE_ARCHIVE->References("font14"), 1);
    ReleaseSystemFonts(fonts);
    EXPECT_EQ(ENGINE_ARCHIVE->References("font09"), 0);
    // The shared pointer is cleared once the last user has released the fonts.
    EXPECT_EQ(SYSTEM_FONTS[0], nullptr);
}

// No fixture is used, because this test needs the default paths, which are relative to the working
// directory.
TEST(EngineResourcesOpen, RebuildThenOpenFromTheGameFolders)
{
    UseSpriteClasses();
    RegisterPaletteClass();
    RegisterFontClass();
    std::filesystem::create_directory("gfx");
    std::filesystem::create_directory("data");
    WriteSources("gfx\\");
    OpenEngineResources(true);
    ASSERT_NE(ENGINE_ARCHIVE, nullptr);
    EXPECT_EQ(ENGINE_ARCHIVE->Count(), 57);
    EXPECT_NE(DESKTOP_DECORATIONS[decoration_top_left].picture, nullptr);
    ApplyDefaultPalette();
    // A count of 0 shows that ApplyDefaultPalette gave back the reference it took.
    EXPECT_EQ(ENGINE_ARCHIVE->References("roemerpal"), 0);
    CloseEngineResources();
    EXPECT_EQ(ENGINE_ARCHIVE, nullptr);
    EXPECT_EQ(DESKTOP_DECORATIONS[decoration_top_left].picture, nullptr);
    EXPECT_TRUE(std::filesystem::exists("data/resource.idx"));
}

}  // namespace
