/*
 * Checks the economy settings windows by sending them button commands and comparing three things:
 * the stored settings, the bars or buttons that show them, and the limits 0 and 100. Several tests
 * write a value straight into the settings and then click, which proves that a window starts from
 * the stored value and not from what its bar last showed. Reset, tab changes, tooltips and two
 * desktops side by side are covered as well.
 */
#include "ui/windows/economy_settings_windows.h"

#include "engine/gui/button.h"
#include "engine/gui/panel.h"
#include "engine/gui/value_controls.h"
#include "ui/windows/window_test_support.h"
#include "world/pools/player_settings.h"
#include "world/world_ptrs.h"

namespace {

constexpr uint16_t distribution_kind = 1;
constexpr uint16_t parameters_kind = 2;
constexpr uint16_t tools_kind = 21;
constexpr uint16_t transport_kind = 24;

TEST(PercentStepTest, AStepStopsAtTheEnds)
{
    struct CASE {
        uint8_t value, step, raised, lowered;
    };
    // The rows with step 10 surround the upper limit: 90 reaches 100 exactly, while 91 and 95
    // would pass it and are cut.
    const CASE cases[] = {
        {50, 25, 75, 25}, {75, 25, 100, 50}, {100, 25, 100, 75}, {10, 25, 35, 0},
        {95, 10, 100, 85}, {91, 10, 100, 81}, {90, 10, 100, 80}, {5, 10, 15, 0}, {0, 10, 10, 0},
    };
    for (const CASE& c : cases) {
        EXPECT_EQ(RaisedPercent(c.value, c.step), c.raised) << int(c.value) << " + " << int(c.step);
        EXPECT_EQ(LoweredPercent(c.value, c.step), c.lowered) << int(c.value) << " - " << int(c.step);
    }
}

class EconomySettingsTest : public WINDOW_TEST {
protected:
    PLAYER_SETTINGS& Settings() { return *WORLD_PTRS.settings; }
};

TEST_F(EconomySettingsTest, AParameterOfStep25ClimbsTo100AndStaysThereAndFallsTo0)
{
    GAME_DESKTOP& desktop = Game();
    auto* window = Open<PLAYER_PARAMETERS_WINDOW>(desktop, parameters_kind);
    ASSERT_NE(window, nullptr);
    uint8_t* parameters = PLAYER_STATISTICS[0].parameters;
    parameters[1] = 50;
    const PARAMETER_ROW& row = PARAMETER_ROWS_TABLE[1];
    Click(window, row.increase_command);
    EXPECT_EQ(parameters[1], 75);
    EXPECT_EQ(window->Bar(1)->Value(), 75);
    // Three more clicks from 75: the first reaches 100, the other two must leave it there.
    Click(window, row.increase_command, 3);
    EXPECT_EQ(parameters[1], 100);
    // Written behind the window's back while its bar still shows 100. Only a window that reads the
    // stored value gets from 10 to 0; one that used the bar would end at 75.
    parameters[1] = 10;
    Click(window, row.decrease_command);
    EXPECT_EQ(parameters[1], 0);
    EXPECT_EQ(window->Bar(1)->Value(), 0);

    // A row of step 10, and the reset of all seven.
    parameters[6] = 95;
    Click(window, PARAMETER_ROWS_TABLE[6].increase_command);
    EXPECT_EQ(parameters[6], 100);
    Click(window, economy_command::parameters_reset);
    // No default values are written down here. What the button left is copied, the reset function
    // is called directly, and both results must agree.
    uint8_t defaults[PARAMETER_ROWS];
    std::memcpy(defaults, parameters, sizeof defaults);
    ResetPlayerParameters(0);
    EXPECT_EQ(std::memcmp(defaults, parameters, sizeof defaults), 0);
    for (int n = 0; n < PARAMETER_ROWS; ++n) EXPECT_EQ(window->Bar(n)->Value(), parameters[n]) << n;
    EXPECT_TRUE(desktop.Update());
}

TEST_F(EconomySettingsTest, ADistributionEntryStopsAt100And0AndResetTouchesOnlyTheVisibleTab)
{
    GAME_DESKTOP& desktop = Game();
    auto* window = Open<DISTRIBUTION_WINDOW>(desktop, distribution_kind);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->Tab(), 0);
    // Tab 0 has four rows: label, two buttons, bar and row label each.
    EXPECT_EQ(window->TabControlCount(), 1u + 4u * 4u);
    // The bar does not know of this 95 yet; the click has to read it from the settings, stop at
    // 100 and then refresh the bar.
    Settings().SetDistribution(0, 0, 2, 95);
    Click(window, economy_command::first_raise + 2);
    EXPECT_EQ(Settings().GetDistribution(0, 0, 2), 100);
    EXPECT_EQ(window->Bar(2)->Value(), 100);
    Settings().SetDistribution(0, 0, 2, 5);
    Click(window, economy_command::first_lower + 2);
    EXPECT_EQ(Settings().GetDistribution(0, 0, 2), 0);

