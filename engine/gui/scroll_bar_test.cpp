// The thumb follows the linked value and the value the thumb; short bars
// and empty ranges never divide by zero; arrows step on release.
#include "engine/gui/scroll_bar.h"

#include <gtest/gtest.h>

#include "engine/gui/gui_test_support.h"

namespace {

class ScrollBarTest : public GUI_TEST {
protected:
    void Press(SCROLL_BAR& bar, uint16_t type, int y)
    {
        POINTER_EVENT event = PointerAt(0, 5, y);
        bar.HandleEvent(nullptr, type, &event, 0);
    }
};

TEST_F(ScrollBarTest, TheThumbMapsTheValueOverTheTrack)
{
    int32_t value = 7;
    // 20 wide, 200 high: squares of 20, thumb 10, track 200 - 40 - 10 = 150.
    SCROLL_BAR bar(Rect(0, 0, 20, 200), 0, 20, 5, &value);
    EXPECT_EQ(value, 0);
    EXPECT_EQ(bar.TrackLength(), 150);
    EXPECT_EQ(bar.ThumbOffset(), 0);
    bar.SetPosition(75);
    EXPECT_EQ(value, 7);
    bar.SetPosition(150);
    EXPECT_EQ(value, 15);
    bar.SetPosition(400);
    EXPECT_EQ(value, 15);
    EXPECT_EQ(bar.ThumbOffset(), 150);
    bar.SetRange(0, 40, 10);
    EXPECT_EQ(value, 0);
    EXPECT_EQ(bar.ThumbOffset(), 0);
}

TEST_F(ScrollBarTest, AShortBarAndAnEmptyRangeNeverDivideByZero)
{
    int32_t value = 0;
    // A track of 2 pixels over a range of 4990: the fixed-point factor
    // 2 x 1000 / 4990 is 0.
    SCROLL_BAR bar(Rect(0, 0, 20, 52), 0, 5000, 10, &value);
    EXPECT_EQ(bar.TrackLength(), 2);
    bar.SetPosition(2);
    EXPECT_EQ(value, 4990);
    bar.SetPosition(1);
    EXPECT_EQ(value, 2495);
    SCROLL_BAR empty(Rect(0, 0, 20, 200), 0, 5, 10, &value);
    empty.SetPosition(100);
    EXPECT_EQ(value, 0);
    EXPECT_EQ(empty.ThumbOffset(), 0);
}

TEST_F(ScrollBarTest, TheUpArrowStepsOnItsReleaseEvenOutsideTheBar)
{
    int32_t value = 0;
    SCROLL_BAR bar(Rect(0, 0, 20, 200), 0, 20, 5, &value);
    Press(bar, gui_event_left_pressed, 195);
    EXPECT_EQ(value, 0);
    Press(bar, gui_event_left_released, 400);
    EXPECT_EQ(value, 1);
    Press(bar, gui_event_left_pressed, 5);
    Press(bar, gui_event_left_released, -50);
    Press(bar, gui_event_left_pressed, 5);
    Press(bar, gui_event_left_released, 5);
    EXPECT_EQ(value, 0);
}

TEST_F(ScrollBarTest, ADragThatLeavesTheBarShowsTheThumbWhereTheDragBegan)
{
    int32_t value = 0;
    SCROLL_BAR bar(Rect(0, 0, 20, 200), 0, 20, 5, &value);
    // The pointer at y = 20 + 5 + m centres the thumb at offset m.
    Press(bar, gui_event_left_pressed, 25 + 30);
    EXPECT_EQ(bar.ThumbOffset(), 30);
    Press(bar, gui_event_moved, 25 + 120);
    EXPECT_EQ(bar.ThumbOffset(), 120);
    EXPECT_EQ(value, 12);
    Press(bar, gui_event_left_element, 25 + 120);
    EXPECT_EQ(bar.ThumbOffset(), 30);
    Press(bar, gui_event_entered, 25 + 60);
    EXPECT_EQ(bar.ThumbOffset(), 60);
    EXPECT_EQ(value, 6);
}

}  // namespace
