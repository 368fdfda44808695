// Framed and dialog windows with the frame pictures of the data set: icon
// states, zoom limits, iconify and restore, closing keys and right clicks.
#include "engine/gui/framed_window.h"

#include <gtest/gtest.h>

#include "engine/gfx/remap_table.h"
#include "engine/gui/desktop.h"
#include "engine/gui/frame_parts.h"
#include "engine/gui/gui_data_test_support.h"
#include "engine/gui/gui_look.h"

namespace {

// Each test starts with one dialog at (100, 50), 300 by 300, on a 640 by 480 desktop. Mouse and
// IconAt take screen coordinates, so window point (5, 5) is (105, 55).
class FramedWindowTest : public GUI_DATA_TEST {
protected:
    void SetUp() override
    {
        GUI_DATA_TEST::SetUp();
        SetCurrentScreenTarget(&screen);
        desktop = new DESKTOP(Rect(0, 0, 640, 480), "desk", SYSTEM_FONTS[0], 0);
        // 0xFF sets the close, iconify and zoom flags together; the remaining bits have no effect.
        dialog = new DIALOG_WINDOW(Rect(100, 50, 300, 300), 7, 0xFF, nullptr);
        desktop->AddWindow(dialog);
    }
    void TearDown() override
    {
        // Only the desktop is deleted here; the dialog was handed to it by AddWindow.
        desktop->Delete();
        GUI_DATA_TEST::TearDown();
    }
    /// A press and release at (x, y), with a move there first.
    void Click(int x, int y)
    {
        Mouse(event_pointer_moved, x, y, false);
        Mouse(event_left_pressed, x, y, true);
        Mouse(event_left_released, x, y, false);
    }
    // `left` tells whether the left button is down once the event has happened: true for a press
    // or a drag, false for a release or a plain move.
    void Mouse(uint16_t bits, int x, int y, bool left)
    {
        POINTER_EVENT event(static_cast<uint16_t>(bits | event_from_mouse_1), static_cast<int16_t>(x),
                            static_cast<int16_t>(y), left, false);
        desktop->Dispatch(&event);
    }
    FRAME_ICON* IconAt(int x, int y)
    {
        // The cast gives null both when no child is at the point and when the child is something
        // else, such as the background.
        return dynamic_cast<FRAME_ICON*>(dialog->ChildAt(Rect(x - dialog->Rect().x, y - dialog->Rect().y, 1, 1)));
    }

