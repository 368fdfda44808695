// The game desktop: hot keys, the cheat sequence, split-screen routing of
// keys and clicks, the classification of a clicked node, the save
// reminders and the message button.
#include "ui/desktop/game_desktop.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/gfx/bob.h"
#include "engine/gfx/clip.h"
#include "engine/gfx/ilbm_file.h"
#include "engine/gfx/palette.h"
#include "engine/gui/framed_window.h"
#include "ui/desktop/action_popup.h"
#include "session/resources/resource_set.h"
#include "ui/desktop/counter_button.h"
#include "ui/desktop/desktop_test_support.h"
#include "ui/landscape/minimap.h"
#include "ui/landscape/view_window.h"
#include "world/economy/building_types.h"
#include "world/map/node_queries.h"
#include "world/messages/message_system.h"
#include "world/pools/ship_pool.h"
#include "world/shipping/shipping.h"
#include "world/world_values.h"

namespace {

// Drives a GAME_DESKTOP from outside and reads back what it did. A test builds a game with
// MakeGame, then makes one or two desktops, feeds them scan codes, clicks, commands or pointer
// events, and checks painter flags, zoom, windows, pixels or scroll positions. Much of the result
// sits in globals such as GAME_SPEED, CHEAT_MODE, GAME_CONTROL and GAME_TIME, so the steps within
// a test build on each other and cannot be reordered freely. What depends on drawing is read after
// a frame, that is MapViewsUpdate followed by the desktop's Update.
constexpr int16_t kNoShift = 0;
constexpr int16_t kAlt = 0x10;

class GAME_DESKTOP_TEST : public DESKTOP_TEST {
protected:
    // Reads the live flags. Tests keep an earlier value and XOR it with a later one, which leaves
    // exactly the bits that changed and 0 if none did.
    uint16_t Flags(GAME_DESKTOP& desktop) { return desktop.MainView()->Painter()->view_flags; }
    uint16_t Zoom(GAME_DESKTOP& desktop) { return desktop.MainView()->Painter()->zoom; }
    /// The main view's centre node as the view shows it after a frame.
    static std::pair<int16_t, int16_t> CentreAfterFrame(GAME_DESKTOP& desktop)
    {
        MapViewsUpdate();
        desktop.Update();
        int16_t x = 0;
        int16_t y = 0;
        desktop.MainView()->Painter()->CentreNode(x, y);
        return {x, y};
    }
    // The count is passed because the key arrays have no terminating zero. It also lets a caller
    // send just a part, as with sequence + 5 and a count of 1.
    static void Type(const char* letters_as_scan_codes, size_t n)
    {
        for (size_t i = 0; i < n; ++i) PressKey(static_cast<uint8_t>(letters_as_scan_codes[i]));
    }
};

TEST_F(GAME_DESKTOP_TEST, HotKeysChangeWhatTheTableSays)
{
    MakeGame();
    GAME_DESKTOP& desktop = OneDesktop();
    struct CASE {
        const char* what;
        uint8_t scan;
        int16_t shift;
        // Runs after the key press; the state before it is in flags and zoom below.
        std::function<bool(GAME_DESKTOP&)> before_after;  // true when the key did its work
    };
    // These two must outlive the table: the lambdas hold them by reference and so see the values
    // the loop stores before each key.
    uint16_t flags = 0;
    uint16_t zoom = 0;
    // The bit is captured by value, since the parameter is gone once the outer lambda returns.
    // Equality with the whole XOR also demands that no other flag moved, so flag_toggled(0) means
    // that nothing changed.
    auto flag_toggled = [&](uint16_t bit) {
        return [&, bit](GAME_DESKTOP& d) { return (Flags(d) ^ flags) == bit; };
    };
    // The rows share one desktop and run in order. The second V brings the speed back to 1, which
    // the later Alt+3 rows rely on, and each second P or L undoes the first.
    const CASE cases[] = {
        {"V: speed 2", 0x2F, kNoShift, [](GAME_DESKTOP&) { return GAME_SPEED == 2; }},
        {"V again: speed 1", 0x2F, kNoShift, [](GAME_DESKTOP&) { return GAME_SPEED == 1; }},
        {"P: pause", 0x19, kNoShift, [](GAME_DESKTOP& d) { return GAME_PAUSED == 1 && d.PauseLabel() != nullptr; }},
        {"P again: resume", 0x19, kNoShift, [](GAME_DESKTOP& d) { return GAME_PAUSED == 0 && d.PauseLabel() == nullptr; }},
        {"Space: build markers", 0x39, kNoShift, flag_toggled(0x0001)},
        {"C: names", 0x2E, kNoShift, flag_toggled(0x0400)},
        {"S: status", 0x1F, kNoShift, flag_toggled(0x0800)},
        {"F7 outside cheat mode: nothing", 0x41, kNoShift, flag_toggled(0)},
        {"Y: zoom", 0x15, kNoShift, [&](GAME_DESKTOP& d) { return Zoom(d) != zoom; }},
        {"Z: zoom back", 0x2C, kNoShift, [&](GAME_DESKTOP& d) { return Zoom(d) != zoom; }},
        {"Alt+3 outside cheat mode: nothing", 0x04, kAlt, [](GAME_DESKTOP&) { return GAME_SPEED == 1; }},
        {"3 without Alt: nothing", 0x04, kNoShift, [](GAME_DESKTOP&) { return GAME_SPEED == 1; }},
        {"L: the minimap opens", 0x26, kNoShift, [](GAME_DESKTOP& d) { return d.MinimapWindow() != nullptr; }},
        {"L again: it closes", 0x26, kNoShift, [](GAME_DESKTOP& d) { return d.MinimapWindow() == nullptr; }},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.what);
        // Taken afresh for each row, so a toggle is measured against the state just before its own
        // key and not against the start of the test.
        flags = Flags(desktop);
        zoom = Zoom(desktop);
        PressKey(c.scan, c.shift);
        EXPECT_TRUE(c.before_after(desktop));
    }
}

