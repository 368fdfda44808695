// The main view's status icons come from the GUI picture archive once per
// view, not once per frame, and go back when the view closes.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/core_classes.h"
#include "engine/gfx/clip.h"
#include "engine/gfx/gfx_classes.h"
#include "engine/gfx/resource_archive.h"
#include "engine/gfx/simple_bob.h"
#include "engine/gui/gui_pictures.h"
#include "ui/landscape/landscape_test_support.h"
#include "ui/landscape/map_view.h"

namespace {

constexpr uint8_t MEADOW = 8;

class MapViewIconsTest : public LandscapeTest {
protected:
    void SetUp() override
    {
        MakeMap(16, 16, MEADOW, 0);
        RegisterGfxClasses();
        // An archive of this test's own with the zoom icon in it.
        archive_path_ = std::string("map_view_icons_") +
                        ::testing::UnitTest::GetInstance()->current_test_info()->name();
        GUI_PICTURE_ARCHIVE = new RESOURCE_ARCHIVE(archive_path_.c_str(), true);
        CLIP face(8, 8);
        face.Clear(44);
        SIMPLE_BOB icon(&face, 0, false, 0, 0);
        GUI_PICTURE_ARCHIVE->Add(&icon, "iocon_018");
    }
    void TearDown() override
    {
        DeleteAndClear(GUI_PICTURE_ARCHIVE);
        std::remove((archive_path_ + ".idx").c_str());
        std::remove((archive_path_ + ".dat").c_str());
        LandscapeTest::TearDown();
    }
    std::string archive_path_;
};

TEST_F(MapViewIconsTest, TheZoomIconIsTakenOnceAndGivenBack)
{
    CLIP screen(400, 300);
    {
        MAP_VIEW view(RECT{0, 0, 300, 200}, follow_mode::free, true);
        ASSERT_NE(view.Painter(), nullptr);
        view.Painter()->zoom = 1;
        for (int frame = 0; frame < 5; ++frame) {
            view.RequestRedraw();
            view.Draw(screen, screen.Rect());
        }
        EXPECT_EQ(GUI_PICTURE_ARCHIVE->References("iocon_018"), 1) << "five frames, one reference";
        EXPECT_EQ(view.Surface()->Pixels()[20 * view.Surface()->Pitch() + 300 - 44], 44) << "the icon is drawn";
    }
    EXPECT_EQ(GUI_PICTURE_ARCHIVE->References("iocon_018"), 0);
}

}  // namespace
