/*
 * Each test builds a TOOL_PICKER_WINDOW, sends presses straight to its HandleEvent and reads the
 * outcome from the global EDITOR_TOOLS and from the window's outline and caption. Building a
 * window writes the tool mode and the pick, a press changes them, and destroying it may hand the
 * mode back, so the inner blocks matter: their closing brace ends a window's life. SetUp resets
 * EDITOR_TOOLS because it outlives a test.
 */
#include "mapedit/windows/tool_picker_window.h"

#include <gtest/gtest.h>

#include "engine/devices/event.h"
#include "engine/gui/gui_data_test_support.h"
#include "engine/gui/panel.h"
#include "mapedit/tools/tool_settings.h"

namespace {

class ToolPickerWindow : public GUI_DATA_TEST {
protected:
    void SetUp() override
    {
        GUI_DATA_TEST::SetUp();
        EDITOR_TOOLS = TOOL_SETTINGS{};
    }
    // A left press at (x, y) relative to the window.
    static int Press(TOOL_PICKER_WINDOW& window, int x, int y)
    {
        // The event carries desktop coordinates, so the window's own origin is added to the point.
        POINTER_EVENT press = PointerAt(0, window.Rect().x + x, window.Rect().y + y, true);
        return window.HandleEvent(nullptr, gui_event_left_pressed, &press, 0);
    }
};

TEST_F(ToolPickerWindow, TheTerrainWindowOfClimate1OutlinesAndNamesTheFirstOf16)
{
    // A pick other than 0 beforehand, so that the 0 below proves the reset.
    EDITOR_TOOLS.terrainChoice = 7;
    TOOL_PICKER_WINDOW window(TOOL_WINDOW::terrain, 1);
    EXPECT_EQ(EDITOR_TOOLS.toolMode, TOOL_MODE_TERRAIN);
    EXPECT_EQ(EDITOR_TOOLS.terrainChoice, 0);
    EXPECT_TRUE(window.Frame()->Rect().Equals(Rect(6, 21, 36, 36)));
    // 80 + 17 * 1 + 0: base, climate step and cell.
    EXPECT_EQ(window.Caption()->TextId(), 97);
}

TEST_F(ToolPickerWindow, APressPicksTheHitCellAndAnyPressSetsTheMode)
{
    TOOL_PICKER_WINDOW window(TOOL_WINDOW::tree, 0);
    // Changed after the window was built, so only the press can bring the tree mode back.
    EDITOR_TOOLS.toolMode = TOOL_MODE_HEIGHTS;
    Press(window, 8 + 34 + 31, 23 + 5);
    EXPECT_EQ(EDITOR_TOOLS.treeChoice, 0) << "the last column of cell 1 hits nothing";
    EXPECT_EQ(EDITOR_TOOLS.toolMode, TOOL_MODE_TREES);
    // (72, 87) is the last pixel that hits the cell in column 1, row 1: with 4 columns that is
    // cell 5.
    EXPECT_EQ(Press(window, 8 + 34 + 30, 23 + 34 + 30), 0);
    EXPECT_EQ(EDITOR_TOOLS.treeChoice, 5);
    EXPECT_TRUE(window.Frame()->Rect().Equals(Rect(40, 55, 36, 36)));
    EXPECT_EQ(window.Caption()->TextId(), 136);
}

TEST_F(ToolPickerWindow, ClosingGivesTheToolBackToHeightsExceptForResources)
{
    {
        TOOL_PICKER_WINDOW animals(TOOL_WINDOW::animal, 0);
        EXPECT_EQ(EDITOR_TOOLS.toolMode, TOOL_MODE_ANIMALS);
    }
    EXPECT_EQ(EDITOR_TOOLS.toolMode, TOOL_MODE_HEIGHTS);
    {
        TOOL_PICKER_WINDOW resources(TOOL_WINDOW::resource, 0);
    }
    EXPECT_EQ(EDITOR_TOOLS.toolMode, TOOL_MODE_RESOURCES);
}

TEST_F(ToolPickerWindow, PicksPersistOrResetWhenTheWindowIsBuiltAgain)
{
    {
        TOOL_PICKER_WINDOW animals(TOOL_WINDOW::animal, 0);
        // Column 2, row 1 of a grid 3 wide: cell 5.
        Press(animals, 8 + 34 * 2 + 1, 23 + 34 + 1);
        EXPECT_EQ(EDITOR_TOOLS.animalChoice, 5);
        TOOL_PICKER_WINDOW decorations(TOOL_WINDOW::decoration, 0);
        Press(decorations, 8 + 34 * 2 + 1, 23 + 34 * 2 + 1);
        EXPECT_EQ(EDITOR_TOOLS.decorGroup, 8);
    }
    TOOL_PICKER_WINDOW animals(TOOL_WINDOW::animal, 2);
    EXPECT_EQ(EDITOR_TOOLS.animalChoice, 5);
    EXPECT_EQ(animals.Caption()->TextId(), 196);
    TOOL_PICKER_WINDOW decorations(TOOL_WINDOW::decoration, 2);
    EXPECT_EQ(EDITOR_TOOLS.decorGroup, 0) << "climate 2 has 6 decorations";
    EXPECT_EQ(decorations.Rect().h, 123);
}

}  // namespace