// Has the signature RegisterWindowMaker takes and ignores the three numbers. Each call returns a
// new 150 by 100 window centred on the desktop.
GUI_WINDOW* MakeSmallWindow(GAME_DESKTOP& desktop, int32_t, int32_t, int32_t)
{
    RECT rect{0, 0, 150, 100};
    return new DIALOG_WINDOW(desktop.CentreRect(rect), 100, 0, nullptr);
}

TEST_F(GAME_DESKTOP_TEST, TheButtonBarsCommandsToggleTheirWindowsAndTheMarkers)
{
    MakeGame();
    GAME_DESKTOP& desktop = OneDesktop();
    // Registered before the commands are sent, so that the main menu and the messages open as
    // these small windows. The minimap gets no maker here.
    RegisterWindowMaker(window_kind::main_menu, &MakeSmallWindow);
    RegisterWindowMaker(window_kind::messages, &MakeSmallWindow);
    const uint16_t flags = Flags(desktop);
    desktop.Command(nullptr, desktop_command::build_markers, 0, 0);
    EXPECT_EQ(Flags(desktop) ^ flags, 0x0001);
    desktop.Command(nullptr, desktop_command::minimap, 0, 0);
    EXPECT_NE(desktop.MinimapWindow(), nullptr);
    desktop.Command(nullptr, desktop_command::main_menu, 0, 0);
    EXPECT_NE(desktop.FindWindow(window_kind::main_menu), nullptr);
    desktop.Command(nullptr, desktop_command::messages, 0, 0);
    EXPECT_NE(desktop.MessageWindow(), nullptr);
    // The same three commands a second time close what the first round opened. The closed windows
    // are then deleted before the checks.
    for (uint16_t command : {desktop_command::minimap, desktop_command::main_menu, desktop_command::messages})
        desktop.Command(nullptr, command, 0, 0);
    desktop.DeleteClosedWindows();
    EXPECT_EQ(desktop.MinimapWindow(), nullptr);
    EXPECT_EQ(desktop.MessageWindow(), nullptr);
    EXPECT_EQ(desktop.FindWindow(window_kind::main_menu), nullptr);
    EXPECT_EQ(desktop.OpenWindowCount(), 0u);
    // The registration is not tied to the desktop, so it is taken back here rather than left for
    // the next test.
    ClearWindowMakers();
}

