// For the start menu's tests: the data set of this build as drive T:, the
// engine's and the game's resources open, a 640 x 480 screen that keeps its
// pixels, and events made by hand.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "engine/core/game_values.h"
#include "engine/devices/event.h"
#include "engine/devices/event_manager.h"
#include "engine/gfx/engine_resources.h"
#include "engine/gui/gui_test_support.h"
#include "session/campaign_progress.h"
#include "session/game_loop_values.h"
#include "session/resources/game_texts.h"
#include "session/resources/resource_test_support.h"
#include "ui/startmenu/start_menu.h"
#include "world/control/game_control_block.h"

class START_MENU_TEST : public GUI_TEST {
protected:
    void SetUp() override
    {
        GUI_TEST::SetUp();
        UseTestDataSet();
        if (HasFatalFailure()) return;
        GAME_CONTROL = InitialGameControlBlock();
        CAMPAIGN_PROGRESS = {};
        GAME_LANGUAGE = 0;
        SCREEN_RESOLUTION = 0;
        START_MENU_RESULT = menu_result_none;
        SetCurrentScreenTarget(&screen);
        OpenEngineResources(false);
        texts = std::make_unique<GAME_TEXTS>();
    }
    void TearDown() override
    {
        if (menu != nullptr) menu->Delete();
        menu = nullptr;
        texts.reset();
        if (ENGINE_ARCHIVE != nullptr) CloseEngineResources();
        GAME_CONTROL = InitialGameControlBlock();
        CAMPAIGN_PROGRESS = {};
        GUI_TEST::TearDown();
    }

    START_MENU& Open(int16_t page)
    {
        menu = new START_MENU(page);
        menu->Update();
        return *menu;
    }
    /// A key pressed and released.
    void Key(uint8_t scan_code)
    {
        EventManager()->Broadcast(new KEY_EVENT(event_key_pressed, scan_code, 0));
        EventManager()->Broadcast(new KEY_EVENT(event_key_released, scan_code, 0));
    }
    void Click(int x, int y)
    {
        for (uint16_t bits : {uint16_t(event_left_pressed), uint16_t(event_left_released)})
            EventManager()->Broadcast(new POINTER_EVENT(PointerAt(bits, x, y, bits == event_left_pressed)));
    }
    /// A click on the middle of the page's control that sends `command`;
    /// false when the page has none.
    bool Press(uint16_t command)
    {
        const GUI_ELEMENT* control = menu->GadgetFor(command);
        if (control == nullptr) return false;
        Click(control->Rect().x + control->Rect().w / 2, control->Rect().y + control->Rect().h / 2);
        return true;
    }
    /// A host file of the data set copy.
    static std::filesystem::path HostPath(const char* relative)
    {
        return TestDataSetFolder().path() / "game" / relative;
    }

    RECORDING_SCREEN screen{640, 480};
    std::unique_ptr<GAME_TEXTS> texts;
    START_MENU* menu = nullptr;
};
