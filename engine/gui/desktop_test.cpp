// The desktop: routing of its mouse's events and of keys, the receiver
// masks, the invalidated list, closing windows, and frame updates that copy
// only the invalidated visible pixels to the screen, each once.
#include "engine/gui/desktop.h"

#include <gtest/gtest.h>

#include "engine/gfx/update_region_list.h"
#include "engine/gui/gui_test_support.h"

namespace {

// A window that logs what the desktop sends it and fills itself.
class LOGGING_WINDOW : public GUI_WINDOW {
public:
    // The face element covers the window from 0, 0, since a child's rectangle is relative to its
    // window. It logs under the window's name plus ".face", so the log shows how far an event
    // travelled.
    LOGGING_WINDOW(const RECT& rect, std::string name, std::vector<std::string>* log, uint8_t colour)
        : GUI_WINDOW(rect, nullptr), name_(std::move(name)), log_(log)
    {
        AddChild(new LOGGING_ELEMENT(::Rect(0, 0, rect.w, rect.h), name_ + ".face", log, colour));
    }
    int HandleEvent(GUI_ELEMENT* sender, uint16_t type, OBJECT* data, intptr_t arg) override
    {
        // Logging comes before the base class routes the event on, which puts "low:2" ahead of
        // "low.face:2" in the expected lists. Resize events are left out, so those lists need not
        // mention them.
        if (type != gui_event_resized) log_->push_back(name_ + ":" + std::to_string(type));
        return GUI_WINDOW::HandleEvent(sender, type, data, arg);
    }
private:
    std::string name_;
    std::vector<std::string>* log_;
};

class LOGGING_DESKTOP : public DESKTOP {
public:
    LOGGING_DESKTOP(const RECT& rect, uint8_t mouse, std::vector<std::string>* log)
        : DESKTOP(rect, "desk", nullptr, mouse), log_(log)
    {
    }
    // Overriding this overload hides the one taking an EVENT*, so the using-declaration below
    // brings it back into scope.
    int HandleEvent(GUI_ELEMENT* sender, uint16_t type, OBJECT* data, intptr_t arg) override
    {
        log_->push_back("desk:" + std::to_string(type));
        return DESKTOP::HandleEvent(sender, type, data, arg);
    }
    using DESKTOP::HandleEvent;

private:
    std::vector<std::string>* log_;
};

class DesktopTest : public GUI_TEST {
protected:
    // low covers x 20 to 119 and y 20 to 99, high x 80 to 179 and y 60 to 139, so they share x 80
    // to 119 and y 60 to 99. high is added last and lies on top. The log is emptied after the
    // first update, but the screen's write counts are kept for the test that checks them.
    void SetUp() override
    {
        GUI_TEST::SetUp();
        SetCurrentScreenTarget(&screen);
        desktop = new LOGGING_DESKTOP(Rect(0, 0, 320, 200), 0, &log);
        desktop->AddChild(new LOGGING_ELEMENT(Rect(0, 0, 320, 200), "back", &log, 1));
        low = new LOGGING_WINDOW(Rect(20, 20, 100, 80), "low", &log, 2);
        high = new LOGGING_WINDOW(Rect(80, 60, 100, 80), "high", &log, 3);
        desktop->AddWindow(low);
        desktop->AddWindow(high);
        desktop->Update();
        log.clear();
    }
    // The desktop deletes the windows still in it, so low and high are not deleted here. It must
    // go while the screen and the log, both members of the fixture, still exist.
    void TearDown() override
    {
        desktop->Delete();
        GUI_TEST::TearDown();
    }
    void Mouse(uint16_t bits, int x, int y)
    {
        POINTER_EVENT* event = new POINTER_EVENT(PointerAt(bits, x, y));
        EventManager()->Broadcast(event);
    }

