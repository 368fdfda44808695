// For tests of the shipped missions: a mission started headless in the
// current game tree as the start menu and the main program start it (the
// control block prepared, the settings group run, the world built from the
// mission's map, the headquarters placed, the commands group run), the
// mission texts the world shows recorded, and everything put back after.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/storable.h"
#include "session/campaign_progress.h"
#include "session/game_loop_values.h"
#include "session/mission_script.h"
#include "session/world_container.h"
#include "world/control/game_control_block.h"
#include "world/data_layout.h"
#include "world/economy/anim_program.h"
#include "world/hooks/ai_hooks.h"
#include "world/hooks/ui_hooks.h"
#include "world/map/build_quality.h"
#include "world/map/landscape.h"
#include "world/map/region_table.h"
#include "world/world.h"
#include "world/world_ptrs.h"
#include "world/world_step_passes.h"
#include "world/world_values.h"

/// "data\maps\miss%3.3d.wld" of the mission, numbered from 200.
inline std::string MissionMapPath(uint16_t mission)
{
    char path[32];
    std::snprintf(path, sizeof path, "data\\maps\\miss%3.3d.wld", mission + 200);
    return path;
}

class MISSION_GAME {
public:
    /// Loads the animation programs of the game tree and records the texts
    /// the world asks the portrait box to show.
    MISSION_GAME()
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
    }
    ~MISSION_GAME()
    {
        container.reset();
        for (uint8_t p = 0; p < CONTROL_PLAYERS; ++p) SetPlayerAnimProgram(p, nullptr);
        if (programs_ != nullptr) programs_->Delete();
        ResetWorldStepPasses();
        ResetWorldAiHooks();
        ResetWorldUiHooks();
        GAME_CONTROL = InitialGameControlBlock();
        GAME_TIME = 0;
        ACTIVE_TRIGGERS.Clear();
        ClearRegionTable();
    }
    MISSION_GAME(const MISSION_GAME&) = delete;
    MISSION_GAME& operator=(const MISSION_GAME&) = delete;

    bool HasPrograms() const { return programs_ != nullptr; }

    /// The start menu's steps for a mission, then the main program's.
    void Start(uint16_t mission)
    {
        GAME_CONTROL.mission_number = mission;
        ResetGameControlBlock();
        GAME_CONTROL.game_mode = game_mode_mission;
        GAME_CONTROL.mission_sprite_list = -1;
        GAME_CONTROL.view_option = 1;
        ASSERT_TRUE(ReadMapHeader(MissionMapPath(mission).c_str()));
        std::memset(GAME_CONTROL.alliances, 0, sizeof GAME_CONTROL.alliances);
        settings = RunMissionScript(mission, MISSION_SETTINGS_GROUP);
        GAME_CONTROL.slots[0].active = 1;
        GAME_CONTROL.slots[0].control_type = control_human_mouse_1;
        GAME_CONTROL.slots[0].character = 0;
        ApplyPlayerCharacters();
        container = std::make_unique<WORLD_CONTAINER>();
        UpdateBuildQualityAll();
        placed = PlaceMissionHeadquarters();
        commands = RunMissionScript(mission, MISSION_COMMANDS_GROUP);
    }

    /// The start menu's steps for a campaign region, then the main
    /// program's: the region's players, the computers allied with each
    /// other and player 0 with none, the headquarters placed.
    void StartRegion(uint8_t region)
    {
        CAMPAIGN_PROGRESS.last_chosen_region = region;
        GAME_CONTROL.game_mode = game_mode_campaign;
        GAME_CONTROL.mission_sprite_list = -1;
        GAME_CONTROL.view_option = 1;
        GAME_CONTROL.campaign_region = region;
        ASSERT_TRUE(ReadMapHeader((std::string("data\\maps2\\") + CAMPAIGN_TABLE[region].map_file).c_str()));
        for (uint8_t slot = 0; slot < 7; ++slot) {
            GAME_CONTROL.slots[slot].active = slot < GAME_CONTROL.map_player_count ? 1 : 0;
            GAME_CONTROL.slots[slot].control_type = control_computer;
        }
        GAME_CONTROL.slots[0].control_type = control_human_mouse_1;
        std::memset(GAME_CONTROL.alliances, 0, sizeof GAME_CONTROL.alliances);
        ApplyPlayerCharacters();
        for (uint8_t a = 1; a < CONTROL_PLAYERS; ++a)
            for (uint8_t b = 1; b < CONTROL_PLAYERS; ++b)
                if (a != b) GAME_CONTROL.alliances[a][b] = 1;
        container = std::make_unique<WORLD_CONTAINER>();
        UpdateBuildQualityAll();
        placed = PlaceMissionHeadquarters();
    }

    static inline std::vector<int16_t> shown_texts;
    std::unique_ptr<WORLD_CONTAINER> container;
    MISSION_SCRIPT_RUN settings;
    MISSION_SCRIPT_RUN commands;
    int placed = 0;

private:
    ANIMPROGRAM* programs_ = nullptr;
};
