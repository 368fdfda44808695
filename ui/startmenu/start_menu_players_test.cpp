// The free-game page's player rows and the options page's mouse lines, as a
// player clicks them.
#include <gtest/gtest.h>

#include <memory>

#include "engine/devices/mouse.h"
#include "engine/gui/button.h"
#include "engine/gui/panel.h"
#include "platform/pc.h"
#include "platform/serial/queued_serial_source.h"
#include "ui/startmenu/start_menu_test_support.h"

namespace {

constexpr int32_t kControlTypeNames = 65706;
constexpr uint16_t kRowSwitch = 11670;
constexpr uint16_t kRowControl = 11690;

bool HasLabel(START_MENU& menu, int32_t text_id)
{
    bool found = false;
    for (void* item = menu.Gadgets().First(); item != nullptr; item = menu.Gadgets().Next()) {
        const TEXT_LABEL* label = dynamic_cast<const TEXT_LABEL*>(static_cast<GUI_ELEMENT*>(item));
        found = found || (label != nullptr && label->TextId() == text_id);
    }
    return found;
}

class StartMenuPlayersTest : public START_MENU_TEST {
protected:
    /// The control type that row `n`'s button shows, -1 without a button.
    int ShownControl(int n)
    {
        const TEXT_BUTTON* button = dynamic_cast<TEXT_BUTTON*>(menu->GadgetFor(uint16_t(kRowControl + n)));
        return button != nullptr ? button->TextId() - kControlTypeNames : -1;
    }
    /// Active slots among 0 to 6 that play with `type`.
    static int PlayersOn(uint8_t type)
    {
        int count = 0;
        for (int n = 0; n < 7; ++n)
            count += GAME_CONTROL.slots[n].active != 0 && GAME_CONTROL.slots[n].control_type == type ? 1 : 0;
        return count;
    }
};

TEST_F(StartMenuPlayersTest, TheRowsNeverPutTwoPlayersOnOneMouse)
{
    Open(page_main);
    ASSERT_TRUE(Press(11603));
    ASSERT_EQ(ShownControl(0), control_human_mouse_1);
    ASSERT_EQ(ShownControl(1), control_computer);
    struct STEP {
        int row;
        int first, second;  ///< what rows 1 and 2 show after the click
    };
    const STEP steps[] = {
        {1, control_human_mouse_1, control_human_mouse_2},  // the first mouse is player 1's
        {1, control_human_mouse_1, control_computer},
        {1, control_human_mouse_1, control_human_mouse_2},
        {0, control_computer, control_human_mouse_2},  // the second mouse is player 2's
        {1, control_computer, control_computer},
        {1, control_computer, control_human_mouse_1},  // now free
        {0, control_human_mouse_2, control_human_mouse_1},
        {0, control_computer, control_human_mouse_1},
    };
    for (const STEP& step : steps) {
        ASSERT_TRUE(Press(uint16_t(kRowControl + step.row)));
        EXPECT_EQ(ShownControl(0), step.first) << "after row " << step.row + 1;
        EXPECT_EQ(ShownControl(1), step.second) << "after row " << step.row + 1;
        EXPECT_LE(PlayersOn(control_human_mouse_1), 1);
        EXPECT_LE(PlayersOn(control_human_mouse_2), 1);
    }
}

TEST_F(StartMenuPlayersTest, ARowSwitchedOnWithATakenMouseBecomesAComputer)
{
    Open(page_main);
    ASSERT_TRUE(Press(11603));
    ASSERT_TRUE(Press(kRowControl + 1));  // player 2: second mouse
    ASSERT_EQ(ShownControl(1), control_human_mouse_2);
    ASSERT_TRUE(Press(kRowSwitch + 1));  // player 2 leaves
    EXPECT_EQ(ShownControl(1), -1);
    ASSERT_TRUE(Press(kRowControl + 0));  // player 1 takes the second mouse
    ASSERT_EQ(ShownControl(0), control_human_mouse_2);
    ASSERT_TRUE(Press(kRowSwitch + 1));  // player 2 comes back
    EXPECT_EQ(ShownControl(1), control_computer);
    EXPECT_EQ(PlayersOn(control_human_mouse_2), 1);
    ASSERT_TRUE(Press(kRowSwitch + 0));  // player 1 leaves and comes back on its own mouse
    ASSERT_TRUE(Press(kRowSwitch + 0));
    EXPECT_EQ(ShownControl(0), control_human_mouse_2);
}

class StartMenuMiceTest : public START_MENU_TEST {
protected:
    void TearDown() override
    {
        START_MENU_TEST::TearDown();
        MiceStop();
        Machine().UnplugSerialDevice(0);
    }
    /// The options page of a menu opened with the mice as they are now.
    START_MENU& OpenOptions()
    {
        START_MENU& opened = Open(page_main);
        EXPECT_TRUE(Press(11604));
        EXPECT_EQ(opened.Page(), page_options);
        return opened;
    }
};

TEST_F(StartMenuMiceTest, TheOptionsSayWhetherASecondMouseWasFound)
{
    MiceStart();
    ASSERT_FALSE(SecondMouseFound());
    START_MENU& without = OpenOptions();
    EXPECT_TRUE(HasLabel(without, 589));
    EXPECT_FALSE(HasLabel(without, 590));
    menu->Delete();
    menu = nullptr;
    MiceStop();

    // The first mouse is the driver's (PS/2), so the second looks on COM1.
    Machine().PlugSerialDevice(0, std::make_unique<QueuedSerialSource>());
    MiceStart();
    START_MENU& with = OpenOptions();
    EXPECT_TRUE(HasLabel(with, 590));
    EXPECT_FALSE(HasLabel(with, 589));
}

}  // namespace
