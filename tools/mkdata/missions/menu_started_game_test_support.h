// For tests of the shipped missions and campaign regions: a game started
// headless in the current game tree the way the program starts it. The
// start menu is opened and its own buttons pressed (a mission through the
// mission page and its list, a region through a press on the world map);
// once it leaves with "play", the world is built from the control block it
// prepared and the program's start of a new game runs. The mission texts
// the world shows are recorded, and everything is put back after.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/storable.h"
#include "engine/devices/event.h"
#include "engine/devices/event_manager.h"
#include "engine/gfx/clip.h"
#include "engine/gfx/engine_resources.h"
#include "engine/gui/button.h"
#include "engine/gui/gui_test_support.h"
#include "platform/console.h"
#include "session/campaign_progress.h"
#include "session/game_loop_values.h"
#include "game/game_loop.h"
#include "session/resources/game_texts.h"
#include "session/world_container.h"
#include "ui/startmenu/start_menu.h"
#include "world/control/game_control_block.h"
#include "world/data_layout.h"
#include "world/economy/anim_program.h"
#include "world/hooks/ai_hooks.h"
#include "world/hooks/ui_hooks.h"
#include "world/map/landscape.h"
#include "world/map/region_table.h"
#include "world/world.h"
#include "world/world_step_passes.h"
#include "world/world_values.h"

class MENU_STARTED_GAME {
public:
    /// The start menu's screen, engine resources and texts; the animation
    /// programs of the game tree; the mission texts the world asks the
    /// portrait box to show recorded.
    MENU_STARTED_GAME()
    {
        RegisterLandscapeClasses();
        RegisterWorldClasses();
        programs_ = dynamic_cast<ANIMPROGRAM*>(LoadObjectFile(data_layout::anim_program_file));
        for (uint8_t p = 0; p < CONTROL_PLAYERS; ++p) SetPlayerAnimProgram(p, programs_);
        shown_texts.clear();
        WORLD_UI.show_mission_text = [](int16_t first, int16_t, uint16_t) { shown_texts.push_back(first); };
        GAME_CONTROL = InitialGameControlBlock();
        GAME_TIME = 0;
        GAME_SPEED = 1;
        GAME_PAUSED = 0;
        EventManagerStart();
        ResetGuiHooks();
        SetCurrentScreenTarget(&screen_);
        OpenEngineResources(false);
        texts_ = std::make_unique<GAME_TEXTS>();
    }
    ~MENU_STARTED_GAME()
    {
        CloseMenu();
        container.reset();
        texts_.reset();
        if (ENGINE_ARCHIVE != nullptr) CloseEngineResources();
        SetCurrentScreenTarget(nullptr);
        ResetGuiHooks();
        for (uint8_t p = 0; p < CONTROL_PLAYERS; ++p) SetPlayerAnimProgram(p, nullptr);
        if (programs_ != nullptr) programs_->Delete();
        ResetWorldStepPasses();
        ResetWorldAiHooks();
        ResetWorldUiHooks();
        GAME_CONTROL = InitialGameControlBlock();
        GAME_TIME = 0;
        START_MENU_RESULT = menu_result_none;
        ACTIVE_TRIGGERS.Clear();
        ClearRegionTable();
    }
    MENU_STARTED_GAME(const MENU_STARTED_GAME&) = delete;
    MENU_STARTED_GAME& operator=(const MENU_STARTED_GAME&) = delete;

    bool HasPrograms() const { return programs_ != nullptr; }

    /// The main page's missions button, the list, the mission's button and
    /// the start button; then the game. The console lines of the menu's
    /// run of the settings group are kept in `menu_console`.
    void StartMission(uint16_t mission)
    {
        ConsoleClearRawOutput();
        OpenMenu();
        ASSERT_NO_FATAL_FAILURE(Press(11600));
        ASSERT_EQ(menu_->Page(), page_mission);
        ASSERT_NO_FATAL_FAILURE(Press(11708));
        ASSERT_EQ(menu_->Page(), page_mission_list);
        ASSERT_NO_FATAL_FAILURE(Press(uint16_t(11710 + mission)));
        ASSERT_EQ(menu_->Page(), page_mission);
        ASSERT_EQ(GAME_CONTROL.mission_number, mission);
        ASSERT_NO_FATAL_FAILURE(Press(11707));
        menu_console = ConsoleRawOutput();
        ASSERT_NO_FATAL_FAILURE(StartGame());
    }

    /// The main page's campaign button, a press on the region's marker on
    /// the world map and the start button; then the game.
    void StartRegion(uint8_t region)
    {
        OpenMenu();
        ASSERT_NO_FATAL_FAILURE(Press(12808));
        ASSERT_EQ(menu_->Page(), page_campaign_map);
        ASSERT_NE(menu_->WorldPicture(), nullptr);
        const int left = (640 - menu_->WorldPicture()->Width()) / 2;
        Click(left + CAMPAIGN_TABLE[region].marker_x, 30 + CAMPAIGN_TABLE[region].marker_y);
        ASSERT_EQ(CAMPAIGN_PROGRESS.last_chosen_region, region) << "the region is open to a press";
        ASSERT_NO_FATAL_FAILURE(Press(12809));
        ASSERT_NO_FATAL_FAILURE(StartGame());
    }

    static inline std::vector<int16_t> shown_texts;
    std::unique_ptr<WORLD_CONTAINER> container;
    NEW_GAME_START started;
    std::string menu_console;

private:
    void OpenMenu()
    {
        START_MENU_RESULT = menu_result_none;
        menu_ = new START_MENU(page_main);
        menu_->Update();
    }
    void CloseMenu()
    {
        if (menu_ != nullptr) menu_->Delete();
        menu_ = nullptr;
    }
    void Click(int x, int y)
    {
        for (uint16_t bits : {uint16_t(event_left_pressed), uint16_t(event_left_released)})
            EventManager()->Broadcast(new POINTER_EVENT(PointerAt(bits, x, y, bits == event_left_pressed)));
    }
    /// A click in the middle of the page's button for the command, which
    /// must be there and enabled.
    void Press(uint16_t command)
    {
        const BUTTON* button = dynamic_cast<const BUTTON*>(menu_->GadgetFor(command));
        ASSERT_NE(button, nullptr) << "no button sends " << command << " on page " << menu_->Page();
        ASSERT_FALSE(button->IsDisabled()) << command;
        const RECT& at = button->Rect();
        Click(at.x + at.w / 2, at.y + at.h / 2);
    }
    /// What the program does with the menu's "play": the menu gone, the
    /// mission's texts loaded, the world built from the control block and
    /// the new game started.
    void StartGame()
    {
        ASSERT_EQ(START_MENU_RESULT, menu_result_play);
        CloseMenu();
        texts_->SetMissionTexts(GAME_CONTROL.mission_text_number);
        container = std::make_unique<WORLD_CONTAINER>();
        started = StartNewGame();
    }

    RECORDING_SCREEN screen_{640, 480};
    std::unique_ptr<GAME_TEXTS> texts_;
    START_MENU* menu_ = nullptr;
    ANIMPROGRAM* programs_ = nullptr;
};
