/*
 * Runs the requester on a real desktop over a temporary folder mapped as drive U. The action
 * passed in only records the paths it gets, so the tests see what would be opened or saved without
 * any world being read or written. Most steps send commands to the requester directly, while the
 * key and pointer tests go through events. SetUp has an order to keep: files and drive first, then
 * the desktop, then a requester, which reads both while it is built.
 */
#include "mapedit/windows/world_requester.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/devices/event.h"
#include "engine/devices/keyboard.h"
#include "engine/gfx/clip.h"
#include "engine/gfx/font.h"
#include "engine/gui/desktop.h"
#include "engine/gui/gui_data_test_support.h"
#include "engine/gui/gui_hooks.h"
#include "engine/gui/input_field.h"

namespace {

class WorldRequester : public GUI_DATA_TEST {
protected:
    void SetUp() override
    {
        GUI_DATA_TEST::SetUp();
        // The process id keeps test runs at the same time out of each other's folders.
        folder_ = std::filesystem::temp_directory_path() / ("flagstone_requester_" + std::to_string(::getpid()));
        // Clears what an earlier run with the same id may have left behind.
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_ / "worlds");
        for (const char* name : {"Alpha.TWD", "beta.twd", "AVeryLongIslandName.twd", "notes.txt"}) {
            std::ofstream(folder_ / "worlds" / name) << "x";
        }
        ASSERT_TRUE(PlatformMapDrive('U', folder_));
        // Drives count from 1 for A, so U is 21.
        ASSERT_TRUE(SetCurrentDrive('U' - 'A' + 1));
        desktop_holder_ = std::make_unique<DESKTOP>(Rect(0, 0, 640, 480), "desk", SYSTEM_FONTS[0], 0);
        desktop_ = desktop_holder_.get();
        // The requester centres itself on the current desktop, so this must come before any Open.
        GUI_UI.set_current_desktop(desktop_);
        SetCurrentScreenTarget(&screen_);
        // The name is static and would otherwise carry over from the test before.
        DefaultWorldName() = "noname";
    }
    void TearDown() override
    {
        desktop_holder_.reset();
        // Cleared right after the desktop is destroyed, so no pointer to it stays behind.
        GUI_UI.set_current_desktop(nullptr);
        std::filesystem::remove_all(folder_);
        GUI_DATA_TEST::TearDown();
    }

    WORLD_REQUESTER* Open(WORLD_REQUESTER_MODE mode)
    {
        // The action captures the fixture, so a requester must not confirm after the test object
        // is gone.
        auto* requester = new WORLD_REQUESTER("*.twd", mode, [this](const char* path) {
            paths.push_back(path);
            return true;
        });
        desktop_->AddWindow(requester);
        return requester;
    }
    std::vector<std::string> Items(WORLD_REQUESTER* requester)
    {
        std::vector<std::string> items;
        LIST& list = requester->List()->GetItems();
        // First and Next move a position kept in the list itself, so two walks over one list must
        // not be mixed.
        for (void* item = list.First(); item != nullptr; item = list.Next()) items.emplace_back(static_cast<char*>(item));
        return items;
    }

    std::filesystem::path folder_;
    RECORDING_SCREEN screen_{640, 480};
    std::unique_ptr<DESKTOP> desktop_holder_;
    DESKTOP* desktop_ = nullptr;
    std::vector<std::string> paths;
};

TEST_F(WorldRequester, ListsTheWorldsWholeAndOffersTheLastName)
{
    WORLD_REQUESTER* save = Open(requester_save);
    // "notes.txt" does not match the pattern, and the extension goes whatever its case.
    EXPECT_EQ(Items(save), (std::vector<std::string>{"AVeryLongIslandName", "Alpha", "beta"}));
    EXPECT_STREQ(save->NameField()->GetText(), "noname");
    // No noname.twd exists, yet the save goes through: only opening checks for the file.
    save->Command(nullptr, requester_confirm, 0, 0);
    EXPECT_EQ(paths, (std::vector<std::string>{"U:\\worlds\\noname.twd"}));
    EXPECT_EQ(desktop_->Windows().Count(), 0u) << "a save closes the requester";

    WORLD_REQUESTER* open = Open(requester_open);
    open->List()->Select(0);
    // Select only moves the index; the click command is what copies the entry to the field.
    open->Command(open->List(), kListBoxClicked, 0, 0);
    // 19 characters, well over the 8 that typing allows.
    EXPECT_STREQ(open->NameField()->GetText(), "AVeryLongIslandName") << "a long name is copied whole";
    open->Command(nullptr, requester_confirm, 0, 0);
    ASSERT_EQ(paths.size(), 2u);
    EXPECT_EQ(paths[1], "U:\\worlds\\AVeryLongIslandName.twd");
    EXPECT_EQ(DefaultWorldName(), "AVeryLongIslandName");

    WORLD_REQUESTER* again = Open(requester_save);
    EXPECT_STREQ(again->NameField()->GetText(), "AVeryLongIslandName");
}

