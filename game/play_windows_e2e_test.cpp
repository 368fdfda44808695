// End to end through the game's windows, on the free game of the desktop's
// end-to-end test: the main menu by key, the options, a save into slot 3,
// a changed world, the load of slot 3 with the world back as saved (its
// seven files byte for byte), a building window whose production is
// stopped, a building demolished through its window, and quitting.
#include <gtest/gtest.h>

#include <vector>

#include "game/play_e2e_test_support.h"
#include "session/save_files.h"
#include "session/sound_manager.h"
#include "session/save_game.h"
#include "ui/windows/building_window.h"
#include "ui/windows/demolish_window.h"
#include "ui/windows/load_save_window.h"
#include "ui/windows/menu_windows.h"
#include "ui/windows/quit_window.h"
#include "ui/windows/register_game_windows.h"
#include "ui/windows/save_directory.h"
#include "world/map/build_predicates.h"
#include "world/map/landscape.h"

namespace {

constexpr uint16_t none = 0xFFFF;
constexpr uint8_t WOODCUTTER = 0;
constexpr uint8_t SCAN_M = 0x32;
constexpr uint8_t SCAN_Q = 0x10;
constexpr uint8_t SCAN_F1 = 0x3B;
constexpr uint8_t SCAN_ENTER = 0x1C;
constexpr uint8_t SCAN_ESCAPE = 0x01;
constexpr uint8_t SCAN_F12 = 0x58;
constexpr uint8_t SCAN_F11 = 0x57;
constexpr int16_t ALT = 0x10;

class PlayWindowsEndToEnd : public PLAY_E2E_TEST {
protected:
    void TearDown() override
    {
        ClearWindowMakers();
        PLAY_E2E_TEST::TearDown();
    }

    /// The free game of one human with the game's windows and a save
    /// folder; null when it did not start.
    GAME_DESKTOP* StartWithWindows()
    {
        ClearWindowMakers();
        RegisterBuildingAndMenuWindows();
        // A load during play reads the landscape as a stored object.
        RegisterLandscapeClasses();
        StartGame(0, {{0, control_human_mouse_1}}, "one_loading.png");
        if (HasFatalFailure() || !(DirExists("SAVE") || MakePath("SAVE"))) return nullptr;
        return session_->Desktop1();
    }

    void Key(uint8_t code, int16_t shift = 0)
    {
        EventManager()->Broadcast(new KEY_EVENT(event_key_pressed, code, shift));
        Frames(1, 0);
    }

    /// Clicks a point of a window (in the window's coordinates).
    void ClickIn(GAME_DESKTOP& desktop, const GUI_WINDOW& window, int16_t x, int16_t y)
    {
        Click(desktop, static_cast<int16_t>(window.Rect().x + x), static_cast<int16_t>(window.Rect().y + y));
        Frames(1, 0);
    }

    /// A finished building of the type on a free node near the player's
    /// headquarters.
    uint16_t FinishedNear(uint8_t type, int skip)
    {
        const MAPPOS hq_flag = HeadquartersFlag(0);
        for (int dy = -5; dy <= 5; ++dy)
            for (int dx = -5; dx <= 5; ++dx) {
                const int16_t x = static_cast<int16_t>((hq_flag.x + dx + MAP_SIZE.width) % MAP_SIZE.width);
                const int16_t y = static_cast<int16_t>((hq_flag.y + dy + MAP_SIZE.height) % MAP_SIZE.height);
                if (!CanBuildSmall(x, y) || skip-- > 0) continue;
                const uint16_t building = World().PlaceBuilding(uint16_t(x), uint16_t(y), type, 0);
                if (building == none) continue;
                EXPECT_TRUE(World().buildings->Complete(building));
                Frames(1, 0);
                return building;
            }
        return none;
    }

    BUILDING_WINDOW* BuildingWindowOf(GAME_DESKTOP& desktop, uint16_t building)
    {
        for (void* w = desktop.Windows().First(); w != nullptr; w = desktop.Windows().Next()) {
            auto* window = dynamic_cast<BUILDING_WINDOW*>(static_cast<GUI_WINDOW*>(w));
            if (window != nullptr && window->Building() == building) return window;
        }
        return nullptr;
    }