    RECORDING_SCREEN screen{320, 200};
    std::vector<std::string> log;
    LOGGING_DESKTOP* desktop = nullptr;
    LOGGING_WINDOW* low = nullptr;
    LOGGING_WINDOW* high = nullptr;
};

TEST_F(DesktopTest, TheFirstUpdateShowsEveryWindowOverTheBackground)
{
    EXPECT_EQ(screen.Pixel(0, 0), 1);
    EXPECT_EQ(screen.Pixel(30, 30), 2);
    EXPECT_EQ(screen.Pixel(90, 70), 3);
    EXPECT_EQ(screen.Pixel(119, 99), 3);
    EXPECT_EQ(screen.Pixel(300, 190), 1);
    // Both windows cover this pixel, yet it reaches the screen once: hidden parts are not copied.
    EXPECT_EQ(screen.Writes(90, 70), 1);
}

TEST_F(DesktopTest, APressActivatesTheTopmostWindowUnderThePointerAndRaisesIt)
{
    Mouse(event_left_pressed, 30, 30);
    EXPECT_EQ(desktop->FocusedWindow(), low);
    EXPECT_EQ(desktop->Windows().First(), low);
    EXPECT_EQ(high->GetState(), gui_state_passive);
    EXPECT_EQ(low->GetState(), gui_state_active);
    // The window losing the focus gets 16 and the one gaining it 15, both before the press itself
    // (2) is passed to the window and then to its face.
    EXPECT_EQ(log, (std::vector<std::string>{"high:16", "low:15", "low:2", "low.face:2"}));
    log.clear();
    // The point 200, 150 is outside both windows, but the events still go to low, which took the
    // press. One broadcast with two bits set arrives as two separate events, 1 and then 3.
    Mouse(event_left_released | event_pointer_moved, 200, 150);
    EXPECT_EQ(log, (std::vector<std::string>{"low:1", "low.face:1", "low:3", "low.face:3"}));
    desktop->Update();
    EXPECT_EQ(screen.Pixel(90, 70), 2);
}

TEST_F(DesktopTest, APressOnTheBareDesktopMakesItTheFocusedWindow)
{
    Mouse(event_right_pressed, 300, 10);
    // With no window under the pointer the desktop itself counts as the focused window, not null.
    // high turns passive here without being sent 16.
    EXPECT_EQ(desktop->FocusedWindow(), desktop);
    EXPECT_EQ(high->GetState(), gui_state_passive);
    EXPECT_EQ(desktop->GetState(), gui_state_active);
    EXPECT_EQ(log, (std::vector<std::string>{"desk:4", "back:4"}));
}

TEST_F(DesktopTest, EachDesktopSeesEveryKeyButOnlyTheEventsOfItsOwnMouse)
{
    std::vector<std::string> second_log;
    LOGGING_DESKTOP* second = new LOGGING_DESKTOP(Rect(0, 0, 320, 200), 1, &second_log);
    // Both masks contain 0xFF and differ in one bit, 0x100 for mouse 0 and 0x200 for mouse 1,
    // which keeps the two mice apart.
    EXPECT_EQ(desktop->Mask(), 0x1FF);
    EXPECT_EQ(second->Mask(), 0x2FF);
    EventManager()->Broadcast(new KEY_EVENT(event_key_pressed, 30, 0));
    Mouse(event_left_pressed, 300, 10);
    EventManager()->Broadcast(new POINTER_EVENT(event_left_pressed | event_from_mouse_2, 5, 5, true, false));
    // The key goes to the focused window, high, on the first desktop. The second has no windows
    // and so receives it itself.
    EXPECT_EQ(log, (std::vector<std::string>{"high:11", "desk:2", "back:2"}));
    EXPECT_EQ(second_log, (std::vector<std::string>{"desk:11", "desk:2"}));
    // It logs into a local list, so it has to go before the test returns.
    second->Delete();
}

TEST_F(DesktopTest, InvalidatingMergesRectanglesInsideOrAroundOnesRecorded)
{
    struct CASE {
        RECT add;
        size_t count;
    };
    desktop->Invalidate(Rect(0, 0, 10, 10));
    desktop->Invalidate(Rect(50, 50, 10, 10));
    const CASE cases[] = {
        {Rect(2, 2, 5, 5), 2},        // inside the first: nothing added
        {Rect(0, 0, 100, 100), 2},    // around both: only the newest replaced
        {Rect(200, 0, 10, 10), 3},
    };
    for (const CASE& c : cases) {
        desktop->Invalidate(c.add);
        EXPECT_EQ(desktop->InvalidatedRects().Count(), c.count);
    }
    // First and Next share one position kept in the list, so these calls only work in this order.
    // The 10 x 10 rectangle is still recorded last although the 100 x 100 one covers it, because
    // only one entry was replaced.
    const RECT* head = static_cast<RECT*>(desktop->InvalidatedRects().First());
    EXPECT_TRUE(head->Equals(Rect(200, 0, 10, 10)));
    const RECT* second = static_cast<RECT*>(desktop->InvalidatedRects().Next());
    EXPECT_TRUE(second->Equals(Rect(0, 0, 100, 100)));
    const RECT* third = static_cast<RECT*>(desktop->InvalidatedRects().Next());
    EXPECT_TRUE(third->Equals(Rect(0, 0, 10, 10)));
    while (desktop->InvalidatedRects().Next() != nullptr) {
    }
}

TEST_F(DesktopTest, AnUpdateCopiesOnlyTheInvalidatedVisiblePixelsEachOnce)
{
    screen.ForgetWrites();
    desktop->Invalidate(Rect(70, 50, 40, 40));
    desktop->Invalidate(Rect(100, 80, 40, 40));
    desktop->Update();
    // The union of the two rectangles: 40 x 40 twice less the 10 x 10 overlap.
    EXPECT_EQ(screen.TotalWrites(), 40 * 40 * 2 - 10 * 10);
    // The first point lies in the overlap, x 100 to 109 and y 80 to 89. The second is one column
    // left of the first rectangle.
    EXPECT_EQ(screen.Writes(105, 85), 1);
    EXPECT_EQ(screen.Writes(69, 50), 0);
    screen.ForgetWrites();
    // The first update used up the recorded rectangles, so a second one has nothing to copy.
    desktop->Update();
    EXPECT_EQ(screen.TotalWrites(), 0);
}

TEST_F(DesktopTest, ClosingTheFocusedWindowGivesTheFocusToTheNextWhichIsRedrawnWhole)
{
    // Closing takes the window out of the stack and moves the focus at once, but the window itself
    // waits in the closed list until the update below.
    high->Command(nullptr, gui_command_close, 0, 0);
    EXPECT_EQ(desktop->FocusedWindow(), low);
    EXPECT_EQ(low->GetState(), gui_state_active);
    EXPECT_EQ(low->Dirty(), 1);
    EXPECT_EQ(desktop->ClosedWindows().Count(), 1u);
    EXPECT_EQ(log, (std::vector<std::string>{"desk:14"}));
    // A second request while it waits for deletion queues nothing more.
    desktop->RemoveWindow(high);
    EXPECT_EQ(desktop->ClosedWindows().Count(), 1u);
    screen.ForgetWrites();
    desktop->Update();
    EXPECT_EQ(desktop->ClosedWindows().Count(), 0u);
    // The first point was covered by high alone and shows the background again. The second was in
    // the overlap and now shows low.
    EXPECT_EQ(screen.Pixel(150, 120), 1);
    EXPECT_EQ(screen.Pixel(90, 70), 2);
    EXPECT_EQ(screen.Writes(90, 70), 1);
    // The update has deleted the window, so the pointer must not be used again.
    high = nullptr;
}

TEST_F(DesktopTest, AWindowClosingItselfInsideItsOwnPressStaysValidUntilTheEventEnds)
{
    high->AddChild(new LOGGING_ELEMENT(Rect(0, 0, 10, 10), "closer", &log));
    // The handler touches the window after closing it, which works only because deletion is put
    // off until the event has been handled.
    static_cast<LOGGING_ELEMENT*>(high->ChildAt(Rect(1, 1, 1, 1)))->on_event = [&](LOGGING_ELEMENT*, uint16_t) {
        high->Command(nullptr, gui_command_close, 0, 0);
        high->SetState(gui_state_active);
        return 0;
    };
    // 81, 61 on the screen is 1, 1 inside high, within the new element. No update follows: the
    // closed list is already empty when the broadcast returns.
    Mouse(event_left_pressed, 81, 61);
    EXPECT_EQ(desktop->Windows().Count(), 1u);
    EXPECT_EQ(desktop->ClosedWindows().Count(), 0u);
}

TEST_F(DesktopTest, RemovingEveryWindowExceptOneNotInTheListRemovesAll)
{
    // This window is never added to the desktop, so no entry matches it and none is spared. The
    // focus then falls back to the desktop.
    LOGGING_WINDOW stranger(Rect(0, 0, 10, 10), "stranger", &log, 4);
    desktop->RemoveAllWindowsExcept(&stranger);
    EXPECT_EQ(desktop->Windows().Count(), 0u);
    EXPECT_EQ(desktop->FocusedWindow(), desktop);
}

}  // namespace