TEST_F(WorldRequester, OpeningANameWithoutAFileKeepsTheRequesterOpen)
{
    WORLD_REQUESTER* open = Open(requester_open);
    // The offered "noname" has no file, so the confirm returns before the action.
    open->Command(nullptr, requester_confirm, 0, 0);
    EXPECT_TRUE(paths.empty()) << "no noname.twd exists";
    EXPECT_EQ(desktop_->Windows().Count(), 1u);
    open->Command(nullptr, requester_cancel, 0, 0);
    EXPECT_TRUE(paths.empty());
    EXPECT_EQ(desktop_->Windows().Count(), 0u);
    // Neither the refused open nor the cancel may store a name.
    EXPECT_EQ(DefaultWorldName(), "noname");
}

TEST_F(WorldRequester, CursorKeysMoveThroughTheListAndStopAtItsEnds)
{
    WORLD_REQUESTER* open = Open(requester_open);
    struct STEP {
        uint8_t key;
        const char* field;
    };
    // The first entry is selected from the start, so the first key down leads to the second. The
    // repeated steps press against each end.
    const STEP steps[] = {{key_cursor_down, "Alpha"}, {key_cursor_down, "beta"}, {key_cursor_down, "beta"},
                          {key_cursor_up, "Alpha"},   {key_cursor_up, "AVeryLongIslandName"},
                          {key_cursor_up, "AVeryLongIslandName"}};
    for (const STEP& step : steps) {
        KEY_EVENT key(event_key_pressed, step.key, 0);
        // Sent through the desktop, so the way from there to the requester is tested too.
        desktop_->Dispatch(&key);
        EXPECT_STREQ(open->NameField()->GetText(), step.field);
    }
}

TEST_F(WorldRequester, AListedNameIsCutAtItsFirstBlank)
{
    // Must exist before Open, since the folder is listed only while the requester is built.
    std::ofstream(folder_ / "worlds" / "my map.twd") << "x";
    WORLD_REQUESTER* open = Open(requester_open);
    // The list shows the whole name; the cut happens on the way to the field.
    ASSERT_EQ(Items(open).back(), "my map");
    // The fourth entry, after the three worlds from SetUp.
    open->List()->Select(3);
    open->Command(open->List(), kListBoxDoubleClicked, 0, 0);
    EXPECT_STREQ(open->NameField()->GetText(), "my");
}

// The editor's list: rows a font height and 2 pixels apart, counted from 2
// pixels below the top edge, always 13 shown.
TEST_F(WorldRequester, TheListHitsAndShowsRowsInTheEditorsLayout)
{
    WORLD_REQUESTER* open = Open(requester_open);
    WORLD_LIST_BOX& list = *open->List();
    // A row is (y - 2) / (h + 2). With h = 10, 13 pixels give 11 / 12 = 0 and 14 give 12 / 12 = 1,
    // then 25 give 23 / 12 = 1 and 26 give 24 / 12 = 2.
    const int h = list.GetDesktopFont()->GetHeight();
    ASSERT_GT(h, 4);
    struct CASE {
        int below_top;  ///< pixels below the list's top edge
        const char* field;
    };
    const CASE cases[] = {
        {h + 3, "AVeryLongIslandName"},  // still the first row: its text ends 2 pixels lower
        {h + 4, "Alpha"},                // the second row begins
        {2 * h + 5, "Alpha"},
        {2 * h + 6, "beta"},
    };
    for (const CASE& c : cases) {
        // Emptied first, so a press that hits nothing cannot pass on the text of the case before.
        open->NameField()->SetText("");
        // The list's rectangle is relative to the requester, so both origins are added to reach
        // desktop coordinates.
        POINTER_EVENT press(0, int16_t(open->Rect().x + list.Rect().x + 5),
                            int16_t(open->Rect().y + list.Rect().y + c.below_top), true, false);
        list.HandleEvent(nullptr, gui_event_left_pressed, &press, 0);
        EXPECT_STREQ(open->NameField()->GetText(), c.field) << c.below_top << " pixels below the top";
    }
    CLIP surface(640, 480);
    list.Draw(surface, Rect(0, 0, 640, 480));
    EXPECT_EQ(list.VisibleRows(), 13) << "whatever the list's height";
}

}  // namespace