    Click(window, economy_command::first_tab + 3);
    EXPECT_EQ(window->Tab(), 3);
    // Tab 3 has three rows, so 13 controls; any left over from tab 0 would raise the count.
    EXPECT_EQ(window->TabControlCount(), 1u + 3u * 4u);
    // A value that differs from the default, so that the reset has something to change on the
    // visible tab.
    Settings().SetDistribution(0, 3, 1, 10);
    // Still the 0 left by the lowering above; it has to survive a reset made on another tab.
    const uint8_t group_0 = Settings().GetDistribution(0, 0, 2);
    Click(window, economy_command::distribution_reset);
    EXPECT_EQ(Settings().GetDistribution(0, 0, 2), group_0);
    const uint8_t reset_value = Settings().GetDistribution(0, 3, 1);
    EXPECT_NE(reset_value, 10);
    EXPECT_EQ(window->Bar(1)->Value(), reset_value);
    EXPECT_TRUE(desktop.Update());
}

TEST_F(EconomySettingsTest, AToolShareStopsAtTheEndsAndTheWindowsLineShowsTooltips)
{
    GAME_DESKTOP& desktop = Game();
    auto* window = Open<TOOL_SHARES_WINDOW>(desktop, tools_kind);
    ASSERT_NE(window, nullptr);
    // Tool rows start at ware 16, so ware 27 is row 11, the last of the twelve.
    Settings().SetToolShare(0, 27, 95);
    Click(window, economy_command::first_tool_raise + 11);
    EXPECT_EQ(Settings().GetToolShare(0, 27), 100);
    EXPECT_EQ(window->Bar(11)->Value(), 100);
    // The other end of the table: ware 16 is row 0, whose command is first_tool_lower itself.
    Settings().SetToolShare(0, 16, 5);
    Click(window, economy_command::first_tool_lower);
    EXPECT_EQ(Settings().GetToolShare(0, 16), 0);
    Click(window, economy_command::tools_reset);
    EXPECT_NE(Settings().GetToolShare(0, 16), 0);
    EXPECT_EQ(window->Bar(0)->Value(), Settings().GetToolShare(0, 16));

    desktop.ShowTooltip(65552, 7);
    EXPECT_EQ(window->TooltipLine()->TextId(), 65552);
    desktop.CloseWindow(tools_kind);
    EXPECT_TRUE(desktop.Update());
    // Nothing is compared after this call: it checks that showing a tooltip still works once the
    // window that displayed it has closed.
    desktop.ShowTooltip(65553, 7);
}

