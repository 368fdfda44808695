// The load and save window on game desktops over a running game: save into
// a slot, list it, load it back with the world as saved; a refused save;
// two save windows and an autosave interleaved; loads refused for another
// number of human players; a load in split screen closing both desktops'
// windows; the autosave interval buttons; and the start menu's load.
#include "ui/windows/load_save_window.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <memory>
#include <vector>

#include "engine/core/dos_utils.h"
#include "engine/gui/button.h"
#include "engine/gui/desktop.h"
#include "engine/gui/panel.h"
#include "session/map_game_test_fixture.h"
#include "session/save_files.h"
#include "session/save_game.h"
#include "session/world_container.h"
#include "ui/windows/menu_windows.h"
#include "ui/windows/save_directory.h"
#include "ui/windows/windows_desktop_test_support.h"
#include "world/hooks/ui_hooks.h"

namespace {

constexpr uint8_t BAKERY = 11;

// The meadow map writer of the running-game tests.
struct MAP_WRITER : MAP_GAME_TEST {
    using MAP_GAME_TEST::WriteMeadowMap;
};

// RecordSound is a free function with no state of its own, so the effects are gathered in this
// file-wide list; SetUp clears it for each test.
std::vector<uint16_t> SOUNDS;
void RecordSound(uint16_t effect)
{
    SOUNDS.push_back(effect);
}

// The start menu's desktop, as far as the load window sees it.
class MENU_STAND_IN : public DESKTOP {
public:
    MENU_STAND_IN() : DESKTOP(RECT{0, 0, 640, 480}, "menu", nullptr, 0) {}
    intptr_t Command(GUI_ELEMENT* sender, uint16_t command, intptr_t a, intptr_t b) override
    {
        // Noted before the base class handles it, so the list keeps the order of arrival whatever
        // the base does with the command.
        commands.push_back({command, a});
        return DESKTOP::Command(sender, command, a, b);
    }
    struct SENT {
        uint16_t command;
        intptr_t argument;
    };
    std::vector<SENT> commands;
};

class LoadSaveWindowTest : public WINDOWS_DESKTOP_TEST {
protected:
    void SetUp() override
    {
        WINDOWS_DESKTOP_TEST::SetUp();
        // A failed ASSERT in the base SetUp leaves only that function, so this one has to stop by
        // itself.
        if (HasFatalFailure()) return;
        ASSERT_TRUE(DirExists("SAVE") || MakePath("SAVE"));
        // The data tree is shared by every test of the program: each test
        // counts slots and sequence numbers from an empty save folder, and
        // leaves it empty, as the data set ships it.
        EmptySaveFolder();
        SOUNDS.clear();
    }
    void TearDown() override
    {
        // The desktops go before the container, since their windows show its world. The free-space
        // report for drive T is then withdrawn, or the refused-save test would make later saves
        // fail too.
        first_.reset();
        second_.reset();
        container_.reset();
        PlatformReportDriveFree('T', std::nullopt);
        EmptySaveFolder();
        WINDOWS_DESKTOP_TEST::TearDown();
    }

