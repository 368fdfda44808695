// The button's press-and-release machine, firing, tooltips through the
// hooks, a button deleted by the command it fires, and picture names.
#include "engine/gui/button.h"

#include <gtest/gtest.h>

#include "engine/gui/gui_test_support.h"

namespace {

// Drives two buttons in a window with made-up pointer events and compares the states, the commands
// received and the tooltip calls. The fixture replaces the tooltip hooks with lambdas that write
// into a log. Those lambdas capture nothing, so they reach the log of the running test through
// this pointer, which SetUp must set before any event is sent.
std::vector<std::string>* tooltip_log = nullptr;

// A window that records the commands it gets and may delete their sender.
class COMMAND_WINDOW : public GUI_WINDOW {
public:
    COMMAND_WINDOW() : GUI_WINDOW(::Rect(0, 0, 300, 200), nullptr) {}
    intptr_t Command(GUI_ELEMENT* sender, uint16_t command, intptr_t, intptr_t) override
    {
        commands.push_back(command);
        // Deletes the button while its own HandleEvent is still on the call stack, the hardest
        // case for the firing code.
        if (delete_sender) DeleteChild(sender);
        return 0;
    }
    std::vector<uint16_t> commands;
    bool delete_sender = false;
};

// The buttons cover x 10 to 59 and 100 to 149, so in the tests x 20 hits the first, 120 the second
// and 200 neither.
class ButtonTest : public GUI_TEST {
protected:
    void SetUp() override
    {
        GUI_TEST::SetUp();
        tooltip_log = &tooltips;
        GUI_UI.tooltips_on = [] { return uint16_t(1); };
        GUI_UI.show_tooltip = [](DESKTOP*, int32_t id, uint16_t key) {
            tooltip_log->push_back("show " + std::to_string(id) + " " + std::to_string(key));
        };
        GUI_UI.hide_tooltip_of = [](DESKTOP*, uint16_t key) { tooltip_log->push_back("hide " + std::to_string(key)); };
        GUI_UI.clear_tooltip = [](DESKTOP*) { tooltip_log->push_back("clear"); };
        // Made with new because the window deletes its children. The text id -1 keeps texts out of
        // the tests; 77 and 900 are the command and tooltip to look for in the logs.
        button = new TEXT_BUTTON(Rect(10, 10, 50, 20), -1, 0, 77, 900);
        other = new TEXT_BUTTON(Rect(100, 10, 50, 20), -1, 0, 78, 901);
        window.AddChild(button);
        window.AddChild(other);
    }
    void Pointer(uint16_t type, int x, int y, bool left)
    {
        POINTER_EVENT event = PointerAt(0, x, y, left);
        // Goes straight to the window, so no desktop has to route the event or move its position.
        window.HandleEvent(nullptr, type, &event, 0);
    }

