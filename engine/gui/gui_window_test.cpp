// Routing of a window's events to its children, focus, invalidation
// through the parent chain, drawing, and walks that survive handlers which
// delete or add children.
#include "engine/gui/gui_window.h"

#include <gtest/gtest.h>

#include "engine/gui/gui_test_support.h"

namespace {

// Each test gets a window at (100, 50) with two logging children and compares the shared log of
// "name:type" entries with the expected order. Positions are given in the parent's coordinates:
// child a covers x 110 to 149 and b x 160 to 199, both y 60 to 79, so (115, 65) hits a, (165, 65)
// hits b and (290, 140) neither. Deleting the window in TearDown deletes its remaining children
// too.
class GuiWindowTest : public GUI_TEST {
protected:
    void SetUp() override
    {
        GUI_TEST::SetUp();
        window = new GUI_WINDOW(Rect(100, 50, 200, 100), "w");
        a = new LOGGING_ELEMENT(Rect(10, 10, 40, 20), "a", &log);
        b = new LOGGING_ELEMENT(Rect(60, 10, 40, 20), "b", &log);
        window->AddChild(a);
        window->AddChild(b);
    }
    void TearDown() override
    {
        window->Delete();
        GUI_TEST::TearDown();
    }
    void Send(uint16_t type, int x, int y)
    {
        // The event bits can stay 0 because the window goes by the `type` argument and reads only
        // the position.
        POINTER_EVENT event = PointerAt(0, x, y);
        window->HandleEvent(nullptr, type, &event, 0);
    }

