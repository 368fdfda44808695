/*
 * Checks that changes of mode and view options reach EDITOR_TOOLS and call the refresh hook once
 * each, and that releasing the tool ends its activity and shortens a pending redraw.
 */
#include "mapedit/tools/tool_mode.h"

#include "mapedit/tools/tool_test_fixture.h"

namespace {

// Kept outside the test because the hook is a plain function pointer, which a lambda with captures
// cannot become.
int refreshes = 0;

TEST_F(TOOL_TEST, ModeAndOptionChangesRefreshTheToolButtons)
{
    refreshes = 0;
    EDITOR_TOOL_UI.refresh_tool_buttons = [] { ++refreshes; };
    SetToolMode(TOOL_MODE_ROCKS);
    EXPECT_EQ(EDITOR_TOOLS.toolMode, TOOL_MODE_ROCKS);
    EXPECT_EQ(refreshes, 1);
    SetToolModeHeights();
    EXPECT_EQ(EDITOR_TOOLS.toolMode, TOOL_MODE_HEIGHTS);
    ToggleToolOption(VIEW_OBJECT_SPRITES | VIEW_ANIMALS);
    // 0xFFFF with bits 0x04 and 0x08 flipped is 0xFFF3; flipping 0x08 again gives 0xFFFB.
    EXPECT_EQ(EDITOR_TOOLS.viewOptions, 0xFFF3);
    ToggleToolOption(VIEW_ANIMALS);
    EXPECT_EQ(EDITOR_TOOLS.viewOptions, 0xFFFB);
    EXPECT_EQ(refreshes, 4);
}

TEST_F(TOOL_TEST, ReleasingTheButtonStopsTheToolAndBringsAPendingRedrawForward)
{
    const struct {
        uint16_t before;
        uint16_t after;
    } cases[] = {{7, 1}, {1, 1}, {0, 0}};
    // A countdown of 7 drops to 1, while 0 means no redraw is pending and must stay 0.
    for (const auto& c : cases) {
        EDITOR_TOOLS.toolActive = 1;
        EDITOR_REFRESH_COUNTDOWN = c.before;
        ReleaseTool();
        EXPECT_EQ(EDITOR_TOOLS.toolActive, 0);
        EXPECT_EQ(EDITOR_REFRESH_COUNTDOWN, c.after);
    }
}

}  // namespace