    RECORDING_SCREEN screen{640, 480};
    DESKTOP* desktop = nullptr;
    DIALOG_WINDOW* dialog = nullptr;
};

TEST_F(FramedWindowTest, IconifyingShowsOnlyTheTitleBarAndRestoringBringsTheHeightBack)
{
    int sounds = 0;
    // The lambda captures nothing, so it reaches the local count through a static pointer.
    static int* counter = &sounds;
    GUI_UI.sound = [](int number) { *counter += number; };
    // Screen x 395 is 295 in the window; the 10-pixel icon spans 289 to 298 there. Iconifying
    // keeps the width, so the second click finds the icon at the same place.
    FRAME_ICON* iconify = IconAt(100 + 300 - 5, 55);
    ASSERT_NE(iconify, nullptr);
    Click(100 + 300 - 5, 55);
    EXPECT_EQ(dialog->Rect().h, 32);
    EXPECT_EQ(dialog->GetState(), gui_state_iconified);
    EXPECT_TRUE(dialog->IsIconified());
    EXPECT_TRUE(static_cast<PATTERN_ELEMENT*>(dialog->Background())->Hidden());
    Click(100 + 300 - 5, 55);
    EXPECT_EQ(dialog->Rect().h, 300);
    EXPECT_EQ(dialog->GetState(), gui_state_active);
    EXPECT_FALSE(dialog->IsIconified());
    EXPECT_EQ(dialog->Background()->Rect().h, 300 - 32);
    // The sum of the sound numbers: 4 for iconifying and 4 for restoring.
    EXPECT_EQ(sounds, 8);
}

TEST_F(FramedWindowTest, TheZoomIconCannotMakeTheWindowSmallerThan100By32)
{
    const int corner_x = 100 + 300 - 5, corner_y = 50 + 300 - 5;
    ASSERT_NE(dynamic_cast<ZOOM_ICON*>(IconAt(corner_x, corner_y)), nullptr);
    Mouse(event_left_pressed, corner_x, corner_y, true);
    EXPECT_EQ(dialog->GetState(), gui_state_dragged);
    // The pointer goes 245 left and 275 up, which taken off 300 by 300 would leave 55 by 25, below
    // both limits.
    Mouse(event_pointer_moved, 100 + 50, 50 + 20, true);
    Mouse(event_left_released, 100 + 50, 50 + 20, false);
    EXPECT_EQ(dialog->Rect().w, 100);
    EXPECT_EQ(dialog->Rect().h, 32);
    EXPECT_EQ(dialog->GetState(), gui_state_active);
    // In a 100 by 32 window the zoom icon starts at (89, 21), so window point (97, 29) is inside
    // it.
    FRAME_ICON* zoom = IconAt(100 + 100 - 3, 50 + 32 - 3);
    EXPECT_NE(dynamic_cast<ZOOM_ICON*>(zoom), nullptr);
}

TEST_F(FramedWindowTest, ResizingMovesTheCornerIconsToTheNewCorners)
{
    const int corner_x = 100 + 300 - 5, corner_y = 50 + 300 - 5;
    Mouse(event_left_pressed, corner_x, corner_y, true);
    Mouse(event_pointer_moved, corner_x - 100, corner_y - 60, true);
    Mouse(event_left_released, corner_x - 100, corner_y - 60, false);
    const int w = dialog->Rect().w, h = dialog->Rect().h;
    // These bounds are looser than the 100 and 60 pixels dragged; the checks below use the
    // measured size, not an assumed one.
    ASSERT_LT(w, 300 - 80);
    ASSERT_LT(h, 300 - 40);
    // The new window is less than 220 wide, so the old icon position, 295, is beyond its right
    // edge.
    EXPECT_EQ(IconAt(100 + 300 - 5, 55), nullptr) << "nothing is left at the old corner";
    EXPECT_NE(IconAt(100 + 5, 50 + 5), nullptr) << "the top-left icon stays";
    EXPECT_NE(IconAt(100 + 5, 50 + h - 5), nullptr) << "the bottom-left icon follows the height";
    EXPECT_NE(dynamic_cast<ZOOM_ICON*>(IconAt(100 + w - 5, 50 + h - 5)), nullptr);
    FRAME_ICON* iconify = IconAt(100 + w - 5, 55);
    ASSERT_NE(iconify, nullptr) << "the top-right icon follows the width";
    EXPECT_EQ(dynamic_cast<ZOOM_ICON*>(iconify), nullptr);
    // A blank icon would pass the checks above; only the iconify icon brings the height down to
    // 32.
    Click(100 + w - 5, 55);
    EXPECT_EQ(dialog->Rect().h, 32) << "it is the iconify icon";
}

TEST_F(FramedWindowTest, TheEditorsLayoutLeavesMissingTopIconsOutAndSetsTheRightCornerOnePixelIn)
{
    FRAME_CORNER_LAYOUT = FRAME_CORNERS{false, 2};
    auto* bare = new DIALOG_WINDOW(Rect(20, 40, 200, 120), 7, 0, nullptr);
    auto* zoomed = new DIALOG_WINDOW(Rect(300, 40, 200, 120), 7, frame_close_icon | frame_zoom_icon, nullptr);
    // Both windows read the layout while they were constructed, so the defaults can come back now.
    // Doing it before the first ASSERT keeps a failure from leaving the editor's layout to later
    // tests.
    FRAME_CORNER_LAYOUT = FRAME_CORNERS{};
    desktop->AddWindow(bare);
    desktop->AddWindow(zoomed);
    // Unlike IconAt, this takes coordinates relative to the window.
    const auto icon_at = [](DIALOG_WINDOW* window, int x, int y) {
        return dynamic_cast<FRAME_ICON*>(window->ChildAt(Rect(x, y, 1, 1)));
    };
    // Icons are 10 x 10: a top-left icon would cover (1, 1)-(10, 10).
    EXPECT_EQ(icon_at(bare, 5, 5), nullptr) << "no close flag, no icon";
    EXPECT_EQ(icon_at(bare, 200 - 5, 5), nullptr) << "no iconify flag, no icon";
    ASSERT_NE(icon_at(bare, 1, 120 - 11), nullptr);
    EXPECT_EQ(icon_at(bare, 1, 120 - 11)->Rect().y, 120 - 11);
    FRAME_ICON* blank = icon_at(bare, 200 - 12, 120 - 11);
    ASSERT_NE(blank, nullptr);
    EXPECT_EQ(blank->Rect().x, 200 - 12);
    // With a gap of 2 the icon covers columns 188 to 197, so 198 is free; with a gap of 1 it would
    // be covered.
    EXPECT_EQ(icon_at(bare, 200 - 2, 120 - 5), nullptr) << "the right column next to the frame stays bare";

    EXPECT_NE(icon_at(zoomed, 5, 5), nullptr) << "the close flag still brings its icon";
    FRAME_ICON* zoom = icon_at(zoomed, 200 - 12, 120 - 11);
    ASSERT_NE(dynamic_cast<ZOOM_ICON*>(zoom), nullptr);
    EXPECT_EQ(zoom->Rect().x, 200 - 12);
    // A resize brings the icon to the same place at the new corner.
    FRAME_CORNER_LAYOUT = FRAME_CORNERS{false, 2};
    // The editor's layout is back for this call because the gap is looked up during the resize.
    // The corner then comes to 150 - 10 - 2 = 138 and 100 - 10 - 1 = 89.
    zoomed->Resize(150, 100);
    FRAME_CORNER_LAYOUT = FRAME_CORNERS{};
    EXPECT_EQ(zoom->Rect().x, 150 - 12);
    EXPECT_EQ(zoom->Rect().y, 100 - 11);
}

TEST_F(FramedWindowTest, ADialogIsDrawnThroughItsTintTable)
{
    // The entries wrap at 256, so 100 gives 703 - 512 = 191. As 7 is odd, no two colours share an
    // entry, and none maps to itself, so an untinted pixel cannot pass.
    REMAP_TABLE tint(int16_t(256));
    for (int i = 0; i < 256; ++i)
        tint.Entries()[i] = static_cast<uint8_t>(i * 7 + 3);
    // The two windows differ only in their table and never join the desktop, so the test deletes
    // them itself, while tint still exists.
    DIALOG_WINDOW* plain = new DIALOG_WINDOW(Rect(0, 0, 200, 120), 7, 0xFF, nullptr);
    DIALOG_WINDOW* tinted = new DIALOG_WINDOW(Rect(0, 0, 200, 120), 7, 0xFF, &tint);
    CLIP plain_surface(200, 120);
    CLIP tinted_surface(200, 120);
    plain_surface.Clear(0);
    tinted_surface.Clear(0);
    plain->Draw(plain_surface, Rect(0, 0, 200, 120));
    tinted->Draw(tinted_surface, Rect(0, 0, 200, 120));
    int colours_seen = 0;
    bool seen[256] = {};
    for (int y = 0; y < 120; ++y) {
        for (int x = 0; x < 200; ++x) {
            // Rows are stepped by Pitch, which need not equal the width.
            const uint8_t colour = plain_surface.Pixels()[y * plain_surface.Pitch() + x];
            colours_seen += seen[colour] ? 0 : 1;
            seen[colour] = true;
            ASSERT_EQ(tinted_surface.Pixels()[y * tinted_surface.Pitch() + x], tint.Entries()[colour]) << x << ", " << y;
        }
    }
    // Without this an empty frame would pass: both surfaces would hold one colour and its table
    // entry.
    EXPECT_GT(colours_seen, 2) << "a frame was drawn";
    plain->Delete();
    tinted->Delete();
}

TEST_F(FramedWindowTest, AFrameIconFiresOnceOnlyWhenReleasedInside)
{
    struct CASE {
        bool come_back;
        uint16_t state_after;
        size_t closed;
    };
    // The case that closes the dialog comes last because the first one needs it open. Its
    // state_after is not checked, as the icon has gone with its window.
    const CASE cases[] = {{false, gui_state_passive, 0}, {true, gui_state_active, 1}};
    for (const CASE& c : cases) {
        FRAME_ICON* close = IconAt(103, 53);
        ASSERT_NE(close, nullptr);
        Mouse(event_pointer_moved, 103, 53, false);
        EXPECT_EQ(close->GetState(), gui_state_active);
        Mouse(event_left_pressed, 103, 53, true);
        EXPECT_EQ(close->GetState(), gui_state_pressed);
        // Leaving with the button held takes the icon out of the pressed state but does not end
        // the press: coming back presses it again.
        Mouse(event_pointer_moved, 200, 200, true);
        EXPECT_EQ(close->GetState(), gui_state_active);
        if (c.come_back) {
            Mouse(event_pointer_moved, 103, 53, true);
            EXPECT_EQ(close->GetState(), gui_state_pressed);
        }
        const uint32_t before = desktop->Windows().Count();
        Mouse(event_left_released, c.come_back ? 103 : 200, c.come_back ? 53 : 200, false);
        // One window is open before the release, so the difference is 0 when it stays and 1 when
        // it closes.
        EXPECT_EQ(before - desktop->Windows().Count(), c.closed);
        if (c.closed == 0) {
            EXPECT_EQ(close->GetState(), c.state_after);
        }
    }
}

TEST_F(FramedWindowTest, EnteringAnIconWithTheButtonHeldDoesNotHighlightIt)
{
    FRAME_ICON* close = IconAt(103, 53);
    Mouse(event_pointer_moved, 103, 53, true);
    EXPECT_EQ(close->GetState(), gui_state_passive);
}

TEST_F(FramedWindowTest, EscPressedClosesTheDialogButItsReleaseDoesNot)
{
    struct CASE {
        uint16_t type;
        uint8_t scan;
        int16_t shift;
        uint32_t open_after;
    };
    // In order: the release of Esc, W alone, and W with an Alt bit set. The first two must leave
    // the dialog open for the third to close.
    const CASE cases[] = {
        {event_key_released, 0x81, 0, 1},
        {event_key_pressed, 17, 0, 1},
        {event_key_pressed, 17, 0x10, 0},
    };
    for (const CASE& c : cases) {
        KEY_EVENT key(c.type, c.scan, c.shift);
        desktop->Dispatch(&key);
        EXPECT_EQ(desktop->Windows().Count(), c.open_after);
    }
    DIALOG_WINDOW* second = new DIALOG_WINDOW(Rect(10, 10, 200, 100), 8, 0, nullptr);
    desktop->AddWindow(second);
    KEY_EVENT esc(event_key_pressed, 1, 0);
    desktop->Dispatch(&esc);
    EXPECT_EQ(desktop->Windows().Count(), 0u);
}

TEST_F(FramedWindowTest, InALookWithoutAltWOnlyEscClosesTheDialog)
{
    // The dialog already exists, but it looks at the look in use on each key press, so the change
    // still reaches it.
    const GUI_LOOK_SCOPE look(GUI_LOOK{false, false, 4, 4});
    KEY_EVENT alt_w(event_key_pressed, 17, 0x10);
    desktop->Dispatch(&alt_w);
    EXPECT_EQ(desktop->Windows().Count(), 1u);
    KEY_EVENT esc(event_key_pressed, 1, 0);
    desktop->Dispatch(&esc);
    EXPECT_EQ(desktop->Windows().Count(), 0u);
}

TEST_F(FramedWindowTest, ARightClickOnTheBareBackgroundOrOnAControlThatIgnoresItClosesTheDialog)
{
    // This is window point (150, 150). The background there is itself a child, so the dialog
    // closes because that child answers 0, not because none was found.
    Mouse(event_right_pressed, 250, 200, false);
    EXPECT_EQ(desktop->Windows().Count(), 0u);
    DIALOG_WINDOW* second = new DIALOG_WINDOW(Rect(100, 50, 300, 300), 7, 0, nullptr);
    desktop->AddWindow(second);
    // The close icon at the top left returns 0 for a right press.
    Mouse(event_right_pressed, 103, 53, false);
    EXPECT_EQ(desktop->Windows().Count(), 0u);
}

TEST_F(FramedWindowTest, TitlesLongerThan39CharactersAreCut)
{
    // The text has 43 characters; the 40-byte buffer holds 39 and the terminator, so the last one
    // kept is the 8 of the fourth run.
    TITLE_BAR bar(Rect(0, 0, 100, 20), "0123456789012345678901234567890123456789ABC");
    EXPECT_EQ(std::string(bar.Title()), "012345678901234567890123456789012345678");
}

TEST_F(FramedWindowTest, DraggingTheTitleBarMovesTheWindowAndLeavesTheBackgroundBehind)
{
    std::vector<std::string> log;
    // An element that paints colour 77 over the whole desktop, so a pixel of 77 means that no
    // window covers it.
    desktop->AddChild(new LOGGING_ELEMENT(Rect(0, 0, 640, 480), "back", &log, 77));
    desktop->Update();
    Mouse(event_pointer_moved, 200, 55, false);
    Mouse(event_left_pressed, 200, 55, true);
    EXPECT_EQ(dialog->GetState(), gui_state_dragged);
    Mouse(event_pointer_moved, 400, 155, true);
    Mouse(event_left_released, 400, 155, false);
    // The drag goes from (200, 55) to (400, 155), so the origin moves by the same 200 and 100 and
    // the size stays.
    EXPECT_TRUE(dialog->Rect().Equals(Rect(300, 150, 300, 300)));
    EXPECT_EQ(dialog->GetState(), gui_state_active);
    desktop->Update();
    // This point was inside the old window and must show the desktop again. The next two lie on
    // either side of the new top-left corner: (299, 149) is just outside, and (300, 150) is the
    // outline, drawn in colour 0.
    EXPECT_EQ(screen.Pixel(150, 100), 77);
    EXPECT_EQ(screen.Pixel(299, 149), 77);
    EXPECT_EQ(screen.Pixel(300, 150), 0);
    EXPECT_NE(screen.Pixel(450, 300), 77);
}

}  // namespace
