// The engine archive's picture sources: each file reads back through the
// engine's picture readers at its exact size and with its pixels, keeps to
// the sizes and shapes the desktops expect, and the engine's own rebuild
// path turns them (with the fonts and the palette) into an archive whose
// every entry loads with its class.
#include "tools/mkdata/engine_pictures.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/drive_fixture_test.h"
#include "engine/core/file.h"
#include "engine/core/storable.h"
#include "engine/core/core_classes.h"
#include "engine/gfx/clip.h"
#include "engine/gfx/engine_archive_table.h"
#include "engine/gfx/engine_resources.h"
#include "engine/gfx/font.h"
#include "engine/gfx/gfx_classes.h"
#include "engine/gfx/palette.h"
#include "engine/gfx/picture_file.h"
#include "engine/gfx/resource_archive.h"
#include "engine/gfx/simple_bob.h"
#include "tools/mkdata/climate_palette.h"
#include "tools/mkdata/font_maker.h"
#include "tools/mkdata/iff_writer.h"
#include "tools/mkdata/owned_object.h"

namespace {

// File names are appended directly, so the trailing backslash must stay. SetUp creates the
// matching host folder.
constexpr const char* kFolder = "GFX\\";

// The same struct serves both tables below: exact dimensions in kExactSizes, upper bounds in
// kSizeLimits.
struct EXPECTED_SIZE {
    const char* name;
    int width;
    int height;
};

// The sizes the desktops and the window frames are laid out for.
const EXPECTED_SIZE kExactSizes[] = {
    {"msk_6_1", 640, 480},   {"msk_6_2l", 320, 480},  {"msk_6_2r", 320, 480},  {"msk_8_1", 800, 600},
    {"msk_8_2l", 400, 600},  {"msk_8_2r", 400, 600},  {"msk10_1", 1024, 768},  {"msk10_2l", 512, 768},
    {"msk10_2r", 512, 768},  {"msk12_1l", 640, 1024}, {"msk12_1r", 640, 1024}, {"msk12_2l", 640, 1024},
    {"msk12_2r", 640, 1024}, {"leftbord", 20, 20},    {"rghtbord", 20, 20},    {"leftfram", 10, 32},
    {"rghtfram", 10, 32},    {"bottfram", 32, 10},    {"patter01", 32, 32},    {"titlepas", 32, 20},
    {"titleact", 32, 20},    {"titleslc", 32, 20},    {"dmmyicup", 10, 10},    {"zoomicup", 10, 10},
    {"closicup", 10, 10},    {"iconicup", 10, 10},    {"dmmyicdn", 10, 10},    {"zoomicdn", 10, 10},
    {"closicdn", 10, 10},    {"iconicdn", 10, 10},    {"dmmyicsl", 10, 10},    {"zoomicsl", 10, 10},
    {"closicsl", 10, 10},    {"iconicsl", 10, 10},
};

// Largest sizes of the pictures whose size is ours to choose. The bottom
// plate lies over the desktop's button bar: taller than the 12-pixel
// border, it would hide the lower part of the buttons' pictures.
const EXPECTED_SIZE kSizeLimits[] = {
    {"dskbobol", 40, 40}, {"dskbobor", 40, 40}, {"dskbobul", 40, 40}, {"dskbobur", 40, 40},
    {"dskov_6l", 200, 24}, {"dskov_6r", 200, 24}, {"dskov_8l", 200, 24}, {"dskov_8r", 200, 24},
    {"dskov10l", 200, 24}, {"dskov10r", 200, 24}, {"dskov12l", 200, 24}, {"dskov12r", 200, 24},
    {"dskbobic", 140, 12}, {"handa", 24, 24},     {"handb", 24, 24},     {"handc", 24, 24},
    {"handw", 24, 24},     {"handk", 24, 24},     {"handl", 24, 24},
};

// Accepts by kind what WriteEnginePictureSources writes by leaving out fonts and palettes; a
// further kind would have to be settled in both places.
bool IsPictureEntry(const ENGINE_ARCHIVE_ENTRY& entry)
{
    return entry.kind == ENGINE_ENTRY_KIND::sprite || entry.kind == ENGINE_ENTRY_KIND::clip;
}

// Copies row by row because a clip's pitch may exceed its width. The result has no padding, so it
// compares directly with PIXEL_ART's pixels.
std::vector<uint8_t> ClipPixels(const CLIP& clip)
{
    std::vector<uint8_t> pixels;
    for (int y = 0; y < clip.Height(); ++y)
        pixels.insert(pixels.end(), clip.Pixels() + y * clip.Pitch(), clip.Pixels() + y * clip.Pitch() + clip.Width());
    return pixels;
}

class EnginePicturesTest : public DriveTest {
protected:
    void SetUp() override
    {
        // The base fixture goes first, since directory_ is used below. The classes are registered
        // before a test loads stored objects by class id.
        DriveTest::SetUp();
        RegisterCoreClasses();
        RegisterGfxClasses();
        std::filesystem::create_directories(directory_ / "GFX");
    }

