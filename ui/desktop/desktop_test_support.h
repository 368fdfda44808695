// For the game desktop's tests: a meadow world of player 0 (the transport
// tests' world), the data set's engine and GUI archives with the system
// fonts, a texture store made in memory, an event manager and a screen that
// records what reaches it. Desktops are made on demand, one or two.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/dos_utils.h"
#include "engine/devices/event.h"
#include "engine/devices/event_manager.h"
#include "engine/devices/mouse.h"
#include "engine/gfx/desktop_decoration.h"
#include "engine/gfx/engine_resources.h"
#include "engine/gfx/gfx_classes.h"
#include "engine/gfx/resource_archive.h"
#include "engine/gui/gui_hooks.h"
#include "engine/gui/gui_pictures.h"
#include "engine/gui/gui_test_support.h"
#include "platform/dos/drive_map.h"
#include "session/game_loop_values.h"
#include "test_support/mkdata_run_test_support.h"
#include "ui/desktop/game_desktop.h"
#include "ui/desktop/road_builder.h"
#include "ui/landscape/landscape_test_support.h"
#include "world/transport/transport_test_fixture.h"

class DESKTOP_TEST : public TRANSPORT_TEST {
protected:
    void SetUp() override
    {
        TRANSPORT_TEST::SetUp();
        static TEMP_FOLDER data;
        static bool made = false;
        game_folder_ = data.path() / "game";
        if (!made) {
            const COMMAND_RESULT run = CopyDataSet(data);
            ASSERT_EQ(run.exit_code, 0) << run.output;
            made = true;
        }
        ASSERT_TRUE(PlatformMapDrive('T', data.path() / "game"));
        ASSERT_TRUE(SetCurrentDrive('T' - 'A' + 1));
        MiceStart();
        EventManagerStart();
        ResetGuiHooks();
        RegisterGfxClasses();
        OpenEngineResources(false);
        GUI_PICTURE_ARCHIVE = new RESOURCE_ARCHIVE("data\\io\\io", false);
        CHEAT_MODE = 0;
        ScreenshotCounter() = 0;
    }

    void TearDown() override
    {
        second_.reset();
        first_.reset();
        SetCurrentScreenTarget(nullptr);
        store_.reset();
        DeleteAndClear(GUI_PICTURE_ARCHIVE);
        if (ENGINE_ARCHIVE != nullptr) CloseEngineResources();
        ResetGuiHooks();
        EventManagerStop();
        MiceStop();
        PointerUpdatesOff();
        GAME_SPEED = 1;
        GAME_PAUSED = 0;
        CHEAT_MODE = 0;
        TRANSPORT_TEST::TearDown();
    }

    /// The meadow world, the screen of the size and the decorations for it.
    void MakeGame(int16_t screen_w = 640, int16_t screen_h = 480, uint16_t side = 32)
    {
        MakeWorld(side);
        CURRENT_CLIMATE = 0;
        store_ = std::make_unique<TEST_TEXTURE_STORE>();
        screen_ = std::make_unique<RECORDING_SCREEN>(screen_w, screen_h);
        SetCurrentScreenTarget(screen_.get());
        LoadDesktopDecoration();
    }

    /// One desktop over the whole screen for player 0.
    GAME_DESKTOP& OneDesktop()
    {
        first_ = std::make_unique<GAME_DESKTOP>(desktop_area::whole, 0);
        return *first_;
    }

    /// Split screen: the left desktop on mouse 1 for player 0, the right
    /// one on mouse 2 for player 1, as the session makes them.
    void TwoDesktops()
    {
        first_ = std::make_unique<GAME_DESKTOP>(desktop_area::left, 0);
        second_ = std::make_unique<GAME_DESKTOP>(desktop_area::right, 1);
        second_->SetEventMask(0x2FC);
        second_->SetPlayer(1);
    }

    /// A key press broadcast to the receivers, as the event pump does it.
    static void PressKey(uint8_t scan_code, int16_t shift = 0)
    {
        EventManager()->Broadcast(new KEY_EVENT(event_key_pressed, scan_code, shift));
    }
    /// A pointer event of mouse 1 (mouse 0) or 2 (mouse 1) at a screen position.
    static void Pointer(uint8_t mouse, uint16_t bits, int16_t x, int16_t y, bool left = false)
    {
        const uint16_t device = mouse == 0 ? event_from_mouse_1 : event_from_mouse_2;
        EventManager()->Broadcast(new POINTER_EVENT(static_cast<uint16_t>(bits | device), x, y, left, false));
    }

    /// Puts mouse 0 or 1 at a screen position, no button held.
    static void SystemMouseAt(int mouse, int16_t x, int16_t y) { SystemMouse(mouse)->Update(false, false, x, y); }

    /// The host folder of drive T: (the data set's game tree).
    std::filesystem::path game_folder_;
    std::unique_ptr<TEST_TEXTURE_STORE> store_;
    std::unique_ptr<RECORDING_SCREEN> screen_;
    std::unique_ptr<GAME_DESKTOP> first_;
    std::unique_ptr<GAME_DESKTOP> second_;
};