/// Whether the screen shows the whole picture of the bar button under the
/// desktop point: every pixel the icon sets, where the button draws it.
::testing::AssertionResult ShowsItsPictureWhole(const RECORDING_SCREEN& screen, GAME_DESKTOP& desktop, int16_t x,
                                                int16_t y)
{
    const RECT point{x, y, 1, 1};
    // The cast gives null both when no child lies under the point and when the child is of another
    // kind, so one failure message covers both.
    const auto* button = dynamic_cast<const PICTURE_BUTTON*>(desktop.ChildAt(point));
    if (button == nullptr) return ::testing::AssertionFailure() << "no picture button at " << x << "," << y;
    BOB* icon = GetIconPicture(button->Picture());
    if (icon == nullptr) return ::testing::AssertionFailure() << "no icon for " << button->Picture();
    // Drawn on two grounds, a pixel that comes out the same on both is the icon's.
    const RECT& r = button->Rect();
    CLIP on_light(r.w, r.h);
    CLIP on_dark(r.w, r.h);
    // A pixel the icon leaves alone reads 1 here and 2 on the other ground, so it is skipped
    // below. An icon pixel of colour 1 still counts, because it reads 1 on both.
    on_light.Clear(1);
    on_dark.Clear(2);
    icon->DrawAt(on_light, static_cast<int16_t>(r.w / 2), static_cast<int16_t>(r.h / 2));
    icon->DrawAt(on_dark, static_cast<int16_t>(r.w / 2), static_cast<int16_t>(r.h / 2));
    // Released before the pixel loop, so that none of the returns below can leave it held. The two
    // clips already have all that is needed.
    ReleaseGuiPicture(icon);
    int icon_pixels = 0;
    int hidden = 0;
    for (int py = 0; py < r.h; ++py)
        for (int px = 0; px < r.w; ++px) {
            const uint8_t colour = on_light.Pixels()[py * on_light.Pitch() + px];
            if (colour != on_dark.Pixels()[py * on_dark.Pitch() + px]) continue;
            ++icon_pixels;
            // The button's rectangle is relative to the desktop, while the screen is shared.
            // Adding the offset to x makes a button of the right half compare with its own place
            // on the screen.
            hidden += screen.Pixel(desktop.ScreenOffset() + r.x + px, r.y + py) != colour;
        }
    // Without this check an icon that draws nothing would pass, since none of its pixels could be
    // hidden.
    if (icon_pixels == 0) return ::testing::AssertionFailure() << button->Picture() << " has no pixels";
    if (hidden != 0)
        return ::testing::AssertionFailure() << hidden << " of " << icon_pixels << " pixels of " << button->Picture()
                                             << " hidden";
    return ::testing::AssertionSuccess();
}

// The four buttons of the bar at the bottom centre of each desktop show
// their pictures whole: nothing the desktop draws above its windows (the
// bottom plate and the corners) covers them, in every screen layout.
TEST_F(GAME_DESKTOP_TEST, TheButtonBarShowsEveryButtonsPictureWhole)
{
    MakeGame();
    struct CASE {
        int16_t w;
        int16_t h;
        bool split;
    };
    for (const CASE& c : {CASE{640, 480, false}, CASE{1024, 768, false}, CASE{1280, 1024, false},
                          CASE{1280, 1024, true}}) {
        SCOPED_TRACE(std::to_string(c.w) + (c.split ? " split" : " whole"));
        // The desktops of the previous round go before the screen they were drawn on, because the
        // assignment to screen_ destroys the old one.
        second_.reset();
        first_.reset();
        screen_ = std::make_unique<RECORDING_SCREEN>(c.w, c.h);
        // The target is a plain pointer, so it has to be set again for each new screen; otherwise
        // it would still point at the destroyed one.
        SetCurrentScreenTarget(screen_.get());
        LoadDesktopDecoration();
        if (c.split)
            TwoDesktops();
        else
            OneDesktop();
        if (second_ != nullptr) second_->Update();
        first_->Update();
        // In the unsplit layouts second_ is null, which is why the loop skips null entries.
        for (GAME_DESKTOP* desktop : {first_.get(), second_.get()}) {
            if (desktop == nullptr) continue;
            const RECT& area = desktop->Rect();
            // The row starts 74 left of the middle and has a button every 37 pixels; 18 and 17
            // move the point inside the button. For an area 640 by 480 at x 0 the points are 264,
            // 301, 338 and 375, all at y 461.
            for (int i = 0; i < 4; ++i)
                EXPECT_TRUE(ShowsItsPictureWhole(*screen_, *desktop,
                                                 static_cast<int16_t>(area.x + area.w / 2 - 74 + 37 * i + 18),
                                                 static_cast<int16_t>(area.h - 36 + 17)))
                    << "button " << i << " of player " << int(desktop->Player());
        }
    }
}

