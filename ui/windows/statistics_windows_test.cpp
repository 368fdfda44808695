/*
 * Opens the statistics windows on a test desktop, drives them with the commands their buttons
 * send, and checks both what the window shows and what the desktop keeps. Two paths run through
 * the tests: a click goes through the window's command handler to its chart, and closing the
 * window carries the choice into the desktop's StatisticsSettings, from which the next opening
 * starts. The other tests set GAME_CONTROL, PLAYER_STATISTICS or the productivity values and check
 * what the windows make of them. That state lies outside the windows, so each test sets the values
 * it depends on first.
 */
#include "ui/windows/statistics_windows.h"

#include <cstring>

#include "engine/gui/button.h"
#include "engine/gui/panel.h"
#include "engine/gui/value_controls.h"
#include "ui/windows/window_test_support.h"
#include "world/control/game_control_block.h"

namespace {

// Window kinds as handed to CreateWindow and FindWindow; Open casts the window it finds to the
// class the test names, so a kind that doesn't match its class fails the test.
constexpr uint16_t building_count_kind = 12;
constexpr uint16_t productivity_kind = 13;
constexpr uint16_t ware_kind = 14;
constexpr uint16_t player_kind = 22;
constexpr uint16_t inventory_kind = 28;

class StatisticsWindowsTest : public WINDOW_TEST {
protected:
    /// The topmost element of the window at a point of its own.
    static GUI_ELEMENT* At(GUI_WINDOW* window, int x, int y) { return window->ChildAt(RECT{int16_t(x), int16_t(y), 1, 1}); }
};

TEST_F(StatisticsWindowsTest, TheWareChartReopensWithTheGroupsAndScaleItWasClosedWith)
{
    GAME_DESKTOP& desktop = Game();
    // A group click flips its bit, so the mask has to start empty: a bit 3 left over from earlier
    // would be switched off by the click below.
    desktop.StatisticsSettings().ware_mask = 0;
    desktop.StatisticsSettings().ware_scale = 0;
    auto* window = Open<WARE_STATS_WINDOW>(desktop, ware_kind);
    ASSERT_NE(window, nullptr);
    Click(window, statistics_command::first_ware_group + 3);
    Click(window, statistics_command::first_ware_group + 13);
    Click(window, statistics_command::first_ware_scale + 2);
    EXPECT_EQ(window->Chart()->Mask(), (1u << 3) | (1u << 13));
    EXPECT_TRUE(window->GroupButton(13)->IsSelected());
    EXPECT_TRUE(window->ScaleButton(2)->IsSelected());
    EXPECT_FALSE(window->ScaleButton(0)->IsSelected());
    EXPECT_TRUE(desktop.Update());
    // The window writes its mask and scale back in its destructor, so the settings are compared
    // only after the close and a further Update.
    desktop.CloseWindow(ware_kind);
    EXPECT_TRUE(desktop.Update());
    EXPECT_EQ(desktop.StatisticsSettings().ware_mask, (1u << 3) | (1u << 13));
    EXPECT_EQ(desktop.StatisticsSettings().ware_scale, 2);

    window = Open<WARE_STATS_WINDOW>(desktop, ware_kind);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->Chart()->Mask(), (1u << 3) | (1u << 13));
    EXPECT_TRUE(window->GroupButton(3)->IsSelected());
    EXPECT_FALSE(window->GroupButton(4)->IsSelected());
    EXPECT_EQ(window->Chart()->Scale(), 2);
    // A second click on group 3 takes it out again and leaves group 13 alone in the mask, so
    // clear_groups still has something to clear.
    Click(window, statistics_command::first_ware_group + 3);
    EXPECT_FALSE(window->GroupButton(3)->IsSelected());
    Click(window, statistics_command::clear_groups);
    EXPECT_EQ(window->Chart()->Mask(), 0u);
    EXPECT_FALSE(window->GroupButton(13)->IsSelected());
}

TEST_F(StatisticsWindowsTest, RememberedSettingsOutsideTheirRangesAreClampedWhenRead)
{
    GAME_DESKTOP& desktop = Game();
    // Each value lies outside its range: the mask loses the bits from CHART_GROUPS upwards, ware
    // scale 1000 becomes 3, player scale -7 becomes 0 and statistic 31000 becomes 7.
    desktop.StatisticsSettings() = STATISTICS_SETTINGS{0xFFFFFFFF, 1000, -7, 31000};
    auto* wares = Open<WARE_STATS_WINDOW>(desktop, ware_kind);
    auto* players = Open<PLAYER_STATS_WINDOW>(desktop, player_kind);
    ASSERT_NE(wares, nullptr);
    ASSERT_NE(players, nullptr);
    EXPECT_EQ(wares->Chart()->Scale(), 3);
    EXPECT_EQ(wares->Chart()->Mask(), (1u << CHART_GROUPS) - 1);
    EXPECT_EQ(players->Chart()->Scale(), 0);
    EXPECT_EQ(players->Chart()->Statistic(), 7);
    EXPECT_TRUE(desktop.Update());
}