    std::vector<std::string> log;
    GUI_WINDOW* window = nullptr;
    LOGGING_ELEMENT* a = nullptr;
    LOGGING_ELEMENT* b = nullptr;
};

TEST_F(GuiWindowTest, MovingFromOneChildToAnotherEntersTheNewBeforeLeavingTheOld)
{
    Send(gui_event_moved, 115, 65);
    Send(gui_event_moved, 165, 65);
    Send(gui_event_moved, 166, 66);
    Send(gui_event_moved, 290, 140);
    // The first move enters a. The second enters b, then leaves a; the third stays within b, and
    // the last hits no child, so b is left.
    EXPECT_EQ(log, (std::vector<std::string>{"a:6", "b:6", "a:7", "b:1", "b:7"}));
    EXPECT_EQ(window->Hover(), nullptr);
}

TEST_F(GuiWindowTest, APressOutsideEveryChildSendsTheReleaseOnlyToTheHoverChild)
{
    Send(gui_event_moved, 115, 65);
    Send(gui_event_left_pressed, 290, 140);
    EXPECT_EQ(window->Captured(), nullptr);
    Send(gui_event_left_released, 290, 140);
    // No move followed the press, so a is still the hover child and gets the release although the
    // pointer is elsewhere.
    EXPECT_EQ(log, (std::vector<std::string>{"a:6", "a:3"}));
}

TEST_F(GuiWindowTest, TheCapturedChildThatIsAlsoHoveredGetsEveryMoveTwice)
{
    Send(gui_event_moved, 115, 65);
    Send(gui_event_left_pressed, 115, 65);
    Send(gui_event_moved, 116, 65);
    Send(gui_event_moved, 165, 65);
    Send(gui_event_left_released, 165, 65);
    // The move to 116 reaches a as captured and again as hover child. At 165 a gets it once as
    // captured, then b is entered and a left; the release goes to a, then to b.
    EXPECT_EQ(log, (std::vector<std::string>{"a:6", "a:2", "a:1", "a:1", "a:1", "b:6", "a:7", "a:3", "b:3"}));
    EXPECT_EQ(window->Captured(), nullptr);
}

TEST_F(GuiWindowTest, DeletingTheFocusChildLeavesNoFocusAndKeysAreIgnored)
{
    a->SetFocus(a);
    EXPECT_EQ(a->GetState(), gui_state_focused);
    EXPECT_EQ(window->Focus(), a);
    b->SetFocus(b);
    EXPECT_EQ(log, (std::vector<std::string>{"a:12"}));
    a->SetFocus(a);
    // Repeating the focus child must add no further log entry.
    a->SetFocus(a);
    EXPECT_EQ(log, (std::vector<std::string>{"a:12", "b:12"}));
    window->DeleteChild(a);
    EXPECT_EQ(window->Focus(), nullptr);
    KEY_EVENT key(event_key_pressed, 30, 0);
    window->HandleEvent(nullptr, gui_event_key, &key, 0);
    EXPECT_EQ(log.size(), 2u);
}

TEST_F(GuiWindowTest, AKeyCountsAsTakenExactlyWhenTheFocusChildTakesIt)
{
    KEY_EVENT key(event_key_pressed, 30, 0);
    EXPECT_EQ(window->HandleEvent(nullptr, gui_event_key, &key, 0), 0) << "no focus child";
    a->SetFocus(a);
    a->on_event = [](LOGGING_ELEMENT*, uint16_t type) { return type == gui_event_key ? 1 : 0; };
    EXPECT_EQ(window->HandleEvent(nullptr, gui_event_key, &key, 0), 1);
    a->on_event = [](LOGGING_ELEMENT*, uint16_t) { return 0; };
    EXPECT_EQ(window->HandleEvent(nullptr, gui_event_key, &key, 0), 0);
    // Only two keys are logged, since the first found no focus child.
    EXPECT_EQ(log, (std::vector<std::string>{"a:11", "a:11"}));
}

TEST_F(GuiWindowTest, AChildThatDeletesItselfOnReleaseLeavesNoLinkBehind)
{
    a->on_event = [&](LOGGING_ELEMENT* self, uint16_t type) {
        if (type == gui_event_left_released) window->DeleteChild(self);
        return 0;
    };
    Send(gui_event_moved, 115, 65);
    Send(gui_event_left_pressed, 115, 65);
    Send(gui_event_left_released, 115, 65);
    EXPECT_EQ(window->Captured(), nullptr);
    EXPECT_EQ(window->Hover(), nullptr);
    EXPECT_EQ(window->ChildCount(), 1u);
    Send(gui_event_moved, 116, 66);
    // One release only: deleting a cleared the hover link as well, so the second delivery is
    // skipped, and the later move finds no child there.
    EXPECT_EQ(log, (std::vector<std::string>{"a:6", "a:2", "a:3"}));
}

TEST_F(GuiWindowTest, ABroadcastSkipsAChildDeletedOnTheWayAndNotAChildAdded)
{
    LOGGING_ELEMENT* c = new LOGGING_ELEMENT(Rect(0, 0, 1, 1), "c", &log);
    window->AddChild(c);
    a->on_event = [&](LOGGING_ELEMENT*, uint16_t) {
        window->DeleteChild(b);
        window->AddChild(new LOGGING_ELEMENT(Rect(0, 0, 1, 1), "d", &log));
        return 0;
    };
    window->HandleEvent(nullptr, gui_event_broadcast, nullptr, 42);
    // The walk began with a, b and c. While a is visited, b is blanked and d is added to the list
    // but not to the snapshot; a, c and d remain.
    EXPECT_EQ(log, (std::vector<std::string>{"a:42", "c:42"}));
    EXPECT_EQ(window->ChildCount(), 3u);
}

TEST_F(GuiWindowTest, ChildAtTakesThePointOnTheRightEdgeAndTheLastAddedChildFirst)
{
    LOGGING_ELEMENT* over = new LOGGING_ELEMENT(Rect(20, 0, 200, 40), "over", &log);
    window->AddChild(over);
    EXPECT_EQ(window->ChildAt(Rect(30, 15, 1, 1)), over);
    EXPECT_EQ(window->ChildAt(Rect(200, 15, 1, 1)), over);
    // The child reaches to x = 219, but the window's own width check refuses 201 first.
    EXPECT_EQ(window->ChildAt(Rect(201, 15, 1, 1)), nullptr);
    EXPECT_EQ(window->ChildAt(Rect(12, 15, 1, 1)), a);
}

// A parent that records what reaches it.
class RECORDING_PARENT : public GUI_WINDOW {
public:
    explicit RECORDING_PARENT(const RECT& rect) : GUI_WINDOW(rect, nullptr) {}
    // Stores the rectangle instead of passing it on, so the climb ends here.
    void Invalidate(const RECT& rect) override { rects.push_back(rect); }
    std::vector<RECT> rects;
};

TEST_F(GuiWindowTest, InvalidationClimbsIntoTheDesktopsCoordinatesCutToTheWindow)
{
    RECORDING_PARENT desktop(Rect(0, 0, 640, 480));
    GUI_WINDOW* inner = new GUI_WINDOW(Rect(100, 50, 200, 100), "inner");
    LOGGING_ELEMENT* c = new LOGGING_ELEMENT(Rect(180, 90, 40, 20), "c", &log);
    inner->AddChild(c);
    desktop.AddChild(inner);
    c->InvalidateAll();
    ASSERT_EQ(desktop.rects.size(), 1u);
    // The child lies at (280, 140, 40, 20) in the desktop; the window ends at x 300 and y 150,
    // which leaves 20 by 10.
    EXPECT_TRUE(desktop.rects[0].Equals(Rect(280, 140, 20, 10)));
    inner->MoveTo(600, 450);
    ASSERT_EQ(desktop.rects.size(), 2u);
    // The limits are 640 - 200 = 440 and 480 - 100 = 380. The repaint then spans the old corner
    // (100, 50) to (640, 480), that is 540 by 430.
    EXPECT_TRUE(inner->Rect().Equals(Rect(440, 380, 200, 100)));
    EXPECT_TRUE(desktop.rects[1].Equals(Rect(100, 50, 540, 430)));
    inner->Resize(1000, 20);
    // The width is cut to the parent's 640, which forces x to 0; y = 380 already fits.
    EXPECT_TRUE(inner->Rect().Equals(Rect(0, 380, 640, 20)));
    EXPECT_EQ(log, (std::vector<std::string>{"c:9"}));
}

TEST_F(GuiWindowTest, AWindowPartlyOffTheSurfaceDrawsItsChildrenWhereTheyBelong)
{
    CLIP surface(100, 60);
    surface.Clear(0);
    GUI_WINDOW* off = new GUI_WINDOW(Rect(-30, -10, 80, 50), "off");
    off->AddChild(new LOGGING_ELEMENT(Rect(20, 5, 20, 10), "left", &log, 7));
    off->AddChild(new LOGGING_ELEMENT(Rect(40, 20, 10, 10), "right", &log, 9));
    off->Draw(surface, Rect(0, 0, 100, 60));
    // The first child spans x -10..9 and y -5..4 of the surface, the second
    // x 10..19 and y 10..19.
    const uint8_t* p = surface.Pixels();
    EXPECT_EQ(p[0 * 100 + 0], 7);
    EXPECT_EQ(p[4 * 100 + 9], 7);
    // The pixels just below and just right of the first child must stay untouched.
    EXPECT_EQ(p[5 * 100 + 9], 0);
    EXPECT_EQ(p[4 * 100 + 10], 0);
    EXPECT_EQ(p[10 * 100 + 10], 9);
    EXPECT_EQ(p[19 * 100 + 19], 9);
    EXPECT_EQ(p[20 * 100 + 19], 0);
    EXPECT_EQ(p[9 * 100 + 10], 0);
    // This window has no parent to own it, so the test deletes it.
    off->Delete();
}

}  // namespace