TEST_F(GAME_DESKTOP_TEST, TheCheatSequenceTogglesCheatModeAndUnlocksSpeedsAndTheFogKey)
{
    MakeGame();
    GAME_DESKTOP& desktop = OneDesktop();
    const char sequence[] = {0x22, 0x13, 0x18, 0x16, 0x14, 0x12};  // G R O U T E
    // The full sequence with one foreign key, 0x2D, after the second letter. All six letters
    // arrive in order, yet the mode must stay off.
    const char interrupted[] = {0x22, 0x13, 0x2D, 0x18, 0x16, 0x14, 0x12};
    Type(interrupted, sizeof interrupted);
    EXPECT_EQ(CHEAT_MODE, 0) << "a key inside the sequence breaks it";
    // The same foreign key, now in front. It also shows that the broken attempt before it does not
    // spoil a new one.
    const char late_start[] = {0x2D, 0x22, 0x13, 0x18, 0x16, 0x14, 0x12};
    Type(late_start, sizeof late_start);
    EXPECT_EQ(CHEAT_MODE, 1) << "a key before the sequence does not";
    // Outside cheat mode this key leaves the speed alone, as the hot key table checks. Here it
    // gives 5, and the next one gives 100.
    PressKey(0x04, kAlt);
    EXPECT_EQ(GAME_SPEED, 5);
    PressKey(0x07, kAlt);
    EXPECT_EQ(GAME_SPEED, 100);
    // From speed 1 the same key gives 2, so V is a switch between two speeds only when the speed
    // is already 1.
    PressKey(0x2F);
    EXPECT_EQ(GAME_SPEED, 1) << "V turns any other speed into 1";
    const uint16_t flags = Flags(desktop);
    PressKey(0x41);
    EXPECT_EQ(Flags(desktop) ^ flags, 0x0080);
    Type(sequence, sizeof sequence);
    EXPECT_EQ(CHEAT_MODE, 0);
    // A match must clear the progress made. If the first five letters were still remembered, this
    // single key would complete the sequence again and turn the mode back on.
    Type(sequence + 5, 1);
    EXPECT_EQ(CHEAT_MODE, 0) << "the last key alone does not count again";
}

// The pixels of the main view's picture in a square of side 2r around
// (cx, cy), as the last frame left them.
std::vector<uint8_t> AroundInMainView(GAME_DESKTOP& desktop, int32_t cx, int32_t cy, int r)
{
    const CLIP& clip = *desktop.MainView()->Painter()->TargetClip();
    std::vector<uint8_t> pixels;
    // Both ranges leave out their upper end, so r = 12 gives 24 by 24, or 576 values. Places
    // outside the clip are stored as 0 instead of being skipped, which keeps two results the same
    // length and each pixel at the same index.
    for (int32_t y = cy - r; y < cy + r; ++y)
        for (int32_t x = cx - r; x < cx + r; ++x)
            pixels.push_back(x >= 0 && y >= 0 && x < clip.Width() && y < clip.Height()
                                 ? clip.Pixels()[y * clip.Pitch() + x]
                                 : 0);
    return pixels;
}

TEST_F(GAME_DESKTOP_TEST, CheatModeTypedOnTheKeysShowsForeignLabelsAndTheLastNodeMarker)
{
    MakeGame(640, 480, 64);
    GAME_CONTROL.view_option = 0;  // no fog: the foreign land is in sight
    // Gives player 1 a block of 11 by 11 nodes with the building site (31, 21) in its middle. The
    // build quality is worked out again before the building is placed, as it depends on the owner.
    for (int y = 16; y <= 26; ++y)
        for (int x = 26; x <= 36; ++x) SetNodeOwner(x, y, 1);
    UpdateBuildQualityAll();
    // 0xFFFF is the result for a building that could not be placed. Without the building the label
    // checks below would have nothing to look at.
    ASSERT_NE(world->PlaceBuilding(31, 21, 0, 1), 0xFFFF);
    ILBM_FILE palette_picture("gfx\\palette\\pal5.bbm");
    PALETTE palette(*palette_picture.GetPalette());
    RESOURCE_SET resources(palette);  // the pictures of buildings and markers
    GAME_DESKTOP& desktop = OneDesktop();
    desktop.RoadBuilder()->Click(22, 21);  // the node last clicked
    // Node 27 lies between the clicked node at x 22 and the building at x 31, so both fit in the
    // view.
    desktop.GoTo(27, 21);
    PressKey(0x2E);  // C: building names
    auto frame = [&] {
        MapViewsUpdate();
        desktop.Update();
    };
    auto in_view = [&](int16_t x, int16_t y) {
        int32_t sx = 0;
        int32_t sy = 0;
        desktop.MainView()->Painter()->NodeToView(x, y, sx, sy);
        return std::pair<int32_t, int32_t>(sx, sy);
    };
    frame();
    // The view does not move after this, so these two positions serve for all the frames that
    // follow.
    const auto [bx, by] = in_view(31, 21);
    const auto [mx, my] = in_view(22, 21);
    const std::vector<uint8_t> label = AroundInMainView(desktop, bx, by - 24, 12);
    const std::vector<uint8_t> marker = AroundInMainView(desktop, mx, my, 8);
    // A control: with nothing changed, a second frame must give the same pixels. Otherwise the
    // differences expected below could come from the drawing itself and not from cheat mode.
    frame();
    ASSERT_EQ(AroundInMainView(desktop, bx, by - 24, 12), label) << "the same frame twice paints the same";

    const char sequence[] = {0x22, 0x13, 0x18, 0x16, 0x14, 0x12};  // G R O U T E
    Type(sequence, sizeof sequence);
    ASSERT_EQ(CHEAT_MODE, 1);
    frame();
    EXPECT_NE(AroundInMainView(desktop, bx, by - 24, 12), label) << "the foreign building's name";
    EXPECT_NE(AroundInMainView(desktop, mx, my, 8), marker) << "the marker of the node last clicked";

    // The same sequence switches the mode off, and the pixels must then be exactly those from
    // before it, with no trace of the label or marker.
    Type(sequence, sizeof sequence);
    ASSERT_EQ(CHEAT_MODE, 0);
    frame();
    EXPECT_EQ(AroundInMainView(desktop, bx, by - 24, 12), label);
    EXPECT_EQ(AroundInMainView(desktop, mx, my, 8), marker);
}