    /// M, the menu's options button, the options' save button: the save
    /// window (null when one of them did not open).
    LOAD_SAVE_WINDOW* SaveWindowThroughTheMenu(GAME_DESKTOP& desktop)
    {
        Key(SCAN_M);
        auto* menu = dynamic_cast<MAIN_MENU_WINDOW*>(desktop.FindWindow(window_kind::main_menu));
        if (menu == nullptr) return nullptr;
        ClickIn(desktop, *menu, 12 + 83, 183 + 16);
        auto* options = dynamic_cast<OPTIONS_WINDOW*>(desktop.FindWindow(window_kind::options));
        if (options == nullptr) return nullptr;
        ClickIn(desktop, *options, 17 + 18, 232 + 18);
        EXPECT_EQ(desktop.FindWindow(window_kind::options), nullptr) << "the save button closes the options";
        return dynamic_cast<LOAD_SAVE_WINDOW*>(desktop.FindWindow(window_kind::save));
    }

    /// The same and the save window's slot.
    void SaveThroughTheMenu(GAME_DESKTOP& desktop, int slot)
    {
        LOAD_SAVE_WINDOW* save = SaveWindowThroughTheMenu(desktop);
        ASSERT_NE(save, nullptr);
        ClickIn(desktop, *save, 125, static_cast<int16_t>(22 + 22 * slot + 10));
        EXPECT_EQ(desktop.FindWindow(window_kind::save), nullptr) << "saved";
    }

    MAPPOS NodeOf(uint16_t building) const
    {
        SetCursorToBuilding(building);
        return MAP_CURSOR;
    }