    std::string SourcePath(const ENGINE_ARCHIVE_ENTRY& entry) const { return std::string(kFolder) + entry.source; }

    // The fonts and the palette file that the rebuild path reads beside the
    // pictures, as the data tool makes them.
    void WriteFontsAndPalette()
    {
        const struct {
            const char* file;
            FONT* (*make)();
        } fonts[] = {{"font09.fnt", MakeFont09}, {"font11.fnt", MakeFont11}, {"font14.fnt", MakeFont14}};
        for (const auto& font : fonts) {
            const OWNED<FONT> made(font.make());
            engine::FILE file((std::string(kFolder) + font.file).c_str());
            file.Rewrite();
            SAVEOBJECT(made.get(), file);
        }
        const OWNED<PALETTE> palette = NewClimatePalette(0);
        const OWNED<CLIP> swatch(new CLIP(int16_t(16), int16_t(16)));
        // Pixel i gets colour i at row i / 16 and column i % 16: colour 37 lies in row 2, column
        // 5. The row goes through Pitch(), which need not be 16.
        for (int i = 0; i < 256; ++i) swatch->Pixels()[(i / 16) * swatch->Pitch() + i % 16] = uint8_t(i);
        // An IFF picture under a ".pal" name works because the rebuild path tells the format by
        // the first byte, not by the extension; MakeEngineArchive stages the same swatch as a PCX.
        WriteIffPicture((std::string(kFolder) + "roemer.pal").c_str(), *swatch, *palette);
    }
};

TEST_F(EnginePicturesTest, EverySourceReadsBackThroughTheEnginesReaderWithItsPixels)
{
    WriteEnginePictureSources(kFolder);
    int pictures = 0;
    for (size_t i = 0; i < ENGINE_ARCHIVE_CONTENTS_COUNT; ++i) {
        const ENGINE_ARCHIVE_ENTRY& entry = ENGINE_ARCHIVE_CONTENTS[i];
        if (!IsPictureEntry(entry)) continue;
        SCOPED_TRACE(entry.name);
        ++pictures;
        // The format follows the source file's extension.
        const std::string bytes = ReadHostFile(std::string("GFX/") + entry.source);
        // An assertion that stops the test, because the checks below index and cut the first
        // bytes.
        ASSERT_GE(bytes.size(), 4u);
        // A PCX file starts with the byte 10, an IFF file with the chunk name "FORM".
        if (std::string(entry.source).find(".pcc") != std::string::npos) EXPECT_EQ(bytes[0], 10);
        else EXPECT_EQ(bytes.substr(0, 4), "FORM");

        const OWNED<CLIP> clip(LoadPictureClip(SourcePath(entry).c_str()));
        // The expected picture is drawn afresh, so the comparison relies on DrawEnginePicture
        // giving the same pixels on every call.
        const PIXEL_ART art = DrawEnginePicture(entry.name);
        EXPECT_EQ(clip->Width(), art.Width());
        EXPECT_EQ(clip->Height(), art.Height());
        EXPECT_EQ(ClipPixels(*clip), art.Pixels());
    }
    // Guards against a loop that skips entries unnoticed. The 34 names in kExactSizes and the 19
    // in kSizeLimits add up to the same 53, so a new picture needs a size row there as well as a
    // new count here.
    EXPECT_EQ(pictures, 53);
}

TEST_F(EnginePicturesTest, PicturesHaveTheSizesTheDesktopsExpect)
{
    for (const EXPECTED_SIZE& size : kExactSizes) {
        SCOPED_TRACE(size.name);
        const PIXEL_ART art = DrawEnginePicture(size.name);
        EXPECT_EQ(art.Width(), size.width);
        EXPECT_EQ(art.Height(), size.height);
    }
    for (const EXPECTED_SIZE& size : kSizeLimits) {
        SCOPED_TRACE(size.name);
        const PIXEL_ART art = DrawEnginePicture(size.name);
        EXPECT_LE(art.Width(), size.width);
        EXPECT_LE(art.Height(), size.height);
        // The sprite encoder cannot take a sprite 1 pixel wide.
        EXPECT_GE(art.Width(), 2);
    }
}

TEST_F(EnginePicturesTest, MasksAreOpaqueOnTheirScreenEdgesAndOpenInside)
{
    // An open side is where the left and right halves of a two-screen-wide desktop mask meet, so
    // it has no border: msk12_1l is open on its right, msk12_1r on its left.
    const struct {
        const char* name;
        bool open_left;
        bool open_right;
    } masks[] = {{"msk_6_1", false, false},  {"msk_6_2r", false, false}, {"msk10_2l", false, false},
                 {"msk12_1l", false, true},  {"msk12_1r", true, false},  {"msk12_2r", false, false}};
    for (const auto& mask : masks) {
        SCOPED_TRACE(mask.name);
        const PIXEL_ART art = DrawEnginePicture(mask.name);
        // Wrong pixels are counted and checked once; a check per pixel could print 307,200
        // failures for msk_6_1 alone.
        int wrong = 0;
        for (int y = 0; y < art.Height(); ++y) {
            for (int x = 0; x < art.Width(); ++x) {
                const bool in_border = y < 12 || y >= art.Height() - 12 || (!mask.open_left && x < 12) ||
                                       (!mask.open_right && x >= art.Width() - 12);
                // Colour 0 is the transparent one. The two sides are equal exactly when a border
                // pixel is transparent or an inner pixel is opaque, and both are errors. In
                // msk12_1l the pixel at x 639, y 100 must be 0, as its right side is open.
                if (in_border == (art.At(x, y) == 0)) ++wrong;
            }
        }
        EXPECT_EQ(wrong, 0);
    }
}

TEST_F(EnginePicturesTest, PointersHaveAPixelUnderTheirHotSpot)
{
    // a and b point with their top-left pixel; the interface centres the others.
    const struct {
        const char* name;
        bool tip_at_origin;
    } pointers[] = {{"handa", true}, {"handb", true}, {"handc", false}, {"handw", false}, {"handk", false}, {"handl", false}};
    for (const auto& pointer : pointers) {
        SCOPED_TRACE(pointer.name);
        const PIXEL_ART art = DrawEnginePicture(pointer.name);
        // Integer division picks the pixel right of and below the middle for even sizes: a
        // 24-pixel pointer is tested at 12, 12.
        const int x = pointer.tip_at_origin ? 0 : art.Width() / 2;
        const int y = pointer.tip_at_origin ? 0 : art.Height() / 2;
        EXPECT_NE(art.At(x, y), 0);
    }
    // The held shapes differ from their resting shapes.
    EXPECT_NE(DrawEnginePicture("handa").Pixels(), DrawEnginePicture("handb").Pixels());
    EXPECT_NE(DrawEnginePicture("handk").Pixels(), DrawEnginePicture("handl").Pixels());
}

TEST_F(EnginePicturesTest, EngineRebuildPathMakesAnArchiveOfEveryEntry)
{
    // Every source, fonts and palette included, must be in the folder before BuildEngineArchive
    // reads it.
    WriteEnginePictureSources(kFolder);
    WriteFontsAndPalette();
    BuildEngineArchive("RESOURCE", kFolder);

    const OWNED<RESOURCE_ARCHIVE> archive(new RESOURCE_ARCHIVE("RESOURCE", false));
    // Must hold before the loop, which asks the archive for entry i of the contents table and
    // expects the same order.
    ASSERT_EQ(archive->Count(), int32_t(ENGINE_ARCHIVE_CONTENTS_COUNT));
    // Large enough for the widest picture, msk10_1 at 1024, and the tallest, the msk12 masks at
    // 1024, since the pixel loop below reads the canvas over the picture's whole area.
    const OWNED<CLIP> canvas(new CLIP(int16_t(1024), int16_t(1024)));
    for (size_t i = 0; i < ENGINE_ARCHIVE_CONTENTS_COUNT; ++i) {
        const ENGINE_ARCHIVE_ENTRY& entry = ENGINE_ARCHIVE_CONTENTS[i];
        SCOPED_TRACE(entry.name);
        EXPECT_STREQ(archive->EntryName(int32_t(i)), entry.name);
        // Clip is the starting value; the three tests below replace it for the other kinds, so
        // each entry is requested with the class its kind calls for.
        uint16_t class_id = class_id_clip;
        if (entry.kind == ENGINE_ENTRY_KIND::font) class_id = class_id_font;
        if (entry.kind == ENGINE_ENTRY_KIND::palette) class_id = class_id_palette;
        if (entry.kind == ENGINE_ENTRY_KIND::sprite) class_id = class_id_simple_bob;
        STORABLE* object = archive->GetOfClass(entry.name, class_id);
        // Stops the test here, because the object is dereferenced from the next line on.
        ASSERT_NE(object, nullptr);
        EXPECT_EQ(object->GetClassID(), class_id);
        if (entry.kind == ENGINE_ENTRY_KIND::sprite) {
            // Drawn over a marker colour, the sprite shows exactly its
            // picture's opaque pixels and leaves the rest alone.
            auto* sprite = static_cast<SIMPLE_BOB*>(object);
            const PIXEL_ART art = DrawEnginePicture(entry.name);
            EXPECT_EQ(sprite->Width(), art.Width());
            EXPECT_EQ(sprite->Height(), art.Height());
            EXPECT_EQ(sprite->HotX(), 0);
            EXPECT_EQ(sprite->HotY(), 0);
            // Line offsets are 16-bit: the last line must start below 65,536.
            const ptrdiff_t last_line = sprite->LineAddress(sprite->Height() - 1) - sprite->Data()->GetPtr();
            EXPECT_LT(last_line, 65536);
            constexpr uint8_t kMarker = 77;
            // The canvas is shared by all sprites, so it is wiped each time; otherwise the
            // previous sprite would show through the transparent pixels and count as wrong.
            canvas->Clear(kMarker);
            sprite->Draw(*canvas, 0, 0, 0);
            int wrong = 0;
            for (int y = 0; y < art.Height(); ++y) {
                for (int x = 0; x < art.Width(); ++x) {
                    // Where the picture has colour 0 the marker must survive; elsewhere the
                    // picture's own colour must have replaced it.
                    const uint8_t expected = art.At(x, y) == 0 ? kMarker : art.At(x, y);
                    if (canvas->Pixels()[y * canvas->Pitch() + x] != expected) ++wrong;
                }
            }
            EXPECT_EQ(wrong, 0);
        } else if (entry.kind == ENGINE_ENTRY_KIND::clip) {
            const PIXEL_ART art = DrawEnginePicture(entry.name);
            // The stored clip may have its own pitch, so it goes through ClipPixels before the
            // comparison.
            EXPECT_EQ(ClipPixels(*static_cast<CLIP*>(object)), art.Pixels());
        }
        // Hands back what GetOfClass gave out, once per entry and after the last use of object,
        // sprite or the cast clip.
        archive->Release(object);
    }
}

TEST_F(EnginePicturesTest, UnknownNamesAreRefused)
{
    // The three names miss in different ways: a font's name, a mask name with a wrong ending, and
    // a window icon's beginning with an unknown state. DrawEnginePicture throws ART_ERROR, so
    // these checks also need it to stay derived from BASE_ERROR.
    EXPECT_THROW(DrawEnginePicture("font11"), BASE_ERROR);
    EXPECT_THROW(DrawEnginePicture("msk_6_3"), BASE_ERROR);
    EXPECT_THROW(DrawEnginePicture("closicxx"), BASE_ERROR);
}

}  // namespace