TEST_F(GAME_DESKTOP_TEST, TheMinimapOpenedByKeyHidesUnseenLandOnlyWithFogOfWar)
{
    MakeGame();
    struct CASE {
        uint8_t view_option;
        bool fog;
    };
    for (const CASE& c : {CASE{0, false}, CASE{1, true}}) {
        SCOPED_TRACE(c.fog ? "fog of war" : "no fog of war");
        // Each round needs a new desktop with its minimap closed, as L would otherwise close the
        // window left open by the round before.
        first_.reset();
        // Set before the desktop is made and the minimap opened, so that both start with this
        // round's fog setting.
        GAME_CONTROL.view_option = c.view_option;
        GAME_DESKTOP& desktop = OneDesktop();
        PressKey(0x26);  // L
        ASSERT_NE(desktop.MinimapWindow(), nullptr);
        const MINIMAP& minimap = *desktop.MinimapWindow()->Minimap();
        EXPECT_EQ((minimap.Flags() & minimap_flag::fog) != 0, c.fog);
        const CLIP& picture = *minimap.Picture();
        int unseen = 0;
        // Counts picture pixels in the unseen colour, so the test covers what is painted as well
        // as the flag checked above.
        for (int y = 0; y < picture.Height(); ++y)
            for (int x = 0; x < picture.Width(); ++x)
                unseen += picture.Pixels()[y * picture.Pitch() + x] == minimap_colour::unseen ? 1 : 0;
        if (c.fog)
            EXPECT_GT(unseen, 0) << "the player has not seen the whole map";
        else
            EXPECT_EQ(unseen, 0);
    }
}

TEST_F(GAME_DESKTOP_TEST, BJumpsBackAndForthBetweenTheLastTwoPlaces)
{
    MakeGame(640, 480, 64);
    GAME_DESKTOP& desktop = OneDesktop();
    auto centre = [&] { return CentreAfterFrame(desktop); };
    const auto start = centre();
    // There is no earlier place yet. The previous x stays at -1, which marks that, and the view
    // must not move.
    PressKey(0x30);
    EXPECT_EQ(desktop.PreviousViewX(), -1) << "B before any jump does nothing";
    EXPECT_EQ(centre(), start);
    // Each jump remembers the place it leaves. After start, first and second, B swaps the last
    // two, so it leads to first and then back to second, and start is out of reach. The centres
    // are compared with one another, not with the arguments of GoTo.
    desktop.GoTo(20, 20);
    const auto first = centre();
    EXPECT_NE(first, start);
    desktop.GoTo(40, 30);
    const auto second = centre();
    EXPECT_NE(second, first);
    PressKey(0x30);
    EXPECT_EQ(centre(), first);
    PressKey(0x30);
    EXPECT_EQ(centre(), second);
}