TEST_F(StatisticsWindowsTest, ThePlayerComparisonShowsEveryTakingPlayerAndKeepsItsChoice)
{
    GAME_DESKTOP& desktop = Game();
    // Every slot is switched off first, so the portrait count of 3 comes from slots 0, 3 and 6
    // alone.
    for (PLAYER_SLOT& slot : GAME_CONTROL.slots) slot.active = 0;
    for (uint8_t p : {0, 3, 6}) GAME_CONTROL.slots[p].active = 1;
    GAME_CONTROL.alliances[0][3] = 1;
    auto* window = Open<PLAYER_STATS_WINDOW>(desktop, player_kind);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->PortraitCount(), 3);
    Click(window, statistics_command::first_statistic + 4);
    Click(window, statistics_command::first_player_scale + 3);
    EXPECT_EQ(window->Chart()->Statistic(), 4);
    EXPECT_TRUE(window->ScaleButton(3)->IsSelected());
    EXPECT_TRUE(desktop.Update());
    desktop.CloseWindow(player_kind);
    EXPECT_TRUE(desktop.Update());
    EXPECT_EQ(desktop.StatisticsSettings().player_statistic, 4);
    EXPECT_EQ(desktop.StatisticsSettings().player_scale, 3);
}

TEST_F(StatisticsWindowsTest, InAMissionTypesNotYetAllowedShowTheLockedPicture)
{
    GAME_DESKTOP& desktop = Game();
    GAME_CONTROL.game_mode = game_mode_mission;
    // With all flags cleared and only type 28 enabled again, the first two positions of
    // BUILDING_COUNT_TYPES, types 28 and 31, give one shown and one locked entry side by side.
    std::memset(PLAYER_STATISTICS[0].building_enabled, 0, sizeof PLAYER_STATISTICS[0].building_enabled);
    PLAYER_STATISTICS[0].building_enabled[28] = 1;  // position 0
    EXPECT_TRUE(BuildingTypeShown(0, 28));
    EXPECT_FALSE(BuildingTypeShown(0, 31));
    auto* counts = Open<BUILDING_COUNT_WINDOW>(desktop, building_count_kind);
    ASSERT_NE(counts, nullptr);
    // Position 0 at (138, 20), position 1 at (138, 59).
    EXPECT_NE(dynamic_cast<HOT_AREA*>(At(counts, 140, 22)), nullptr);
    auto* locked = dynamic_cast<PICTURE_LABEL*>(At(counts, 140, 61));
    ASSERT_NE(locked, nullptr);
    EXPECT_STREQ(locked->Picture(), "io170");
    EXPECT_TRUE(desktop.Update());

    // In the free mode type 31 counts as shown although its flag is still 0.
    GAME_CONTROL.game_mode = game_mode_free;
    EXPECT_TRUE(BuildingTypeShown(0, 31));
    char name[16] = {};
    BuildingChoicePicture(0, 31, name);
    EXPECT_EQ(std::strncmp(name, "ho0", 3), 0);
}

TEST_F(StatisticsWindowsTest, ProductivityBarsAreSetOnlyWhenTheSumChanges)
{
    GAME_DESKTOP& desktop = Game();
    auto* window = Open<PRODUCTIVITY_WINDOW>(desktop, productivity_kind);
    ASSERT_NE(window, nullptr);
    // No productivity has changed since the window was opened, so this refresh must not count.
    window->Refresh();
    EXPECT_EQ(window->RefreshCount(), 0u);
    // Entry 0 is type 0, entry 1 type 2.
    SetPlayerProductivity(0, PRODUCTIVITY_TYPES[0], 40);
    window->Refresh();
    EXPECT_EQ(window->RefreshCount(), 1u);
    EXPECT_EQ(window->Bar(0)->Value(), 40);
    // The same sum: the bars are left as they are.
    SetPlayerProductivity(0, PRODUCTIVITY_TYPES[0], 30);
    SetPlayerProductivity(0, PRODUCTIVITY_TYPES[1], 10);
    window->Refresh();
    EXPECT_EQ(window->RefreshCount(), 1u);
    EXPECT_EQ(window->Bar(0)->Value(), 40);
    SetPlayerProductivity(0, PRODUCTIVITY_TYPES[1], 11);
    window->Refresh();
    EXPECT_EQ(window->Bar(0)->Value(), 30);
    EXPECT_EQ(window->Bar(1)->Value(), 11);
    EXPECT_TRUE(desktop.Update());
}

TEST_F(StatisticsWindowsTest, TheInventorySwitchesBetweenWaresAndPeople)
{
    GAME_DESKTOP& desktop = Game();
    auto* window = Open<INVENTORY_WINDOW>(desktop, inventory_kind);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->Mode(), 0);
    // The hot areas follow the mode: one for each of the 31 wares, or one for each of the 30 jobs.
    // Switching back must give 31 again, which shows that the areas of the other mode don't pile
    // up.
    EXPECT_EQ(window->HotAreaCount(), 31u);
    EXPECT_TRUE(desktop.Update());
    Click(window, statistics_command::inventory_mode);
    EXPECT_EQ(window->Mode(), 1);
    EXPECT_EQ(window->HotAreaCount(), 30u);
    EXPECT_TRUE(desktop.Update());
    Click(window, statistics_command::inventory_mode);
    EXPECT_EQ(window->HotAreaCount(), 31u);
    // A count of zero has a colour of its own; 1 and 500 share the other one.
    EXPECT_EQ(InventoryCountColour(0), 136);
    EXPECT_EQ(InventoryCountColour(1), 1);
    EXPECT_EQ(InventoryCountColour(500), 1);
}

}  // namespace
