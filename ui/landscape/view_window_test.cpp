// The view window: its map view, the zoom that cycles through three
// states, and the sizes with the buttons laid out again after each.
#include "ui/landscape/view_window.h"

#include <gtest/gtest.h>

#include "ui/landscape/landscape_test_support.h"
#include "ui/landscape/map_view.h"

namespace {

constexpr uint8_t MEADOW = 8;

class ViewWindowTest : public LandscapeTest {};

TEST_F(ViewWindowTest, TheZoomCyclesThroughThreeStatesAndTheMainViewKeepsItsOwn)
{
    MakeMap(16, 16, MEADOW, 0);
    MAP_VIEW main(RECT{0, 0, 300, 200}, follow_mode::free, true);
    VIEW_WINDOW window(RECT{10, 10, 302, 248}, VIEW_WINDOW_TITLE, view_window_mode::fixed, 1);
    ASSERT_NE(window.View(), nullptr);
    ASSERT_NE(window.View()->Painter(), nullptr);
    EXPECT_EQ(MapViewCount(), 2) << "the window's view joins the list";
    // The zoom starts at 0, so three presses give 1, 2 and 0; the fourth proves that the cycle
    // begins again at 1.
    for (uint16_t expected : {1, 2, 0, 1}) {
        window.Command(nullptr, view_window_command::zoom, 0, 0);
        EXPECT_EQ(window.View()->Painter()->zoom, expected);
    }
    // The presses reached the window's painter alone: the two views share a list but not a zoom.
    EXPECT_EQ(main.Painter()->zoom, 0);
}

TEST_F(ViewWindowTest, TheSizeButtonCyclesThreeSizesAndTheButtonsFollowAtTheNextUpdate)
{
    MakeMap(16, 16, MEADOW, 0);
    // The rectangle asks for 302 by 248, yet size index 0 makes the window 262 by 192: the index
    // decides the size.
    VIEW_WINDOW window(RECT{10, 10, 302, 248}, VIEW_WINDOW_TITLE, view_window_mode::follow, 0);
    EXPECT_EQ(window.Rect().w, 262);
    EXPECT_EQ(window.Rect().h, 192);
    const struct {
        int16_t w, h;
    } sizes[] = {{302, 248}, {342, 312}, {262, 192}};
    // From index 0 the presses lead to sizes 1, 2 and back to 0. The frame changes at once, while
    // the button layout stays pending until Refresh.
    for (const auto& size : sizes) {
        window.Command(nullptr, view_window_command::size, 0, 0);
        EXPECT_EQ(window.Rect().w, size.w);
        EXPECT_EQ(window.Rect().h, size.h);
        EXPECT_TRUE(window.RebuildPending());
        window.Refresh();
        EXPECT_FALSE(window.RebuildPending());
    }
}

}  // namespace