    // Finds the folder whatever the case of its name, since the file system may tell SAVE from
    // save, and removes what is in it but not the folder itself. The lambda takes an unsigned char
    // because toupper is undefined for negative values.
    void EmptySaveFolder()
    {
        for (const auto& entry : std::filesystem::directory_iterator(game_folder_)) {
            std::string name = entry.path().filename().string();
            std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::toupper(c); });
            if (name != "SAVE") continue;
            for (const auto& file : std::filesystem::directory_iterator(entry.path()))
                std::filesystem::remove_all(file.path());
        }
    }

    /// A running game on a 32 x 32 meadow with player 0's headquarters, and
    /// one desktop (or two, with player 1 a human on the second mouse).
    void StartGame(bool split = false)
    {
        // The map is written under the name in the control block before the container is made. The
        // title is set afterwards and returns in the name of the saves as 'abc'.
        GAME_CONTROL = InitialGameControlBlock();
        std::strcpy(GAME_CONTROL.map_file_name, "isle.wld");
        MAP_WRITER::WriteMeadowMap("isle.wld", 32, 32, [] {});
        container_ = std::make_unique<WORLD_CONTAINER>();
        std::strcpy(GAME_CONTROL.map_title, "abc");
        GAME_CONTROL.slots[0] = PLAYER_SLOT{1, 0, control_human_mouse_1, 0, 0, {}};
        // In split screen the second slot is a human too, which makes the running game one of two
        // human players; otherwise the computer plays it and the count is one.
        GAME_CONTROL.slots[1] = PLAYER_SLOT{1, 1, split ? control_human_mouse_2 : control_computer, 3, 0, {}};
        UpdateBuildQualityAll();
        ASSERT_NE(container_->world->PlaceBuilding(16, 16, building_type::headquarters, 0), BUILDING_POOL::none);
        UpdateBuildQualityAll();
        CURRENT_CLIMATE = 0;
        store_ = std::make_unique<TEST_TEXTURE_STORE>();
        screen_ = std::make_unique<RECORDING_SCREEN>(640, 480);
        SetCurrentScreenTarget(screen_.get());
        LoadDesktopDecoration();
        if (split)
            TwoDesktops();
        else
            OneDesktop();
        // Hooked last, so sounds made while the game is set up are not recorded.
        WORLD_UI.play_sound_effect = RecordSound;
    }

    // Opens the window through the desktop, as the game does. The result is null if no window of
    // that kind is found or it is of another class, so callers assert on it.
    LOAD_SAVE_WINDOW* OpenOn(GAME_DESKTOP& desktop, uint16_t kind)
    {
        desktop.MakeCurrent();
        desktop.CreateWindow(kind, 0, 0, 0);
        return dynamic_cast<LOAD_SAVE_WINDOW*>(desktop.FindWindow(kind));
    }

    /// The seven files of a save number as bytes.
    static std::vector<std::vector<uint8_t>> Files(uint16_t number)
    {
        std::vector<std::vector<uint8_t>> files;
        const SAVE_SET set = ReadSaveSet(number);
        for (int file = 0; file < save_file_count; ++file) files.push_back(set.bytes[file]);
        return files;
    }

    // Reads the directory from disk, so the tests see what was written and not a window's own
    // copy.
    static SAVE_DIRECTORY Directory()
    {
        SAVE_DIRECTORY directory;
        ReadSaveDirectory(directory);
        return directory;
    }

    std::unique_ptr<WORLD_CONTAINER> container_;
};