    static std::vector<std::vector<uint8_t>> Files(uint16_t number)
    {
        const SAVE_SET set = ReadSaveSet(number);
        std::vector<std::vector<uint8_t>> files;
        for (int file = 0; file < save_file_count; ++file) files.push_back(set.bytes[file]);
        return files;
    }
};

TEST_F(PlayWindowsEndToEnd, MenuOptionsSaveLoadBuildingWindowDemolishAndQuit)
{
    GAME_DESKTOP* playing = StartWithWindows();
    ASSERT_NE(playing, nullptr);
    GAME_DESKTOP& desktop = *playing;

    // Every window of the way is opened and closed once first, so that
    // both saves below find the same remembered places in the desktop file.
    LOAD_SAVE_WINDOW* save = SaveWindowThroughTheMenu(desktop);
    ASSERT_NE(save, nullptr);
    ClickIn(desktop, *save, 125, 255 + 10);
    EXPECT_EQ(desktop.FindWindow(window_kind::save), nullptr) << "cancelled";
    Key(SCAN_M);
    EXPECT_EQ(desktop.FindWindow(window_kind::main_menu), nullptr) << "M again closes the menu";
    Key(SCAN_F1);
    ASSERT_NE(desktop.FindWindow(window_kind::load), nullptr);
    Key(SCAN_ESCAPE);
    EXPECT_EQ(desktop.FindWindow(window_kind::load), nullptr);

    // M, the options, their save button and slot 3: the game is saved.
    SaveThroughTheMenu(desktop, 3);
    SAVE_DIRECTORY directory;
    ReadSaveDirectory(directory);
    EXPECT_EQ(+directory.slots[3].used, 1);
    EXPECT_EQ(NewestSaveNumber(), 903);
    const auto saved = Files(903);

    // The world changes: a woodcutter stands and the game runs on.
    const uint16_t woodcutter = FinishedNear(WOODCUTTER, 0);
    ASSERT_NE(woodcutter, none);
    Frames(20, 2);

    // F1 opens the load window; slot 3 brings the saved world back, and the
    // same way into slot 4 saves the very same seven files.
    Key(SCAN_F1);
    auto* load = dynamic_cast<LOAD_SAVE_WINDOW*>(desktop.FindWindow(window_kind::load));
    ASSERT_NE(load, nullptr);
    ClickIn(desktop, *load, 125, 22 + 22 * 3 + 10);
    EXPECT_EQ(desktop.FindWindow(window_kind::load), nullptr);
    EXPECT_EQ(desktop.FindWindow(window_kind::main_menu), nullptr) << "the load closed every window";
    EXPECT_FALSE(World().buildings->IsInUse(woodcutter) &&
                 World().buildings->GetRecord(woodcutter)->type == WOODCUTTER);
    SaveThroughTheMenu(desktop, 4);
    const auto again = Files(904);
    for (int file = 0; file < save_file_count; ++file)
        EXPECT_TRUE(again[file] == saved[file]) << SaveFileName(static_cast<SAVE_FILE>(file), 904);
    Key(SCAN_M);

    // A click on a building opens its window; its stop button stops it.
    const uint16_t building = FinishedNear(WOODCUTTER, 0);
    ASSERT_NE(building, none);
    ClickNode(desktop, NodeOf(building));
    BUILDING_WINDOW* window = BuildingWindowOf(desktop, building);
    ASSERT_NE(window, nullptr);
    ASSERT_NE(window->StopButton(), nullptr);
    ClickIn(desktop, *window, 84 + 16, static_cast<int16_t>(window->Rect().h - 47 + 16));
    EXPECT_NE(World().buildings->GetRecord(building)->TestState(building_state::stopped), 0);
    EXPECT_STREQ(window->StopButton()->Picture(), "io179");

    // Its demolish button asks; the demolish window's yes destroys it.
    ClickIn(desktop, *window, 50 + 17, static_cast<int16_t>(window->Rect().h - 47 + 16));
    EXPECT_EQ(BuildingWindowOf(desktop, building), nullptr);
    auto* demolish = dynamic_cast<DEMOLISH_WINDOW*>(desktop.FindWindow(window_kind::demolish));
    ASSERT_NE(demolish, nullptr);
    ClickIn(desktop, *demolish, 14 + 33, 140 + 20);
    EXPECT_FALSE(World().buildings->IsInUse(building) && World().buildings->GetRecord(building)->type == WOODCUTTER);
    EXPECT_EQ(desktop.FindWindow(window_kind::demolish), nullptr);

    // Alt+Q asks; Enter ends the game.
    Key(SCAN_Q, ALT);
    ASSERT_NE(dynamic_cast<QUIT_WINDOW*>(desktop.FindWindow(window_kind::quit)), nullptr);
    EventManager()->Broadcast(new KEY_EVENT(event_key_pressed, SCAN_ENTER, 0));
    EXPECT_EQ(desktop.FindWindow(window_kind::quit), nullptr);
    MapViewsUpdate();
    EXPECT_TRUE(session_->AllDesktopsClosed());
}

TEST_F(PlayWindowsEndToEnd, TheOptionsQuitButtonMakesLeavingEndTheGameRatherThanRestartIt)
{
    GAME_DESKTOP* playing = StartWithWindows();
    ASSERT_NE(playing, nullptr);
    GAME_DESKTOP& desktop = *playing;
    ASSERT_TRUE(session_->RequestResolution(1));
    ASSERT_NE(session_->RestartRequested(), 0);

    Key(SCAN_F12);
    auto* options = dynamic_cast<OPTIONS_WINDOW*>(desktop.FindWindow(window_kind::options));
    ASSERT_NE(options, nullptr);
    ClickIn(desktop, *options, 39 + 84, 385 + 12);  // "quit"
    EXPECT_EQ(session_->RestartRequested(), 0);
    EXPECT_EQ(desktop.FindWindow(window_kind::options), nullptr);
    ASSERT_NE(dynamic_cast<QUIT_WINDOW*>(desktop.FindWindow(window_kind::quit)), nullptr);
    EventManager()->Broadcast(new KEY_EVENT(event_key_pressed, SCAN_ENTER, 0));
    MapViewsUpdate();
    EXPECT_TRUE(session_->AllDesktopsClosed());
}

TEST_F(PlayWindowsEndToEnd, TheMusicSavedWithTheGameComesBackAfterALoadDuringPlay)
{
    GAME_DESKTOP* playing = StartWithWindows();
    ASSERT_NE(playing, nullptr);
    ASSERT_TRUE(SoundStart());
    struct SOUND_RUNNING {
        ~SOUND_RUNNING() { SoundStop(); }
    } const stop_at_the_end;
    SoundMusicOn();
    GAME_DESKTOP& desktop = *playing;

    // F11 and the music window's third song.
    Key(SCAN_F11);
    auto* music = desktop.FindWindow(window_kind::music);
    ASSERT_NE(music, nullptr);
    ClickIn(desktop, *music, 11 + 2 * 40 + 20, 21 + 15);
    EXPECT_EQ(SoundSongNumber(), 3);
    Key(SCAN_F11);
    SaveThroughTheMenu(desktop, 5);

    // The options' music switch turns it off.
    Key(SCAN_F12);
    auto* options = dynamic_cast<OPTIONS_WINDOW*>(desktop.FindWindow(window_kind::options));
    ASSERT_NE(options, nullptr);
    ClickIn(desktop, *options, 58 + 18, 280 + 18);
    EXPECT_EQ(SoundSongNumber(), 0);
    Key(SCAN_F12);

    // F1 and slot 5: the game comes back with its song.
    Key(SCAN_F1);
    auto* load = dynamic_cast<LOAD_SAVE_WINDOW*>(desktop.FindWindow(window_kind::load));
    ASSERT_NE(load, nullptr);
    ClickIn(desktop, *load, 125, 22 + 22 * 5 + 10);
    EXPECT_EQ(desktop.FindWindow(window_kind::load), nullptr);
    EXPECT_EQ(SoundSongNumber(), 3);
}

}  // namespace
