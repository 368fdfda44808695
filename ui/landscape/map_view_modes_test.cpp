// What a map view does each frame by its mode: following a figure until it
// is gone, resting while its window is iconified; and the buttons that the
// view windows and the minimap leave out when memory is short.
#include "ui/landscape/map_view.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/game_values.h"
#include "engine/gui/button.h"
#include "ui/landscape/landscape_test_support.h"
#include "ui/landscape/minimap.h"
#include "ui/landscape/view_window.h"
#include "world/figures/figure_pool.h"
#include "world/figures/screen_positions.h"
#include "world/world_ptrs.h"

namespace {

// Drives map views through MapViewsUpdate as the frame loop does, and checks how far each has
// scrolled. The fixture makes a flat map and a figure pool that the views reach through
// WORLD_PTRS. The tests cover a figure that walks and then vanishes, a desktop that forbids
// following, an iconified window, and the button rows with and without short memory. Expected
// positions are worked out from the figure's own screen position, so they do not depend on the
// map's geometry.
constexpr uint8_t MEADOW = 8;
// A view centred on a point scrolls to that point less (150, 100), half of this size.
constexpr int16_t VIEW_W = 300;
constexpr int16_t VIEW_H = 200;

class MapViewModesTest : public LandscapeTest {
protected:
    void SetUp() override
    {
        MakeMap(32, 32, MEADOW, 0);
        figures_ = new FIGURE_POOL();
        // Has to be in place before a view is made, since a view in follow mode searches the pool
        // in its constructor.
        WORLD_PTRS.figures = figures_;
    }
    void TearDown() override
    {
        // Cleared before the pool is deleted, so that no view can reach a freed pool.
        WORLD_PTRS.figures = nullptr;
        delete figures_;
        // Reset here and not in the test, so that a failed assertion does not carry the setting
        // into other tests.
        LOW_MEMORY_MODE = 0;
        LandscapeTest::TearDown();
    }
    uint16_t StandingFigure(uint16_t x, uint16_t y)
    {
        const uint16_t index = figures_->CreateRecord();
        FIGURE& f = *figures_->GetRecord(index);
        // Starts the record from its defaults, so that only the fields set below differ.
        f = FIGURE{};
        f.owner_kind = 0x08;
        f.x = x;
        f.y = y;
        return index;
    }
    void ScreenPos(uint16_t figure, int32_t& x, int32_t& y) const
    {
        // A fatal assertion needs a function returning void, hence the position comes back through
        // references.
        ASSERT_TRUE(GetFigureScreenPos(*figures_, figure, x, y));
    }
    /// The commands of the buttons of a window's row at height y, 36 apart from x.
    static std::vector<uint16_t> RowCommands(GUI_WINDOW& window, int16_t x, int16_t y, int slots)
    {
        std::vector<uint16_t> commands;
        for (int i = 0; i < slots; ++i) {
            // Probes one pixel in the middle of each slot: a row starting at x = 19 is probed at
            // 37, 73 and 109.
            const RECT centre{static_cast<int16_t>(x + 36 * i + 18), static_cast<int16_t>(y + 18), 1, 1};
            const auto* button = dynamic_cast<BUTTON*>(window.ChildAt(centre));
            // An empty slot adds nothing, so a missing button shows as a shorter list.
            if (button != nullptr) commands.push_back(button->CommandNumber());
        }
        return commands;
    }