TEST_F(LoadSaveWindowTest, ASaveIsListedAndLoadsBackTheWorldAsItWasSaved)
{
    StartGame();
    ASSERT_FALSE(HasFatalFailure());
    // Eight units of game time make a second: 31200 / 8 is 3900 seconds, or 1:05, the time
    // expected in the slot's name below.
    GAME_TIME = (3600 + 5 * 60) * 8;
    LOAD_SAVE_WINDOW* save = OpenOn(*first_, window_kind::save);
    ASSERT_NE(save, nullptr);
    EXPECT_EQ(save->Rect().h, 340);
    Send(*save, static_cast<uint16_t>(load_save_command::first_slot + 3));
    EXPECT_FALSE(IsOpen(save));
    Settle();
    const SAVE_DIRECTORY directory = Directory();
    // The plus promotes the small field to an int, so a failure prints a number and not a
    // character, and the macro binds to a temporary instead of the field.
    EXPECT_EQ(+directory.slots[3].used, 1);
    EXPECT_EQ(+directory.slots[3].sequence, 1u);
    EXPECT_STREQ(directory.slots[3].name, "'abc'-1:05");
    // Slot 3 is save number 900 + 3.
    EXPECT_EQ(NewestSaveNumber(), 903);
    const auto saved = Files(903);

    // The load window lists it as a button; empty slots are plain lines.
    LOAD_SAVE_WINDOW* load = OpenOn(*first_, window_kind::load);
    ASSERT_NE(load, nullptr);
    EXPECT_EQ(load->Rect().h, 320);
    int buttons = 0, empty_lines = 0;
    // The step sets child to null, so the body runs once at most. The probe at y 93 lies five
    // below the top of slot 3's line. If nothing were found there, buttons would stay 0 and the
    // sum below would fail.
    for (GUI_ELEMENT* child = load->ChildAt(RECT{20, 22 + 22 * 3 + 5, 1, 1}); child != nullptr; child = nullptr) {
        auto* line = dynamic_cast<STRING_BUTTON*>(child);
        ASSERT_NE(line, nullptr);
        EXPECT_STREQ(line->Text(), "#1: 'abc'-1:05");
        ++buttons;
    }
    // Slot 10 is among these: the load window lists the autosave slot, empty here, as well.
    for (int slot : {0, 1, 2, 4, 10}) {
        auto* line = dynamic_cast<TEXT_LABEL*>(load->ChildAt(RECT{20, static_cast<int16_t>(22 + 22 * slot + 5), 1, 1}));
        ASSERT_NE(line, nullptr) << slot;
        EXPECT_EQ(line->TextId(), 316);
        ++empty_lines;
    }
    // One button for slot 3 and five empty lines.
    EXPECT_EQ(buttons + empty_lines, 6);

    // The world changes; loading slot 3 brings it back as saved.
    const uint16_t bakery = container_->world->PlaceBuilding(12, 12, BAKERY, 0);
    ASSERT_NE(bakery, BUILDING_POOL::none);
    // The clock moves on as well, so the load has to bring back more than the buildings.
    GAME_TIME += 800;
    Send(*load, static_cast<uint16_t>(load_save_command::first_slot + 3));
    EXPECT_FALSE(IsOpen(load));
    EXPECT_TRUE(SOUNDS.empty());
    EXPECT_FALSE(WORLD_PTRS.buildings->IsInUse(bakery));
    // Saving the loaded world under another number and comparing every file byte for byte covers
    // the whole saved state, not just the bakery and the clock.
    ASSERT_TRUE(SaveGame(*container_, 904));
    const auto again = Files(904);
    for (int file = 0; file < save_file_count; ++file)
        EXPECT_TRUE(again[file] == saved[file]) << SaveFileName(static_cast<SAVE_FILE>(file), 904);
}

TEST_F(LoadSaveWindowTest, ARefusedSaveLeavesTheSlotAndTheWindowSaysSo)
{
    StartGame();
    ASSERT_FALSE(HasFatalFailure());
    LOAD_SAVE_WINDOW* save = OpenOn(*first_, window_kind::save);
    ASSERT_NE(save, nullptr);
    // This first save succeeds and closes its window, so slot 2 has an entry that the refused save
    // could damage.
    Send(*save, static_cast<uint16_t>(load_save_command::first_slot + 2));
    Settle();
    const SAVE_DIRECTORY before = Directory();
    save = OpenOn(*first_, window_kind::save);
    ASSERT_NE(save, nullptr);
    // From here on the drive reports too little free space for a save, and SaveGame refuses.
    PlatformReportDriveFree('T', 1000);
    Send(*save, static_cast<uint16_t>(load_save_command::first_slot + 2));
    // One refusal falls on a used slot and one on an empty slot; the window has to stay open after
    // the first for the second to reach it.
    Send(*save, static_cast<uint16_t>(load_save_command::first_slot + 5));
    EXPECT_TRUE(IsOpen(save));
    EXPECT_EQ(save->StatusLine()->TextId(), SAVE_FAILED_TEXT);
    // SaveInto plays no sound of its own on failure, so these two come from the save beneath it,
    // one for each attempt.
    EXPECT_EQ(SOUNDS, (std::vector<uint16_t>{REFUSED_SOUND, REFUSED_SOUND}));
    const SAVE_DIRECTORY after = Directory();
    // The whole directory is compared, so a changed counter or sequence number would show as well
    // as a changed name.
    EXPECT_EQ(std::memcmp(&before, &after, sizeof before), 0);
    EXPECT_FALSE(FileExists(SaveFileName(save_cntrl, 905).c_str()));
}