TEST_F(GAME_DESKTOP_TEST, TheViewWindowsJumpOfTheMainViewIsRememberedSoBReturns)
{
    MakeGame(640, 480, 64);
    GAME_DESKTOP& desktop = OneDesktop();
    auto centre = [&] { return CentreAfterFrame(desktop); };
    const auto start = centre();
    desktop.OpenViewWindow(40, 30, view_window_mode::fixed);
    auto* window = dynamic_cast<VIEW_WINDOW*>(desktop.FindWindow(window_kind::first_view));
    ASSERT_NE(window, nullptr);
    // Calling centre() also runs a frame with the new window open, before its own centre node is
    // read below.
    ASSERT_EQ(centre(), start) << "the view window's frame leaves the main view";
    int16_t x = 0;
    int16_t y = 0;
    window->View()->Painter()->CentreNode(x, y);
    // If both views looked at the same node, the jump below would change nothing and the test
    // would prove nothing.
    ASSERT_NE(std::make_pair(x, y), start);
    // The window's "show in the main view" button.
    window->Command(nullptr, view_window_command::show_in_main_view, 0, 0);
    EXPECT_EQ(centre(), std::make_pair(x, y));
    PressKey(0x30);  // B
    EXPECT_EQ(centre(), start) << "B goes back to where the main view looked before";
    PressKey(0x30);
    EXPECT_EQ(centre(), std::make_pair(x, y));
}

TEST_F(GAME_DESKTOP_TEST, SplitScreenKeysGoLeftClicksToTheirOwnHalfAndTheKeypadWorksTheRightHalf)
{
    MakeGame(1280, 1024);
    TwoDesktops();
    ASSERT_EQ(GameDesktopCount(), 2);
    EXPECT_EQ(GameDesktopAt(1), second_.get());
    const uint16_t left_flags = Flags(*first_);
    const uint16_t right_flags = Flags(*second_);
    PressKey(0x39);  // Space
    EXPECT_EQ(Flags(*first_) ^ left_flags, 0x0001);
    EXPECT_EQ(Flags(*second_), right_flags) << "the right half takes no keys";
    PressKey(0x4F);  // keypad 1
    EXPECT_EQ(Flags(*second_) ^ right_flags, 0x0001);
    // The comparison is still with the flags from the start, so the 0x0001 set by keypad 1 is in
    // the result together with the new 0x0400.
    PressKey(0x50);  // keypad 2
    EXPECT_EQ(Flags(*second_) ^ right_flags, 0x0401);
    // A click of mouse 2 lands on the right half's map, one of mouse 1 on
    // the left's: each moves only its own desktop's clicked node.
    const MAPPOS left_before = first_->RoadBuilder()->Position();
    const MAPPOS right_before = second_->RoadBuilder()->Position();
    // The right half begins at x 640, so this is the point (300, 300) of that half. The later
    // click of the other mouse uses the same local point, which is why both halves must end on the
    // same node.
    Pointer(1, event_left_pressed, 640 + 300, 300, true);
    const MAPPOS right_after = second_->RoadBuilder()->Position();
    EXPECT_TRUE(right_after.x != right_before.x || right_after.y != right_before.y);
    EXPECT_EQ(first_->RoadBuilder()->Position().x, left_before.x);
    EXPECT_EQ(first_->RoadBuilder()->Position().y, left_before.y);
    EXPECT_EQ(CurrentPlayer(), 1) << "the right half acts for its player";
    Pointer(0, event_left_pressed, 300, 300, true);
    EXPECT_EQ(CurrentPlayer(), 0);
    EXPECT_EQ(first_->RoadBuilder()->Position().x, right_after.x) << "the same place on the other half";
    EXPECT_EQ(first_->RoadBuilder()->Position().y, right_after.y);

    // The keypad reaches the right half only: its zoom changes to 1 while the left one stays at 0.
    PressKey(0x4D);  // keypad 6
    EXPECT_EQ(Zoom(*second_), 1);
    EXPECT_EQ(Zoom(*first_), 0);
}

