// The pointer's shapes: buttons and notifications in, one of six shapes out.
#include "ui/desktop/mouse_pointer.h"

#include <gtest/gtest.h>

#include <vector>

#include "ui/desktop/desktop_test_support.h"

namespace {

// The tests call HandleEvent directly with a null sender instead of moving a real mouse, so a list
// of event types is all that drives the shape.
class MOUSE_POINTER_TEST : public DESKTOP_TEST {
protected:
    /// Feeds element events (with a pointer event at (50, 60) where one is
    /// needed) and returns the shape after each.
    std::vector<POINTER_SHAPE> Feed(MOUSE_POINTER& pointer, const std::vector<uint16_t>& events)
    {
        std::vector<POINTER_SHAPE> shapes;
        POINTER_EVENT at(event_pointer_moved | event_from_mouse_1, 50, 60, false, false);
        for (uint16_t type : events) {
            // The types up to gui_event_right_released carry the pointer event; the notifications
            // above them come with null data, so their handling cannot depend on it. The expected
            // 0 holds for every type, also when the event changes the shape.
            EXPECT_EQ(pointer.HandleEvent(nullptr, type, type <= gui_event_right_released ? &at : nullptr, 0), 0);
            shapes.push_back(pointer.CurrentShape());
        }
        return shapes;
    }
};

// Short names, so that a row of the case table reads as a sequence of user actions.
constexpr uint16_t kMove = gui_event_moved;
constexpr uint16_t kLeftDown = gui_event_left_pressed;
constexpr uint16_t kLeftUp = gui_event_left_released;
constexpr uint16_t kRightDown = gui_event_right_pressed;
constexpr uint16_t kRightUp = gui_event_right_released;
constexpr uint16_t kWaitOn = pointer_event::wait_on;
constexpr uint16_t kWaitOff = pointer_event::wait_off;
constexpr uint16_t kRoadOn = pointer_event::road_building_on;
constexpr uint16_t kRoadOff = pointer_event::road_building_off;

TEST_F(MOUSE_POINTER_TEST, ShapesFollowButtonsAndNotifications)
{
    MakeGame();
    struct CASE {
        const char* what;
        std::vector<uint16_t> events;
        std::vector<POINTER_SHAPE> shapes;
    };
    // In the wait row the right button goes down under the wait shape and shows after kWaitOff:
    // buttons have to be recorded even while their shape is hidden.
    const CASE cases[] = {
        {"left held and let go", {kLeftDown, kLeftUp}, {pointer_left_held, pointer_normal}},
        {"right held", {kRightDown, kRightUp}, {pointer_right_held, pointer_normal}},
        {"right pressed while left held adds nothing; left let go shows normal although right is down",
         {kLeftDown, kRightDown, kLeftUp, kRightUp},
         {pointer_left_held, pointer_left_held, pointer_normal, pointer_normal}},
        {"road building: left held shows the road shape with the button, right the right shape",
         {kRoadOn, kLeftDown, kLeftUp, kRightDown, kRightUp, kRoadOff},
         {pointer_road, pointer_road_left, pointer_road, pointer_right_held, pointer_road, pointer_normal}},
        {"wait wins over every button", {kWaitOn, kLeftDown, kLeftUp, kRightDown, kWaitOff, kRightUp},
         {pointer_wait, pointer_wait, pointer_wait, pointer_wait, pointer_right_held, pointer_normal}},
        {"moves change no shape", {kMove, kRoadOn, kMove}, {pointer_normal, pointer_road, pointer_road}},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh pointer per row, because a button, wait or road state left over from one row
        // would change the shapes of the next.
        MOUSE_POINTER pointer(0, false);
        EXPECT_EQ(Feed(pointer, c.events), c.shapes);
    }
}

TEST_F(MOUSE_POINTER_TEST, AFixedPointerKeepsTheNormalShapeButStillWaits)
{
    MakeGame();
    MOUSE_POINTER pointer(0, true);
    // Both buttons and road building are still on when kWaitOff arrives, yet the last shape is
    // normal: a fixed pointer ignores those three states but not the wait.
    EXPECT_EQ(Feed(pointer, {kLeftDown, kRightDown, kRoadOn, kWaitOn, kWaitOff}),
              (std::vector<POINTER_SHAPE>{pointer_normal, pointer_normal, pointer_normal, pointer_wait, pointer_normal}));
}

TEST_F(MOUSE_POINTER_TEST, ThePositionFollowsMovesExceptWhileTheRightButtonIsHeld)
{
    MakeGame();
    MOUSE_POINTER pointer(0, false);
    POINTER_EVENT first(event_pointer_moved | event_from_mouse_1, 40, 30, false, false);
    pointer.HandleEvent(nullptr, kMove, &first, 0);
    EXPECT_EQ(pointer.LastX(), 40);
    EXPECT_EQ(pointer.LastY(), 30);
    pointer.HandleEvent(nullptr, kRightDown, &first, 0);
    POINTER_EVENT dragged(event_pointer_moved | event_from_mouse_1, 90, 80, false, true);
    pointer.HandleEvent(nullptr, kMove, &dragged, 0);
    EXPECT_EQ(pointer.LastX(), 40) << "the map scrolls; the pointer stays";
    pointer.HandleEvent(nullptr, kRightUp, &dragged, 0);
    // The same place is sent again after the release; with the right button up, the move that was
    // ignored before now counts.
    pointer.HandleEvent(nullptr, kMove, &dragged, 0);
    EXPECT_EQ(pointer.LastX(), 90);
    EXPECT_EQ(pointer.LastY(), 80);
}

TEST_F(MOUSE_POINTER_TEST, TheCentredShapesHaveTheirHotSpotInTheMiddle)
{
    MakeGame();
    MOUSE_POINTER pointer(0, false);
    for (POINTER_SHAPE shape : {pointer_right_held, pointer_wait, pointer_road, pointer_road_left}) {
        const BOB* bob = pointer.Shape(shape);
        // The division drops the remainder, so a shape 33 pixels wide has its hot spot at 16.
        EXPECT_EQ(bob->HotX(), bob->Width() / 2);
        EXPECT_EQ(bob->HotY(), bob->Height() / 2);
    }
}

TEST_F(MOUSE_POINTER_TEST, TheRangeKeepsTheWholeShapeInsideTheRectangle)
{
    MakeGame();
    MOUSE_POINTER pointer(0, false);
    const BOB* shape = pointer.Shape(pointer_wait);
    pointer.SetRange(RECT{100, 50, 200, 150}, shape);
    // The range is read from the system mouse, because SetRange limits where the hot spot may go.
    // With a shape 32 wide and its hot spot at 16, x runs from 116 to 300 - 16 = 284, and at 284
    // the shape covers the pixels 268 to 299.
    const RECT range = SystemMouse(0)->Range();
    EXPECT_EQ(range.x, 100 + shape->HotX());
    EXPECT_EQ(range.y, 50 + shape->HotY());
    // The last place of the hot spot leaves the shape's far edge on the
    // rectangle's last pixel.
    EXPECT_EQ(range.x + range.w - 1, 100 + 200 - (shape->Width() - shape->HotX()));
    EXPECT_EQ(range.y + range.h - 1, 50 + 150 - (shape->Height() - shape->HotY()));
}

}  // namespace