TEST_F(LoadSaveWindowTest, TwoSaveWindowsAndAnAutosaveInterleavedLoseNoEntry)
{
    StartGame(true);
    ASSERT_FALSE(HasFatalFailure());
    // Both windows are opened before anything is saved, so each holds a snapshot of an empty
    // directory. If one wrote its snapshot back as it stood, the entries made in the meantime
    // would be lost.
    LOAD_SAVE_WINDOW* left = OpenOn(*first_, window_kind::save);
    LOAD_SAVE_WINDOW* right = OpenOn(*second_, window_kind::save);
    ASSERT_NE(left, nullptr);
    ASSERT_NE(right, nullptr);
    GAME_CONTROL.autosave_interval = 1;
    GAME_CONTROL.autosave_slot = 10;
    // The counter stands one short of the first interval's length, so the single tick below makes
    // the autosave into slot 10.
    GAME_CONTROL.autosave_counter = 7199;
    AutosaveTick();
    first_->MakeCurrent();
    Send(*left, static_cast<uint16_t>(load_save_command::first_slot + 1));
    second_->MakeCurrent();
    Send(*right, static_cast<uint16_t>(load_save_command::first_slot + 2));
    const SAVE_DIRECTORY directory = Directory();
    for (int slot : {1, 2, 10}) {
        EXPECT_EQ(+directory.slots[slot].used, 1) << slot;
        EXPECT_EQ(+directory.slots[slot].human_players, 2) << slot;
    }
    // The sequence numbers follow the order of writing: the autosave first, then the left window,
    // then the right one. The shared counter ends at the last of them.
    EXPECT_EQ(+directory.slots[10].sequence, 1u);
    EXPECT_EQ(+directory.slots[1].sequence, 2u);
    EXPECT_EQ(+directory.slots[2].sequence, 3u);
    EXPECT_EQ(+directory.counter, 3u);
}

TEST_F(LoadSaveWindowTest, ALoadInSplitScreenClosesTheWindowsOfBothDesktopsFirst)
{
    StartGame(true);
    ASSERT_FALSE(HasFatalFailure());
    // The files and the directory entry are made directly, without a save window. The entry names
    // two human players to match the split-screen game, or the load would be refused.
    ASSERT_TRUE(SaveGame(*container_, 906));
    SaveAutosaveSlot(6, 2);
    second_->MakeCurrent();
    // Each desktop gets a window of its own besides the load window, so the test shows that both
    // are cleared and not only the one that was clicked.
    second_->CreateWindow(window_kind::options, 0, 0, 0);
    first_->MakeCurrent();
    first_->CreateWindow(window_kind::main_menu, 0, 0, 0);
    LOAD_SAVE_WINDOW* load = OpenOn(*first_, window_kind::load);
    ASSERT_NE(load, nullptr);
    Send(*load, static_cast<uint16_t>(load_save_command::first_slot + 6));
    // No refusal sound means the load itself went through, not just the closing of windows.
    EXPECT_TRUE(SOUNDS.empty());
    EXPECT_EQ(first_->FindWindow(window_kind::main_menu), nullptr);
    EXPECT_EQ(second_->FindWindow(window_kind::options), nullptr);
    EXPECT_EQ(first_->FindWindow(window_kind::load), nullptr);
}