    std::vector<std::string> tooltips;
    COMMAND_WINDOW window;
    TEXT_BUTTON* button = nullptr;
    TEXT_BUTTON* other = nullptr;
};

TEST_F(ButtonTest, StatesFollowThePointerAndOnlyAReleaseInsideFires)
{
    struct STEP {
        uint16_t type;
        int x;
        bool left;
        uint16_t state;
        uint8_t press_state;
    };
    // Two rounds: the first drags out and back in and fires on release, the second lets go
    // outside. Press state 1 is held inside, 2 held outside, 0 not pressed.
    const STEP steps[] = {
        {gui_event_moved, 20, false, gui_state_active, 0},
        {gui_event_left_pressed, 20, true, gui_state_pressed, 1},
        {gui_event_moved, 200, true, gui_state_active, 2},
        {gui_event_moved, 20, true, gui_state_pressed, 1},
        {gui_event_left_released, 20, false, gui_state_passive, 0},
        {gui_event_left_pressed, 20, true, gui_state_pressed, 1},
        {gui_event_moved, 200, true, gui_state_active, 2},
        {gui_event_left_released, 200, false, gui_state_passive, 0},
    };
    for (const STEP& step : steps) {
        Pointer(step.type, step.x, 15, step.left);
        EXPECT_EQ(button->GetState(), step.state) << step.type;
        EXPECT_EQ(button->PressState(), step.press_state) << step.type;
    }
    EXPECT_EQ(window.commands, (std::vector<uint16_t>{77}));
    // The second press follows without a move, so no second entry is reported and no "show" comes
    // between "clear" and the last "hide".
    EXPECT_EQ(tooltips, (std::vector<std::string>{"show 900 77", "hide 77", "show 900 77", "clear", "hide 77"}));
}

TEST_F(ButtonTest, ADisabledButtonNeverFiresButItsTooltipIsCleared)
{
    button->SetDisabled(true, false);
    Pointer(gui_event_left_pressed, 20, 15, true);
    Pointer(gui_event_left_released, 20, 15, false);
    EXPECT_TRUE(window.commands.empty());
    // No move comes before the press, so the tooltip was not shown; the completed click clears it
    // all the same.
    EXPECT_EQ(tooltips, (std::vector<std::string>{"clear"}));
}

TEST_F(ButtonTest, RightClicksDoNothingAndADragOntoAnotherButtonFiresNeither)
{
    Pointer(gui_event_right_pressed, 20, 15, false);
    Pointer(gui_event_right_released, 20, 15, false);
    EXPECT_EQ(button->GetState(), gui_state_passive);
    Pointer(gui_event_moved, 20, 15, false);
    Pointer(gui_event_left_pressed, 20, 15, true);
    Pointer(gui_event_moved, 120, 15, true);
    // While the press is held, the first button keeps the pointer and the second does not light
    // up. Only the release hands the hover on, as the last check shows.
    EXPECT_EQ(other->GetState(), gui_state_passive);
    Pointer(gui_event_left_released, 120, 15, false);
    EXPECT_TRUE(window.commands.empty());
    EXPECT_EQ(button->GetState(), gui_state_passive);
    EXPECT_EQ(other->GetState(), gui_state_active);
}

TEST_F(ButtonTest, AButtonDeletedByTheCommandItFiresIsNotTouchedAgain)
{
    window.delete_sender = true;
    Pointer(gui_event_moved, 20, 15, false);
    Pointer(gui_event_left_pressed, 20, 15, true);
    Pointer(gui_event_left_released, 20, 15, false);
    EXPECT_EQ(window.commands, (std::vector<uint16_t>{77}));
    EXPECT_EQ(window.ChildCount(), 1u);
    // The window must forget the deleted button as its hover element, or the next move would send
    // a leave event to freed memory. The missing "hide" in the log confirms that none was sent.
    EXPECT_EQ(window.Hover(), nullptr);
    Pointer(gui_event_moved, 21, 15, false);
    EXPECT_EQ(tooltips, (std::vector<std::string>{"show 900 77", "clear"}));
}

TEST_F(ButtonTest, PictureNamesKeepTheirFirst15Characters)
{
    // The name has 18 characters; the last three are cut to leave room for the end mark.
    PICTURE_BUTTON picture(Rect(0, 0, 10, 10), "io0571234567890123", 7, 1, -1);
    EXPECT_STREQ(picture.Picture(), "io0571234567890");
    const BUTTON_RECORD records[] = {
        {0, 0, 30, 30, -1, "io015", 7, 30001, -1},
        {0, 40, 30, 30, -1, "io016", 7, 30003, -1},
    };
    AddPictureButtons(&window, 2, records);
    // Two buttons from SetUp and two from the records. The point (5, 45) lies below the first
    // record, which ends at y 29, and inside the second, which starts at 40.
    EXPECT_EQ(window.ChildCount(), 4u);
    auto* second = dynamic_cast<PICTURE_BUTTON*>(window.ChildAt(Rect(5, 45, 1, 1)));
    ASSERT_NE(second, nullptr);
    EXPECT_STREQ(second->Picture(), "io016");
    EXPECT_EQ(second->CommandNumber(), 30003);
}

}  // namespace