TEST_F(GAME_DESKTOP_TEST, AClickedNodeOpensTheWindowOfItsOwnBuildingElseThePopup)
{
    MakeGame();
    GAME_DESKTOP& desktop = OneDesktop();
    // Stays 0 if no type fits, which the assertion after the loop catches. The loop keeps the last
    // type of size class 4 and leaves out the headquarters.
    uint8_t large = 0;
    for (uint8_t type = 0; type < building_type::count; ++type)
        if (BUILDING_TYPES[type].size_class == 4 && type != building_type::headquarters) large = type;
    ASSERT_NE(large, 0);
    const uint16_t own = world->PlaceBuilding(10, 10, large, 0);
    ASSERT_NE(own, 0xFFFF);
    // Player 1's land on the right: a large building of theirs whose left
    // neighbour (direction 3) is still player 0's.
    for (int y = 8; y <= 18; ++y)
        for (int x = 20; x <= 28; ++x) SetNodeOwner(x, y, 1);
    UpdateBuildQualityAll();
    const uint16_t foreign = world->PlaceBuilding(24, 12, large, 1);
    ASSERT_NE(foreign, 0xFFFF);
    // Done after the building stands, so that the node to its left is player 0's land beside a
    // foreign large building.
    SetNodeOwner(23, 12, 0);

    struct CASE {
        const char* what;
        int16_t x, y;
        uint16_t expected;
        uint16_t object;
    };
    // Direction 3 leads to the left neighbour, so this ends at (9, 10). The map size is passed in
    // for the step.
    MAPPOS beside_own(10, 10, MAP_SIZE.width, MAP_SIZE.height);
    beside_own.Step(3);
    const CASE cases[] = {
        {"an own free node", 5, 5, object_class::popup, 0xFFFF},
        {"an own building", 10, 10, object_class::building, own},
        {"beside an own large building", static_cast<int16_t>(beside_own.x), static_cast<int16_t>(beside_own.y),
         object_class::building, own},
        {"a foreign building", 24, 12, object_class::popup, 0xFFFF},
        {"an own node beside a foreign large building", 23, 12, object_class::popup, 0xFFFF},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.what);
        desktop.RoadBuilder()->Click(c.x, c.y);
        // Starts at 0, so the 0xFFFF expected for the popup rows shows that the call itself wrote
        // the value.
        uint16_t object = 0;
        EXPECT_EQ(desktop.ObjectUnderCursor(object), c.expected);
        EXPECT_EQ(object, c.object);
    }
}

TEST_F(GAME_DESKTOP_TEST, AClickOnOrBesideAnOwnShipFindsItButNotAnotherPlayersShip)
{
    MakeGame();
    GAME_DESKTOP& desktop = OneDesktop();
    // Makes a ship in two linked parts: a record that names the owner and a figure on the map that
    // carries the record's number. The number returned is what a click on the ship is expected to
    // report.
    auto ship_at = [&](uint16_t x, uint16_t y, uint8_t owner) {
        const uint16_t ship = world->ships->CreateRecord();
        std::memset(world->ships->GetRecord(ship), 0, sizeof(SHIP));
        world->ships->GetRecord(ship)->owner = owner;
        FIGURE& figure = Figure(PutFigure(0, x, y, FIGURE::ship));
        // The bit is added with OR so that whatever PutFigure stored in the same byte stays.
        figure.owner_kind = static_cast<uint8_t>(figure.owner_kind | FIGURE::ownerless);
        figure.SetWord(ship_figure::ship, ship);
        return ship;
    };
    const uint16_t own = ship_at(10, 10, 0);
    ship_at(20, 10, 1);
    // -1 stands for the ship's own node and 0 to 5 for its six neighbours, so seven clicks must
    // all find the same ship.
    for (int direction = -1; direction < 6; ++direction) {
        SCOPED_TRACE(direction);
        MAPPOS node(10, 10, MAP_SIZE.width, MAP_SIZE.height);
        if (direction >= 0) node.Step(direction);
        desktop.RoadBuilder()->Click(static_cast<int16_t>(node.x), static_cast<int16_t>(node.y));
        uint16_t object = 0;
        EXPECT_EQ(desktop.ObjectUnderCursor(object), object_class::ship);
        EXPECT_EQ(object, own);
    }
    struct CASE {
        const char* what;
        int16_t x, y;
    };
    // The two limits of the search: distance 2 is too far even for an own ship, and distance 1
    // does not help when the ship belongs to player 1.
    for (const CASE& c : {CASE{"two nodes away", 12, 10}, CASE{"beside another player's ship", 21, 10}}) {
        SCOPED_TRACE(c.what);
        desktop.RoadBuilder()->Click(c.x, c.y);
        uint16_t object = 0;
        EXPECT_EQ(desktop.ObjectUnderCursor(object), object_class::popup);
    }
}

