/*
 * Checks that the map information window stores its texts cut to their limits, sends its requests
 * in the right order and resets the tool when destroyed. Commands are sent straight to the window,
 * with the field as sender where the window must tell the two apart. A parent that only records
 * stands in for the desktop.
 */
#include "mapedit/windows/map_info_window.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/gui/gui_data_test_support.h"
#include "engine/gui/gui_texts.h"
#include "engine/gui/input_field.h"
#include "mapedit/tools/tool_settings.h"

namespace {

// A parent that records the commands its child window sends it.
class RECORDING_PARENT : public GUI_WINDOW {
public:
    RECORDING_PARENT() : GUI_WINDOW(::Rect(0, 0, 640, 480), nullptr) {}
    // Records the removal request without acting on it, so the window survives the call.
    intptr_t Command(GUI_ELEMENT*, uint16_t command, intptr_t, intptr_t) override
    {
        commands.push_back(command);
        return 0;
    }
    // Kept in the order of arrival, because the request must come before the removal.
    std::vector<uint16_t> commands;
};

class MapInfoWindow : public GUI_DATA_TEST {};

TEST_F(MapInfoWindow, FieldsStoreAtMost17And19CharactersInTheHeader)
{
    MAP_HEADER header = EmptyMapHeader(64, 64, 3);
    CopyName(header.title, "Old name", sizeof header.title);
    MAP_INFO_WINDOW window(640, 480, header);
    EXPECT_TRUE(window.Rect().Equals(Rect(240, 110, 160, 290)));
    EXPECT_STREQ(window.TitleField()->GetText(), "Old name");
    // 24 characters go in; the header keeps the first 17, up to the hyphen.
    window.TitleField()->SetText("A name of twenty-five ch");
    window.Command(window.TitleField(), kInputFinished, 0, 0);
    EXPECT_STREQ(header.title, "A name of twenty-");
    EXPECT_STREQ(header.info_text, "") << "the other field is untouched";
    // Here 19 of 25 characters remain, which shows that the two fields have separate limits.
    window.TextField()->SetText("A second line of 25 chars");
    window.Command(window.TextField(), kInputFinished, 0, 0);
    EXPECT_STREQ(header.info_text, "A second line of 25");
    EXPECT_STREQ(header.title, "A name of twenty-");
}

TEST_F(MapInfoWindow, ButtonsAskTheDesktopAndCloseTheWindow)
{
    struct CASE {
        uint16_t command;
        std::vector<uint16_t> sent;
    };
    const CASE cases[] = {
        {map_info_open, {desktop_open_world, gui_command_remove_window}},
        {map_info_check, {desktop_check_world, gui_command_remove_window}},
        {map_info_quit, {map_info_quit, gui_command_remove_window}},
    };
    // A new parent for each case starts with an empty record.
    for (const CASE& c : cases) {
        MAP_HEADER header = EmptyMapHeader(64, 64, 3);
        RECORDING_PARENT parent;
        auto* window = new MAP_INFO_WINDOW(640, 480, header);
        parent.AddChild(window);
        window->Command(nullptr, c.command, 0, 0);
        EXPECT_EQ(parent.commands, c.sent) << c.command;
    }
}

TEST_F(MapInfoWindow, ClosingHandsTheToolBackToHeights)
{
    MAP_HEADER header = EmptyMapHeader(64, 64, 3);
    // Starts from a mode other than heights, so that the reset can be seen.
    EDITOR_TOOLS.toolMode = TOOL_MODE_TREES;
    {
        // The inner block destroys the window before the mode is checked again.
        MAP_INFO_WINDOW window(640, 480, header);
        EXPECT_EQ(EDITOR_TOOLS.toolMode, TOOL_MODE_TREES) << "opening keeps the tool";
    }
    EXPECT_EQ(EDITOR_TOOLS.toolMode, TOOL_MODE_HEIGHTS);
    // The tool settings are global, so they are put back to their defaults for the tests that
    // follow.
    EDITOR_TOOLS = TOOL_SETTINGS{};
}

}  // namespace
