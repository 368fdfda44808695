// End to end: the busy game saved at a late step and loaded again, seen on
// a game desktop of a lake player, whose statistics, settings, message and
// ship windows are opened through the window factory and used as a player
// uses them; every change is checked in the world's records.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "engine/core/dos_utils.h"
#include "engine/core/file.h"
#include "engine/devices/event_manager.h"
#include "engine/devices/mouse.h"
#include "engine/gfx/desktop_decoration.h"
#include "engine/gfx/engine_resources.h"
#include "engine/gfx/screen_target.h"
#include "engine/gui/gui_hooks.h"
#include "engine/gui/gui_test_support.h"
#include "session/resources/game_texts.h"
#include "session/resources/resource_set.h"
#include "session/resources/resource_test_support.h"
#include "session/save_game.h"
#include "session/world_container.h"
#include "tools/economy_script/busy_world.h"
#include "tools/economy_script/scripted_game_test_support.h"
#include "ui/desktop/game_desktop.h"
#include "ui/landscape/landscape_painter.h"
#include "ui/windows/economy_settings_windows.h"
#include "ui/windows/message_window.h"
#include "ui/windows/register_game_windows.h"
#include "ui/windows/ship_window.h"
#include "world/figures/figure_pool.h"
#include "world/players/player_stats.h"
#include "world/pools/player_settings.h"
#include "world/pools/ship_pool.h"
#include "world/world.h"
#include "world/world_ptrs.h"

namespace {

constexpr uint32_t saved_at = 30000;
constexpr uint16_t save_number = 7;
constexpr uint8_t lake_player = busy_map::lake_players[0];

class BusyWindowsTest : public SCRIPTED_GAME_TEST {
protected:
    void TearDown() override
    {
        desktop_.reset();
        ClearWindowMakers();
        texts_.reset();
        resources_.reset();
        // The game goes after the graphics published over it: they hand its
        // stones in the air back as the current ones when they go.
        busy_.reset();
        SetCurrentScreenTarget(nullptr);
        screen_.reset();
        if (ENGINE_ARCHIVE != nullptr) CloseEngineResources();
        ResetGuiHooks();
        EventManagerStop();
        MiceStop();
        PointerUpdatesOff();
        SCRIPTED_GAME_TEST::TearDown();
    }

    /// The interface of a game over the running world: graphics, texts,
    /// a 1024 x 768 screen and one desktop of the lake player.
    GAME_DESKTOP& Desktop()
    {
        MiceStart();
        EventManagerStart();
        ResetGuiHooks();
        OpenEngineResources(false);
        resources_ = std::make_unique<RESOURCE_SET>(*GreyRampPalette());
        texts_ = std::make_unique<GAME_TEXTS>();
        screen_ = std::make_unique<RECORDING_SCREEN>(1024, 768);
        SetCurrentScreenTarget(screen_.get());
        LoadDesktopDecoration();
        ClearWindowMakers();
        RegisterEconomyAndMessageWindows();
        desktop_ = std::make_unique<GAME_DESKTOP>(desktop_area::whole, 0);
        desktop_->SetPlayer(lake_player);
        desktop_->MakeCurrent();
        return *desktop_;
    }

    static void CentreOf(GAME_DESKTOP& desktop, int16_t& x, int16_t& y)
    {
        MapViewsUpdate();
        desktop.MainView()->Painter()->CentreNode(x, y);
    }