TEST_F(GAME_DESKTOP_TEST, AClickOpensThePopupAndASecondClickOnTheSameNodeClosesIt)
{
    MakeGame();
    GAME_CONTROL.view_option = 0;  // no fog
    GAME_DESKTOP& desktop = OneDesktop();
    MAP_VIEW& view = *desktop.MainView();
    desktop.MapClick(view, 6, 6);
    EXPECT_EQ(desktop.PopupState(), object_class::popup);
    ASSERT_NE(desktop.Popup(), nullptr);
    // The cast gives both sides the same pointer type for the comparison. The focus has to leave
    // the desktop once the popup is open.
    EXPECT_NE(desktop.FocusedWindow(), static_cast<GUI_WINDOW*>(&desktop));
    desktop.MapClick(view, 7, 6);
    EXPECT_EQ(desktop.PopupState(), object_class::popup) << "another free node keeps the popup, moved";
    ASSERT_NE(desktop.Popup(), nullptr);
    // The popup now belongs to node (7, 6), so this is the second click on the same node. State
    // and pointer are already cleared when the call returns, before the closed window is deleted
    // below.
    desktop.MapClick(view, 7, 6);
    EXPECT_EQ(desktop.PopupState(), object_class::none);
    EXPECT_EQ(desktop.Popup(), nullptr);
    desktop.DeleteClosedWindows();
}

TEST_F(GAME_DESKTOP_TEST, ADragOnTheMapReachesTheViewOnlyThroughTheDesktopsRouting)
{
    MakeGame(640, 480, 64);
    GAME_DESKTOP& desktop = OneDesktop();
    MAP_VIEW& view = *desktop.MainView();
    const int32_t x = view.ScrollX();
    const int32_t y = view.ScrollY();
    SystemMouseAt(0, 300, 200);
    // The first event only brings the pointer over the map, and the second presses the button
    // without any movement. The drag itself comes as a third event, when the view already has the
    // pointer.
    EventManager()->Broadcast(new POINTER_EVENT(0));
    SystemMouse(0)->Feed(false, true, 0, 0);
    EventManager()->Broadcast(new POINTER_EVENT(0));
    SystemMouse(0)->Feed(false, true, 12, 7);
    // Created after Feed, because the event takes its movement from the mouse at that moment. It
    // is checked before Broadcast and not touched afterwards.
    POINTER_EVENT* drag = new POINTER_EVENT(0);
    ASSERT_EQ(drag->Dx(), 12);
    ASSERT_NE(drag->Type() & event_pointer_moved, 0);
    EventManager()->Broadcast(drag);
    // The toolkit's routing hands a move to a child that is both captured
    // and under the pointer twice; the desktop adds no third delivery.
    EXPECT_EQ(view.ScrollX(), x + 2 * 12);
    EXPECT_EQ(view.ScrollY(), y + 2 * 7);
}

TEST_F(GAME_DESKTOP_TEST, RemindersComeOnceEachPerPlayPeriod)
{
    MakeGame();
    GAME_CONTROL.slots[0].active = 1;
    GAME_CONTROL.slots[0].control_type = control_human_mouse_1;
    // Has to exist before GetMessageList is asked for player 0's list.
    MESSAGE_SYSTEM messages;
    GAME_DESKTOP& desktop = OneDesktop();
    LAST_SAVE_TIME = 0;
    SAVE_REMINDER_1 = 0;
    SAVE_REMINDER_2 = 0;
    MESSAGE_LIST* list = GetMessageList(0);
    ASSERT_NE(list, nullptr);
    // One tick short of the first reminder, counted from a last save at 0, so no message may come
    // yet.
    GAME_TIME = 14399;
    desktop.Update();
    EXPECT_EQ(list->all.Count(), 0u);
    GAME_TIME = 14400;
    // The second update at the same time must add nothing, since SAVE_REMINDER_1 records that the
    // first reminder has been given.
    desktop.Update();
    desktop.Update();
    EXPECT_EQ(list->all.Count(), 1u);
    EXPECT_EQ(desktop.MessageButton()->Number(), 1);
    // Twice 14400 after the last save. This brings the second reminder only, so the list grows
    // from one message to two.
    GAME_TIME = 28800;
    desktop.Update();
    EXPECT_EQ(list->all.Count(), 2u);
    EXPECT_EQ(desktop.MessageButton()->Number(), 2);
    EXPECT_EQ(SAVE_REMINDER_1, 1);
    EXPECT_EQ(SAVE_REMINDER_2, 1);
    EXPECT_EQ(list->new_message, 0) << "the desktop takes the news";
    desktop.Update();
    EXPECT_EQ(list->all.Count(), 2u);
    // These are globals that outlive the desktop; a reminder still marked as given would be
    // missing from a later run.
    LAST_SAVE_TIME = 0;
    SAVE_REMINDER_1 = 0;
    SAVE_REMINDER_2 = 0;
    GAME_TIME = 0;
}

}  // namespace
