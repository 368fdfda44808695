// List orders, clicks on rows with and without an item, directory entries
// ahead of files, and the game clock.
#include "engine/gui/list_box.h"

#include <gtest/gtest.h>

#include "engine/gui/gui_test_support.h"

namespace {

// A window that records the commands it gets.
class COMMAND_WINDOW : public GUI_WINDOW {
public:
    COMMAND_WINDOW() : GUI_WINDOW(::Rect(10, 20, 300, 200), nullptr) {}
    intptr_t Command(GUI_ELEMENT*, uint16_t command, intptr_t, intptr_t) override
    {
        // The sender and the arguments are dropped; the tests compare just which commands came and
        // in what order.
        commands.push_back(command);
        return 0;
    }
    std::vector<uint16_t> commands;
};

std::vector<std::string> Items(LIST_BOX& box)
{
    std::vector<std::string> items;
    for (void* item = box.GetItems().First(); item != nullptr; item = box.GetItems().Next()) {
        // Copies each text, so the result stays valid after the box frees its items.
        items.push_back(static_cast<const char*>(item));
    }
    return items;
}

class ListBoxTest : public GUI_TEST {};

TEST_F(ListBoxTest, SortedItemsGoBeforeTheFirstGreaterOneUnsortedToTheTail)
{
    LIST_BOX box(Rect(0, 0, 100, 100));
    box.AddItem("c", true);
    box.AddItem("a", true);
    box.AddItem("b", true);
    // "B" is less than "a" byte-wise, so a sorted insert would put it first. Its place at the tail
    // shows that no comparison took place.
    box.AddItem("B", false);
    EXPECT_EQ(Items(box), (std::vector<std::string>{"a", "b", "c", "B"}));
}

TEST_F(ListBoxTest, AClickOnTheFifthRowOfThreeItemsSelectsItButReportsNothing)
{
    COMMAND_WINDOW window;
    LIST_BOX* box = new LIST_BOX(Rect(5, 10, 100, 100));
    window.AddChild(box);
    box->AddItem("one", false);
    box->AddItem("two", false);
    box->AddItem("three", false);
    // Without a font a row is 1 pixel high: the pointer's y less the list's
    // and the window's y is the row.
    POINTER_EVENT second = PointerAt(event_left_pressed, 20, 20 + 10 + 1);
    box->HandleEvent(&window, gui_event_left_pressed, &second, 0);
    EXPECT_STREQ(box->GetSelectedItem(), "two");
    POINTER_EVENT fifth = PointerAt(event_left_pressed, 20, 20 + 10 + 4);
    // 34 - 10 - 20 is row 4, while the last item is 2. Sent as a double click, it would add
    // command 106 if it were reported, so the single 105 below can come only from the first press.
    box->HandleEvent(&window, gui_event_double_click, &fifth, 0);
    EXPECT_EQ(box->Selected(), 4);
    EXPECT_EQ(box->GetSelectedItem(), nullptr);
    EXPECT_EQ(window.commands, (std::vector<uint16_t>{kListBoxClicked}));
}

TEST_F(ListBoxTest, DirectoriesStayAheadOfFilesEachInByteOrder)
{
    FILE_LIST_BOX box;
    box.Init(Rect(0, 0, 100, 100));
    // The order is mixed on purpose: "BETA" must get ahead of a file already there, "ALPHA" ahead
    // of "BETA", and "GAMMA" comes after ".." but still lands before "ZETA.DAT", where its walk
    // stops.
    const char* entries[] = {"ZETA.DAT", ".", "BETA         <DIR>", "ALPHA.DAT", "..", "ALPHA        <DIR>",
                             "GAMMA"};
    for (const char* entry : entries) box.AddEntry(entry);
    EXPECT_EQ(Items(box), (std::vector<std::string>{"ALPHA        <DIR>", "BETA         <DIR>", "ALPHA.DAT",
                                                    "GAMMA", "ZETA.DAT", ".."}));
}

TEST(GameTime, StepsBecomeHoursMinutesAndSeconds)
{
    struct CASE {
        uint32_t steps, hours, minutes, seconds;
    };
    // The values sit on the edges: exactly one hour, one step short of a minute, the last second
    // before an hour, and less than one second.
    const CASE cases[] = {{28800, 1, 0, 0}, {479, 0, 0, 59}, {8 * 3599, 0, 59, 59}, {7, 0, 0, 0}};
    for (const CASE& c : cases) {
        // No case expects 9, so an output that is never written fails the test.
        uint32_t h = 9, m = 9, s = 9;
        EXPECT_EQ(GameTimeToHMS(c.steps, &h, &m, &s), c.steps / 8);
        EXPECT_EQ(h, c.hours);
        EXPECT_EQ(m, c.minutes);
        EXPECT_EQ(s, c.seconds);
    }
}

}  // namespace