TEST_F(LoadSaveWindowTest, AGameOfAnotherNumberOfHumansIsNotLoaded)
{
    StartGame();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(SaveGame(*container_, 907));
    // The save was made by a game with one human, but its entry says two. The files themselves are
    // good, so the refusal can come only from the number in the entry.
    SaveAutosaveSlot(7, 2);
    const uint16_t bakery = container_->world->PlaceBuilding(12, 12, BAKERY, 0);
    LOAD_SAVE_WINDOW* load = OpenOn(*first_, window_kind::load);
    ASSERT_NE(load, nullptr);
    Send(*load, static_cast<uint16_t>(load_save_command::first_slot + 7));
    EXPECT_EQ(SOUNDS, std::vector<uint16_t>{REFUSED_SOUND});
    // The bakery was placed after the save, so it would be gone if the world had been loaded after
    // all.
    EXPECT_TRUE(WORLD_PTRS.buildings->IsInUse(bakery));
    EXPECT_FALSE(IsOpen(load));
}

TEST_F(LoadSaveWindowTest, TheIntervalButtonsTakeEffectAtOnce)
{
    StartGame();
    ASSERT_FALSE(HasFatalFailure());
    // Starting from interval 2 with a running count shows both that the window marks the present
    // choice when it opens and that a click changes the two values.
    GAME_CONTROL.autosave_interval = 2;
    GAME_CONTROL.autosave_counter = 500;
    LOAD_SAVE_WINDOW* save = OpenOn(*first_, window_kind::save);
    ASSERT_NE(save, nullptr);
    EXPECT_TRUE(save->IntervalButton(2)->IsSelected());
    Send(*save, static_cast<uint16_t>(load_save_command::first_interval + 4));
    EXPECT_EQ(+GAME_CONTROL.autosave_interval, 4u);
    EXPECT_EQ(+GAME_CONTROL.autosave_counter, 0u);
    for (int k = 0; k < AUTOSAVE_INTERVAL_COUNT; ++k) EXPECT_EQ(save->IntervalButton(k)->IsSelected(), k == 4) << k;
    // Cancel closes the window but does not undo the interval chosen before.
    Send(*save, load_save_command::cancel);
    EXPECT_FALSE(IsOpen(save));
    EXPECT_EQ(+GAME_CONTROL.autosave_interval, 4u);
    // The save window never lists the autosave slot.
    save = OpenOn(*first_, window_kind::save);
    // Slot 10 would be probed at y 247. In the save window that falls in the gap between slot 9's
    // line, which ends at 240, and Cancel, which starts at 255.
    GUI_ELEMENT* line = save->ChildAt(RECT{20, static_cast<int16_t>(22 + 22 * 10 + 5), 1, 1});
    EXPECT_EQ(dynamic_cast<BUTTON*>(line), nullptr);
    EXPECT_EQ(dynamic_cast<PANEL*>(line), nullptr);
    // The same probe for slot 9, at y 225, must hit a button, which shows that the probe itself
    // works.
    EXPECT_NE(dynamic_cast<BUTTON*>(save->ChildAt(RECT{20, static_cast<int16_t>(22 + 22 * 9 + 5), 1, 1})), nullptr);
}

TEST_F(LoadSaveWindowTest, FromTheStartMenuTheChosenSaveGoesToTheMenu)
{
    SAVE_DIRECTORY directory = Directory();
    // An entry in the directory is enough, with no save files behind it, because the window only
    // passes the number on. No game is started either, so no game desktop exists and LoadFrom
    // takes the menu's way.
    FillSaveSlot(directory, 8, 1);
    WriteSaveDirectory(directory);
    MENU_STAND_IN menu;
    auto* load = new LOAD_SAVE_WINDOW(menu, load_save_mode::load);
    menu.AddWindow(load);
    // With no game desktop the window is centred in the menu, 195 from the left.
    EXPECT_EQ(load->Rect().x, (640 - 250) / 2);
    Send(*load, static_cast<uint16_t>(load_save_command::first_slot + 7));  // empty: nothing
    Send(*load, static_cast<uint16_t>(load_save_command::first_slot + 8));
    ASSERT_FALSE(menu.commands.empty());
    // The first command recorded is the one for slot 8, so the click on the empty slot 7 sent
    // nothing to the menu.
    EXPECT_EQ(menu.commands[0].command, load_save_command::load_from_menu);
    EXPECT_EQ(menu.commands[0].argument, 908);
}

}  // namespace
