/*
 * Runs the player window on a small landscape whose nodes carry real headquarters marks, so that
 * header, map, tool settings and widgets can be compared after each press or command. Row presses
 * go through HandleEvent, and count changes through Command.
 */
#include "mapedit/windows/player_window.h"

#include <gtest/gtest.h>

#include "engine/core/core_classes.h"
#include "engine/devices/event.h"
#include "engine/gfx/map_layers.h"
#include "engine/gui/gui_data_test_support.h"
#include "engine/gui/panel.h"
#include "mapedit/tools/tool_settings.h"
#include "world/map/headquarters_rule.h"
#include "world/map/landscape.h"

namespace {

class PlayerWindow : public GUI_DATA_TEST {
protected:
    void SetUp() override
    {
        GUI_DATA_TEST::SetUp();
        RegisterLandscapeClasses();
        // Created before the loop, which puts marks on its nodes.
        landscape_ = new LANDSCAPE(32, 32);
        EDITOR_TOOLS = TOOL_SETTINGS{};
        header_ = EmptyMapHeader(32, 32, 5);
        for (int player = 0; player < 5; ++player) {
            // The marks stand in row 10 at x = 4, 9, 14, 19 and 24 for players 0 to 4.
            header_.hq_x[player] = static_cast<uint16_t>(4 + 5 * player);
            header_.hq_y[player] = 10;
            SetNodeObject(static_cast<int16_t>(4 + 5 * player), 10, static_cast<uint16_t>(HEADQUARTERS_MARK + player));
        }
    }
    void TearDown() override
    {
        DeleteAndClear(landscape_);
        EDITOR_TOOLS = TOOL_SETTINGS{};
        GUI_DATA_TEST::TearDown();
    }
    // Takes window coordinates and adds the window's corner, which HandleEvent subtracts again.
    static void Press(PLAYER_WINDOW& window, int x, int y)
    {
        POINTER_EVENT press = PointerAt(0, window.Rect().x + x, window.Rect().y + y, true);
        window.HandleEvent(nullptr, gui_event_left_pressed, &press, 0);
    }

    LANDSCAPE* landscape_ = nullptr;
    MAP_HEADER header_{};
};

TEST_F(PlayerWindow, LoweringTheCountFrom5To3ClearsMarksGreysRowsAndMovesTheOutline)
{
    PLAYER_WINDOW window(header_);
    EXPECT_EQ(EDITOR_TOOLS.toolMode, TOOL_MODE_HEADQUARTERS);
    EXPECT_STREQ(window.CountLabel()->Text(), "5");
    // y = 129 lies in player 4's row, which starts at 124.
    Press(window, 50, 44 + 20 * 4 + 5);
    EXPECT_EQ(EDITOR_TOOLS.hqPlayer, 4);
    window.Command(nullptr, player_fewer, 0, 0);
    window.Command(nullptr, player_fewer, 0, 0);
    EXPECT_EQ(header_.player_count, 3);
    EXPECT_STREQ(window.CountLabel()->Text(), "3");
    // Clamped twice: from 4 to 3 at a count of four, then to 2 at a count of three.
    EXPECT_EQ(EDITOR_TOOLS.hqPlayer, 2);
    // Row 2 starts at 44 + 2 * 20 = 84.
    EXPECT_TRUE(window.Frame()->Rect().Equals(Rect(35, 84, 75, 20)));
    EXPECT_EQ(GetNodeObject(19, 10), 0) << "player 3's mark";
    EXPECT_EQ(GetNodeObject(24, 10), 0) << "player 4's mark";
    EXPECT_EQ(GetNodeObject(14, 10), HEADQUARTERS_MARK + 2);
    EXPECT_EQ(header_.hq_x[3], MAP_NO_POSITION);
    EXPECT_EQ(window.ColourBox(3)->Colour(), 0);
    EXPECT_EQ(window.ColourBox(2)->Colour(), 136);
}

TEST_F(PlayerWindow, RowsBeyondTheCountCannotBeChosenAndTheCountStaysWithin1And7)
{
    header_.player_count = 2;
    PLAYER_WINDOW window(header_);
    // The constructor already set the headquarters mode, so it is changed here to make the effect
    // of the press visible.
    EDITOR_TOOLS.toolMode = TOOL_MODE_HEIGHTS;
    Press(window, 50, 44 + 20 * 3 + 5);
    EXPECT_EQ(EDITOR_TOOLS.hqPlayer, 0);
    EXPECT_EQ(EDITOR_TOOLS.toolMode, TOOL_MODE_HEADQUARTERS) << "the press still sets the tool";
    Press(window, 128, 44 + 20 + 18);
    EXPECT_EQ(EDITOR_TOOLS.hqPlayer, 1) << "last column and row of the hit area";
    Press(window, 129, 44 + 20 + 5);
    EXPECT_EQ(EDITOR_TOOLS.hqPlayer, 1);
    // The first press brings 2 down to 1; the other two are refused.
    for (int i = 0; i < 3; ++i) window.Command(nullptr, player_fewer, 0, 0);
    EXPECT_EQ(header_.player_count, 1);
    // Six presses lead from 1 to 7, and the last three change nothing.
    for (int i = 0; i < 9; ++i) window.Command(nullptr, player_more, 0, 0);
    EXPECT_EQ(header_.player_count, 7);
}

}  // namespace