    std::unique_ptr<BUSY_WORLD> busy_;
    std::unique_ptr<RESOURCE_SET> resources_;
    std::unique_ptr<GAME_TEXTS> texts_;
    std::unique_ptr<RECORDING_SCREEN> screen_;
    std::unique_ptr<GAME_DESKTOP> desktop_;
};

TEST_F(BusyWindowsTest, ALakePlayersWindowsOverTheBusyGameLoadedFromItsSave)
{
    UseTestDataSet();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(SetCurrentDrive('C' - 'A' + 1)) << "the map and the save go into the scratch directory";
    std::filesystem::create_directory(dir_->File("SAVE"));
    busy_ = std::make_unique<BUSY_WORLD>();
    BUSY_WORLD& busy = *busy_;
    ASSERT_TRUE(busy.ok);
    busy.Run(saved_at);
    ASSERT_TRUE(SaveGame(*busy.container, save_number));
    busy.Run(50);
    ASSERT_TRUE(LoadGame(*busy.container, save_number));
    ASSERT_EQ(GAME_TIME, saved_at);
    engine::FILE::AddSearchDir("T:\\");
    GAME_DESKTOP& desktop = Desktop();

    // The statistics windows open and draw.
    for (uint16_t kind : {12, 13, 14, 22, 28}) {
        EXPECT_EQ(desktop.CreateWindow(kind, 0, 0, 0), 1) << "kind " << kind;
        EXPECT_TRUE(desktop.Update()) << "kind " << kind;
    }
    for (uint16_t kind : {12, 13, 14, 22, 28}) desktop.CloseWindow(kind);
    EXPECT_TRUE(desktop.Update());

    // Each settings window changes one value of the lake player.
    PLAYER_SETTINGS& settings = *WORLD_PTRS.settings;
    ASSERT_EQ(desktop.CreateWindow(2, 0, 0, 0), 1);
    uint8_t* parameters = PLAYER_STATISTICS[lake_player].parameters;
    parameters[1] = 50;
    desktop.FindWindow(2)->Command(nullptr, PARAMETER_ROWS_TABLE[1].increase_command, 0, 0);
    EXPECT_EQ(parameters[1], 75);
    ASSERT_EQ(desktop.CreateWindow(1, 0, 0, 0), 1);
    settings.SetDistribution(lake_player, 0, 1, 40);
    desktop.FindWindow(1)->Command(nullptr, economy_command::first_lower + 1, 0, 0);
    EXPECT_EQ(settings.GetDistribution(lake_player, 0, 1), 30);
    ASSERT_EQ(desktop.CreateWindow(21, 0, 0, 0), 1);
    settings.SetToolShare(lake_player, 20, 50);
    desktop.FindWindow(21)->Command(nullptr, economy_command::first_tool_raise + 4, 0, 0);
    EXPECT_EQ(settings.GetToolShare(lake_player, 20), 60);
    ASSERT_EQ(desktop.CreateWindow(24, 0, 0, 0), 1);
    const uint8_t fifth = settings.FindTransportPosition(lake_player, 4);
    desktop.FindWindow(24)->Command(nullptr, economy_command::one_up, 0, 0);
    EXPECT_EQ(settings.FindTransportPosition(lake_player, 3), fifth);
    EXPECT_TRUE(desktop.Update());
    for (uint16_t kind : {1, 2, 21, 24}) desktop.CloseWindow(kind);
    EXPECT_TRUE(desktop.Update());

    // The message window's go-to moves the main view to the message's place.
    desktop.ToggleMessages();
    auto* messages = dynamic_cast<MESSAGE_WINDOW*>(desktop.MessageWindow());
    ASSERT_NE(messages, nullptr);
    ASSERT_GT(messages->Count(), 0u) << "the lake player has had no message";
    messages->Command(nullptr, message_command::first, 0, 0);
    for (uint32_t i = 0; i < messages->Count() && messages->Current()->x == -1; ++i)
        messages->Command(nullptr, message_command::next, 0, 0);
    const MESSAGE* shown = messages->Current();
    ASSERT_NE(shown, nullptr);
    // Packed fields are copied out before they are compared.
    const int16_t place_x = shown->x;
    const int16_t place_y = shown->y;
    ASSERT_NE(place_x, -1) << "no message of the lake player has a place";
    EXPECT_TRUE(desktop.Update());
    messages->Command(nullptr, message_command::go_to, 0, 0);
    EXPECT_TRUE(desktop.Update());
    int16_t x = 0;
    int16_t y = 0;
    CentreOf(desktop, x, y);
    EXPECT_EQ(x, place_x);
    EXPECT_EQ(y, place_y);
    desktop.ToggleMessages();
    EXPECT_TRUE(desktop.Update());

    // A ship window on the lake player's first ship, and the view sent to it.
    const uint16_t ship = WORLD_PTRS.ships->FirstOfPlayer(lake_player);
    ASSERT_NE(ship, 0xFFFF) << "the lake player has no ship";
    ASSERT_EQ(desktop.CreateWindow(23, -1, 0, 0), 1);
    auto* ships = dynamic_cast<SHIP_WINDOW*>(desktop.FindWindow(23));
    ASSERT_NE(ships, nullptr);
    EXPECT_EQ(ships->Ship(), ship);
    EXPECT_TRUE(desktop.Update());
    ships->Command(nullptr, ship_command::go_to_ship, 0, 0);
    EXPECT_TRUE(desktop.Update());
    uint16_t ship_x = 0;
    uint16_t ship_y = 0;
    const FIGURE_POOL& figures = *WORLD_PTRS.figures;
    figures.GetPos(*figures.GetRecord(WORLD_PTRS.ships->GetRecord(ship)->figure), ship_x, ship_y);
    CentreOf(desktop, x, y);
    EXPECT_EQ(x, ship_x);
    EXPECT_EQ(y, ship_y);
}

}  // namespace