TEST_F(EconomySettingsTest, TheTransportOrderMovesTheSelectedGroupOneSwapAtATime)
{
    GAME_DESKTOP& desktop = Game();
    auto* window = Open<TRANSPORT_ORDER_WINDOW>(desktop, transport_kind);
    ASSERT_NE(window, nullptr);
    uint8_t before[WARE_GROUPS];
    // Holds the group found at each position, not the position of each group; WareGroupPicture
    // takes such an entry further down.
    for (int i = 0; i < WARE_GROUPS; ++i) before[i] = Settings().FindTransportPosition(0, static_cast<uint8_t>(i));
    EXPECT_EQ(window->Selected(), 4);
    EXPECT_TRUE(window->PositionButton(4)->IsSelected());

    // The first place has nothing above it and the last nothing below, so both moves must leave
    // the order as it was.
    Click(window, economy_command::first_position + 0);
    Click(window, economy_command::one_up);
    EXPECT_EQ(Settings().FindTransportPosition(0, 0), before[0]);
    Click(window, economy_command::first_position + 13);
    Click(window, economy_command::one_down);
    EXPECT_EQ(Settings().FindTransportPosition(0, 13), before[13]);

    Click(window, economy_command::first_position + 9);
    Click(window, economy_command::to_top);
    EXPECT_EQ(window->Selected(), 0);
    EXPECT_EQ(Settings().FindTransportPosition(0, 0), before[9]);
    // The groups from places 0 to 8 each slide down by one. Exchanging places 9 and 0 directly
    // would leave 1 to 8 unmoved and fail here.
    for (int i = 1; i <= 9; ++i) EXPECT_EQ(Settings().FindTransportPosition(0, static_cast<uint8_t>(i)), before[i - 1]) << i;
    for (int i = 10; i < WARE_GROUPS; ++i) EXPECT_EQ(Settings().FindTransportPosition(0, static_cast<uint8_t>(i)), before[i]);
    // The selection follows the group to its new place instead of staying at place 9.
    EXPECT_TRUE(window->PositionButton(0)->IsSelected());
    EXPECT_FALSE(window->PositionButton(9)->IsSelected());
    char picture[10] = {};
    WareGroupPicture(before[9], picture);
    EXPECT_STREQ(window->PositionButton(0)->Picture(), picture);

    Click(window, economy_command::one_down);
    // One swap brings the moved group to place 1, and the selection goes along with it.
    EXPECT_EQ(Settings().FindTransportPosition(0, 1), before[9]);
    EXPECT_EQ(window->Selected(), 1);
    Click(window, economy_command::transport_reset);
    // Relies on a new game starting with the same order that the reset restores.
    for (int i = 0; i < WARE_GROUPS; ++i) EXPECT_EQ(Settings().FindTransportPosition(0, static_cast<uint8_t>(i)), before[i]);
    EXPECT_TRUE(desktop.Update());
}

// Covers both branches: group 3 has a picture name of its own, 11 and 0 build theirs from the ware
// number, which is padded to two digits.
TEST_F(EconomySettingsTest, WareGroupsShowTheirOwnPictureOrTheirWaresPicture)
{
    char name[10] = {};
    WareGroupPicture(3, name);
    EXPECT_STREQ(name, "io062");
    WareGroupPicture(11, name);
    EXPECT_STREQ(name, "wa20");
    WareGroupPicture(0, name);
    EXPECT_STREQ(name, "wa00");
}

TEST_F(EconomySettingsTest, InSplitScreenEachWindowEditsItsOwnPlayer)
{
    MakeGame(1280, 1024);
    // The second player's slot is made active before the two desktops are set up.
    GAME_CONTROL.slots[1].active = 1;
    TwoDesktops();
    auto* left = Open<PLAYER_PARAMETERS_WINDOW>(*first_, parameters_kind);
    auto* right = Open<PLAYER_PARAMETERS_WINDOW>(*second_, parameters_kind);
    ASSERT_NE(left, nullptr);
    ASSERT_NE(right, nullptr);
    PLAYER_STATISTICS[0].parameters[0] = 50;
    PLAYER_STATISTICS[1].parameters[0] = 50;
    // Deliberately the wrong desktop for the next click: the right window must still change player
    // 1 and make that player current.
    first_->MakeCurrent();
    Click(right, PARAMETER_ROWS_TABLE[0].increase_command);
    EXPECT_EQ(PLAYER_STATISTICS[1].parameters[0], 60);
    EXPECT_EQ(PLAYER_STATISTICS[0].parameters[0], 50);
    EXPECT_EQ(CurrentPlayer(), 1);
    // Now the other way round: player 1 is current, yet the left window lowers player 0 from 50 to
    // 40 and leaves the 60 alone.
    Click(left, PARAMETER_ROWS_TABLE[0].decrease_command);
    EXPECT_EQ(PLAYER_STATISTICS[0].parameters[0], 40);
    EXPECT_EQ(PLAYER_STATISTICS[1].parameters[0], 60);
}

}  // namespace
