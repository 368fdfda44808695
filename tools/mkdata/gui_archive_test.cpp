// The GUI picture archive "data\io\io": it opens, every picture is fetched
// with its class and size, icons sit on their centre and fit their
// smallest button, and the faces keep the button text legible.
#include "tools/mkdata/gui_archive.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>

#include "engine/core/drive_fixture_test.h"
#include "engine/core/core_classes.h"
#include "engine/gfx/clip.h"
#include "engine/gfx/gfx_classes.h"
#include "engine/gfx/resource_archive.h"
#include "engine/gfx/simple_bob.h"
#include "tools/mkdata/button_face_art.h"
#include "tools/mkdata/climate_palette.h"
#include "tools/mkdata/economy_window_art.h"
#include "tools/mkdata/gui_icons.h"
#include "tools/mkdata/owned_object.h"
#include "tools/mkdata/palette_layout.h"

namespace {

// Largest icon per number: the face (button less its 2-pixel bevel) of the
// smallest button that shows it.
struct ICON_LIMIT {
    uint16_t number;
    int width;
    int height;
};
const ICON_LIMIT kIconLimits[] = {
    {15, 26, 26},  // the text viewer's 30 x 30 buttons
    {16, 26, 26},
    {17, 26, 26},
    {20, 16, 16},  // 20 x 20 buttons and spin arrows
    {21, 16, 16},
    {32, 33, 30},  // the game desktop's 37 x 34 button bar
    {41, 33, 30},
    {44, 33, 30},
    {65, 33, 30},
    {174, 33, 30},
    // The action popup's 36 x 36 buttons, the view window's and the
    // minimap's; the map view draws 018, 057 and 146 36 pixels apart.
    {0, 32, 32},
    {1, 32, 32},
    {2, 32, 32},
    {5, 32, 32},
    {7, 32, 28},  // also the attack panel's 62 x 32 button
    {14, 32, 32},
    {18, 32, 32},
    {25, 32, 32},
    {27, 32, 32},
    {47, 32, 32},
    {49, 32, 32},
    {50, 32, 32},
    {51, 32, 32},
    {52, 32, 32},
    {57, 32, 32},
    {58, 32, 32},
    {67, 32, 32},
    {68, 32, 32},
    {69, 32, 32},
    {76, 32, 32},
    {77, 32, 32},
    {78, 32, 32},
    {89, 32, 32},
    {90, 32, 32},
    {91, 32, 32},
    {92, 32, 32},
    {100, 32, 32},
    {146, 32, 32},
    {162, 32, 32},
    {206, 32, 32},
    // The attack panel's 30 x 32 buttons and its presets, 110 / 4 wide.
    {12, 26, 28},
    {13, 26, 28},
    {120, 26, 28},
    {121, 26, 28},
    {186, 23, 28},
    {187, 23, 28},
    {188, 23, 28},
    {189, 23, 28},
};

const ICON_LIMIT* LimitOf(uint16_t number)
{
    for (const ICON_LIMIT& limit : kIconLimits) {
        if (limit.number == number) return &limit;
    }
    return nullptr;
}

int Brightness(const RGB_COLOUR& colour)
{
    return (299 * colour.red + 587 * colour.green + 114 * colour.blue) / 1000;
}

// Mean brightness of a picture under the interface palette.
int MeanBrightness(const PIXEL_ART& art, const CLIMATE_COLOURS& colours)
{
    long sum = 0;
    for (uint8_t pixel : art.Pixels()) sum += Brightness(colours[pixel]);
    return int(sum / long(art.Pixels().size()));
}

class GuiArchiveTest : public DriveTest {
protected:
    void SetUp() override
    {
        DriveTest::SetUp();
        RegisterCoreClasses();
        RegisterGfxClasses();
        std::filesystem::create_directories(directory_ / "DATA" / "IO");
    }
};

TEST_F(GuiArchiveTest, EveryPictureIsFetchedWithItsClassAndSize)
{
    MakeGuiArchive();
    const OWNED<RESOURCE_ARCHIVE> archive(new RESOURCE_ARCHIVE("data\\io\\io", false));
    EXPECT_EQ(archive->Count(),
              int32_t(8 + 4 + GUI_ICONS_COUNT + GAME_WINDOW_ICONS_COUNT + EconomyWindowArtNames().size()));

    const char* const faces[] = {"back_00", "back_01", "back_02", "back_03", "back_04", "back_05", "back_06", "back_07"};
    for (const char* name : faces) {
        SCOPED_TRACE(name);
        auto* clip = static_cast<CLIP*>(archive->GetOfClass(name, class_id_clip));
        EXPECT_EQ(clip->GetClassID(), class_id_clip);
        EXPECT_EQ(clip->Width(), 32);
        EXPECT_EQ(clip->Height(), 32);
        archive->Release(clip);
    }
    const char* const bevels[] = {"rahm_00", "rahm_01", "rahm_02", "rahm_03"};
    for (const char* name : bevels) {
        SCOPED_TRACE(name);
        auto* clip = static_cast<CLIP*>(archive->GetOfClass(name, class_id_clip));
        EXPECT_EQ(clip->GetClassID(), class_id_clip);
        EXPECT_EQ(clip->Width(), 8);
        EXPECT_EQ(clip->Height(), 8);
        archive->Release(clip);
    }
    // The icons the toolkit itself draws, and those of the text viewer.
    for (const char* name : {"iocon_015", "iocon_016", "iocon_017", "iocon_020", "iocon_021"}) {
        SCOPED_TRACE(name);
        auto* sprite = static_cast<SIMPLE_BOB*>(archive->GetOfClass(name, class_id_simple_bob));
        EXPECT_EQ(sprite->GetClassID(), class_id_simple_bob);
        archive->Release(sprite);
    }
}

TEST_F(GuiArchiveTest, IconsDrawTheirDesignAroundTheirCentreAndFitTheirButton)
{
    MakeGuiArchive();
    const OWNED<RESOURCE_ARCHIVE> archive(new RESOURCE_ARCHIVE("data\\io\\io", false));
    const OWNED<CLIP> canvas(new CLIP(int16_t(64), int16_t(64)));
    for (size_t i = 0; i < GUI_ICONS_COUNT; ++i) {
        const GUI_ICON& icon = GUI_ICONS[i];
        const std::string name = GuiIconName(icon.number);
        SCOPED_TRACE(name);
        const ICON_LIMIT* limit = LimitOf(icon.number);
        ASSERT_NE(limit, nullptr) << "no button size known for this icon";
        auto* sprite = static_cast<SIMPLE_BOB*>(archive->GetOfClass(name.c_str(), class_id_simple_bob));
        EXPECT_LE(sprite->Width(), limit->width);
        EXPECT_LE(sprite->Height(), limit->height);
        EXPECT_GE(sprite->Width(), 2);
        EXPECT_EQ(sprite->HotX(), sprite->Width() / 2);
        EXPECT_EQ(sprite->HotY(), sprite->Height() / 2);

        // Drawn at a button's centre, the design lands around it.
        constexpr uint8_t kMarker = 77;
        canvas->Clear(kMarker);
        sprite->Draw(*canvas, 32, 32, 0);
        const PIXEL_ART art = ArtFromDesign(icon.design);
        const int left = 32 - art.Width() / 2;
        const int top = 32 - art.Height() / 2;
        int wrong = 0;
        for (int y = 0; y < 64; ++y) {
            for (int x = 0; x < 64; ++x) {
                const bool inside = x >= left && y >= top && x < left + art.Width() && y < top + art.Height();
                const uint8_t design = inside ? art.At(x - left, y - top) : 0;
                if (canvas->Pixels()[y * canvas->Pitch() + x] != (design == 0 ? kMarker : design)) ++wrong;
            }
        }
        EXPECT_EQ(wrong, 0);
        archive->Release(sprite);
    }
}

TEST_F(GuiArchiveTest, IconNumbersAreDistinctAndRising)
{
    std::set<uint16_t> seen;
    for (size_t i = 0; i < GUI_ICONS_COUNT; ++i) {
        EXPECT_TRUE(seen.insert(GUI_ICONS[i].number).second) << GUI_ICONS[i].number;
        if (i > 0) {
            EXPECT_LT(GUI_ICONS[i - 1].number, GUI_ICONS[i].number);
        }
    }
    EXPECT_EQ(GuiIconName(7), "iocon_007");
    EXPECT_EQ(GuiIconName(201), "iocon_201");
}

TEST_F(GuiArchiveTest, TheGameWindowIconsAreDistinctFromTheOthersAndFitTheirButtons)
{
    MakeGuiArchive();
    const OWNED<RESOURCE_ARCHIVE> archive(new RESOURCE_ARCHIVE("data\\io\\io", false));
    std::set<uint16_t> seen;
    for (size_t i = 0; i < GUI_ICONS_COUNT; ++i) seen.insert(GUI_ICONS[i].number);
    for (size_t i = 0; i < GAME_WINDOW_ICONS_COUNT; ++i) {
        const GUI_ICON& icon = GAME_WINDOW_ICONS[i];
        SCOPED_TRACE(icon.number);
        EXPECT_TRUE(seen.insert(icon.number).second) << "drawn twice";
        if (i > 0) {
            EXPECT_LT(GAME_WINDOW_ICONS[i - 1].number, icon.number);
        }
        // The store cell's flag markers share a 28-pixel cell with a ware;
        // every other icon sits on a button of at least 30 x 32 (the
        // building window's help button).
        const ICON_LIMIT limit = icon.number == 203 || icon.number == 204 ? ICON_LIMIT{icon.number, 8, 8}
                                                                          : ICON_LIMIT{icon.number, 26, 28};
        auto* sprite = static_cast<SIMPLE_BOB*>(archive->GetOfClass(GuiIconName(icon.number).c_str(), class_id_simple_bob));
        EXPECT_LE(sprite->Width(), limit.width);
        EXPECT_LE(sprite->Height(), limit.height);
        EXPECT_EQ(sprite->HotX(), sprite->Width() / 2);
        archive->Release(sprite);
    }
}

TEST_F(GuiArchiveTest, FacesKeepTheButtonTextLegible)
{
    const CLIMATE_COLOURS colours = MakeClimatePalette(0);
    const int text = Brightness(colours[palette_layout::light_text]);
    const int pressed_text = Brightness(colours[palette_layout::pressed_text]);
    for (int style = 0; style < kPictureStyleCount; ++style) {
        SCOPED_TRACE(style);
        const int face = MeanBrightness(DrawButtonFace(2 * style + 1), colours);
        const int highlighted = MeanBrightness(DrawButtonFace(2 * style), colours);
        const int bevel = MeanBrightness(DrawBevelSource(style), colours);
        EXPECT_GT(highlighted, face);
        // The light edge stands out from the dark side under the bevel.
        EXPECT_GT(bevel, Brightness(colours[palette_layout::under_bevel]) + 40);
        // Text in either colour stands well apart from both faces.
        for (int background : {face, highlighted}) {
            EXPECT_GE(std::abs(text - background), 80);
            EXPECT_GE(std::abs(pressed_text - background), 40);
        }
    }
}

}  // namespace