    FIGURE_POOL* figures_ = nullptr;
};

TEST_F(MapViewModesTest, AFollowedFigureStaysInTheMiddleUntilItIsGone)
{
    const uint16_t near = StandingFigure(10, 10);
    // A second figure farther off, so that the toggle has to choose the nearer one.
    StandingFigure(25, 25);
    MAP_VIEW view(RECT{0, 0, VIEW_W, VIEW_H}, follow_mode::free, false);
    int32_t x = 0, y = 0;
    ScreenPos(near, x, y);
    // Leaves the figure 40 pixels left of and 30 below the centre, so that following must really
    // move the view.
    view.SetScrollPosition(x - VIEW_W / 2 + 40, y - VIEW_H / 2 - 30);
    view.Command(nullptr, MAP_VIEW_TOGGLE_FOLLOW, 0, 0);
    ASSERT_EQ(view.FollowMode(), follow_mode::figure);
    ASSERT_EQ(view.FollowedFigure(), near);

    figures_->GetRecord(near)->x = 13;  // it walked on
    // ScrollStep asks for the figure's position anew each frame, so the walk from column 10 to 13
    // shows at once.
    MapViewsUpdate();
    ScreenPos(near, x, y);
    EXPECT_EQ(view.ScrollX(), x - VIEW_W / 2);
    EXPECT_EQ(view.ScrollY(), y - VIEW_H / 2);

    const int32_t last_x = view.ScrollX();
    const int32_t last_y = view.ScrollY();
    view.SetScrollStep(5, 0);  // a free view would move by it
    // From here on the figure has no screen position, which is how the view learns that it is
    // gone.
    figures_->GetRecord(near)->Clear();
    MapViewsUpdate();
    EXPECT_EQ(view.FollowMode(), follow_mode::free);
    EXPECT_EQ(view.FollowedFigure(), NO_FIGURE);
    // The frame that loses the figure applies no step either; only the next update adds the 5.
    EXPECT_EQ(view.ScrollX(), last_x);
    EXPECT_EQ(view.ScrollY(), last_y);
    MapViewsUpdate();
    EXPECT_EQ(view.ScrollX(), last_x + 5);

    // A right press stops following as well.
    view.Command(nullptr, MAP_VIEW_TOGGLE_FOLLOW, 0, 0);
    // The first figure is gone, so the one at (25, 25) is now the nearest.
    ASSERT_EQ(view.FollowMode(), follow_mode::figure);
    // A right press does not read the event data, so null will do here.
    view.HandleEvent(nullptr, gui_event_right_pressed, nullptr, 0);
    EXPECT_EQ(view.FollowMode(), follow_mode::free);
    EXPECT_TRUE(view.Dragging());
}

/// A window that is its views' desktop and lets them follow no figure.
class NO_FOLLOW_DESK : public GUI_WINDOW, public MAP_VIEW_DESKTOP {
public:
    // Being both a window and the desktop interface, it is what the cast in MAP_VIEW::Desktop
    // finds.
    NO_FOLLOW_DESK() : GUI_WINDOW(RECT{0, 0, 640, 480}, "desk") {}
    uint8_t DesktopIndex() const override { return 0; }
    uint8_t ViewPlayer() const override { return 0; }
    void MakeCurrent() override {}
    void SetCursorNode(int16_t, int16_t) override {}
    void MapClick(MAP_VIEW&, int16_t, int16_t) override {}
    void GoTo(int16_t, int16_t) override {}
    void LastNode(int16_t& x, int16_t& y) const override { x = y = 0; }
    bool CheatMode() const override { return false; }
    bool FastSpeed() const override { return false; }
    // The one answer this test depends on; the rest only fill in the interface.
    bool FollowsFigures() const override { return false; }
};

TEST_F(MapViewModesTest, OnADesktopWithoutFollowingTheFollowCommandDoesNothingAndAFollowingViewStaysPut)
{
    StandingFigure(10, 10);
    NO_FOLLOW_DESK* desk = new NO_FOLLOW_DESK();
    MAP_VIEW* free_view = new MAP_VIEW(RECT{0, 0, VIEW_W, VIEW_H}, follow_mode::free, false);
    MAP_VIEW* fixed_view = new MAP_VIEW(RECT{0, 0, VIEW_W, VIEW_H}, follow_mode::fixed, false);
    // Made to follow before it reached the desktop, as a view window of the
    // follow mode would be.
    MAP_VIEW* following = new MAP_VIEW(RECT{0, 0, VIEW_W, VIEW_H}, follow_mode::figure, false);
    // Joining comes after construction, so the views were set up without a desktop and came under
    // its rule only now.
    desk->AddChild(free_view);
    desk->AddChild(fixed_view);
    desk->AddChild(following);
    // The figure at (10, 10) was there to be found; without it the constructor would have turned
    // this view free, and it would scroll below.
    ASSERT_EQ(following->FollowMode(), follow_mode::figure);

    // 0 comes from the base class, to which the command is passed on; a view that toggles returns
    // 1.
    EXPECT_EQ(free_view->Command(nullptr, MAP_VIEW_TOGGLE_FOLLOW, 0, 0), 0);
    EXPECT_EQ(free_view->FollowMode(), follow_mode::free);
    EXPECT_EQ(free_view->FollowedFigure(), NO_FIGURE);

    // Modes 0 and 2 still add their step each frame; the following view
    // neither steps nor jumps to its figure.
    for (MAP_VIEW* view : {free_view, fixed_view, following}) view->SetScrollStep(5, 3);
    const int32_t free_x = free_view->ScrollX(), fixed_y = fixed_view->ScrollY();
    const int32_t following_x = following->ScrollX(), following_y = following->ScrollY();
    MapViewsUpdate();
    EXPECT_EQ(free_view->ScrollX(), free_x + 5);
    EXPECT_EQ(fixed_view->ScrollY(), fixed_y + 3);
    // Neither the step of (5, 3) nor a jump to the figure took place, although the mode is still
    // set.
    EXPECT_EQ(following->ScrollX(), following_x);
    EXPECT_EQ(following->ScrollY(), following_y);
    // The only clean-up here: the views were handed to the desk and are not deleted one by one.
    desk->Delete();
}

TEST_F(MapViewModesTest, TheViewOfAnIconifiedWindowIsNeitherScrolledNorRedrawn)
{
    VIEW_WINDOW window(RECT{10, 10, 302, 248}, VIEW_WINDOW_TITLE, view_window_mode::fixed, 1);
    MAP_VIEW& view = *window.View();
    view.SetScrollStep(7, 0);
    const int32_t start = view.ScrollX();
    // The same command iconifies the window and, sent again below, restores it.
    window.Command(nullptr, gui_command_iconify, 0, 0);
    ASSERT_TRUE(view.Hidden());
    MapViewsUpdate();
    // Two updates, which would have moved a visible view by 14.
    MapViewsUpdate();
    EXPECT_EQ(view.ScrollX(), start);

    window.Command(nullptr, gui_command_iconify, 0, 0);
    ASSERT_FALSE(view.Hidden());
    MapViewsUpdate();
    // Just one step: those missed while iconified are not made up for.
    EXPECT_EQ(view.ScrollX(), start + 7);
    EXPECT_TRUE(view.RedrawRequested());
}

TEST_F(MapViewModesTest, ShortMemoryLeavesOutTheSizeButtons)
{
    for (const uint16_t low : {0, 1}) {
        SCOPED_TRACE(low);
        // Set before the windows are made, because their rows are read straight after
        // construction.
        LOW_MEMORY_MODE = low;
        VIEW_WINDOW window(RECT{10, 10, 302, 248}, VIEW_WINDOW_TITLE, view_window_mode::follow, 0);
        const RECT& r = window.Rect();
        std::vector<uint16_t> expected = {view_window_command::zoom, view_window_command::follow,
                                          view_window_command::show_in_main_view};
        if (low == 0) expected.push_back(view_window_command::size);
        // Four slots of 36 are 144 wide, so the row starts 72 left of the middle: at 79 in a
        // window 302 wide, probed at 97, 133, 169 and 205. With short memory the last probe finds
        // no button.
        EXPECT_EQ(RowCommands(window, static_cast<int16_t>(r.w / 2 - 72), static_cast<int16_t>(r.h - 50), 4), expected);

        MINIMAP_WINDOW minimap(0, 0, true);
        const RECT& m = minimap.Rect();
        // These three are expected in both passes; only the size button on the right depends on
        // memory.
        EXPECT_EQ(RowCommands(minimap, 19, static_cast<int16_t>(m.h - 52), 3),
                  (std::vector<uint16_t>{10001, 10002, 10003}));
        const std::vector<uint16_t> size =
            RowCommands(minimap, static_cast<int16_t>(m.w - 55), static_cast<int16_t>(m.h - 52), 1);
        EXPECT_EQ(size, low == 0 ? std::vector<uint16_t>{10011} : std::vector<uint16_t>{});
    }
}

}  // namespace
