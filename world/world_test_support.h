// For the world tests: heap, storable classes and a published landscape of
// the given size, a control block with a known set of players, and every
// hook and process-wide value of the world back at its default afterwards.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>

#include "engine/core/storable_test_support.h"
#include "world/hooks/ai_hooks.h"
#include "world/control/game_control_block.h"
#include "world/map/landscape.h"
#include "world/map/map_object_ageing.h"
#include "world/hooks/ui_hooks.h"
#include "world/world.h"
#include "world/world_step_passes.h"
#include "world/world_values.h"

class WORLD_TEST : public ::testing::Test {
protected:
    void SetUp() override
    {
        UseStorableClasses();
        RegisterLandscapeClasses();
        RegisterWorldClasses();
        GAME_CONTROL = InitialGameControlBlock();
        GAME_TIME = 0;
    }

    void TearDown() override
    {
        DeleteAndClear(landscape);
        ResetWorldStepPasses();
        ResetWorldAiHooks();
        ResetWorldUiHooks();
        GAME_CONTROL = InitialGameControlBlock();
        GAME_TIME = 0;
        REDRAW_SUSPENDED = 0;
    }

    void MakeLandscape(uint16_t width, uint16_t height)
    {
        DeleteAndClear(landscape);
        landscape = new LANDSCAPE(width, height);
    }

    /** Players 0 (human), 2 and 5 (computers) take part; 6 is an inactive
     *  computer and 7 has left the game. */
    static void SetPlayers(uint16_t game_mode)
    {
        GAME_CONTROL.game_mode = game_mode;
        for (PLAYER_SLOT& slot : GAME_CONTROL.slots) {
            slot.active = 0;
            slot.control_type = control_human_mouse_1;
        }
        GAME_CONTROL.slots[0].active = 1;
        GAME_CONTROL.slots[2] = PLAYER_SLOT{1, 0, control_computer, 0, 0, {}};
        GAME_CONTROL.slots[5] = PLAYER_SLOT{1, 0, control_computer, 0, 0, {}};
        GAME_CONTROL.slots[6].control_type = control_computer;
        GAME_CONTROL.slots[7].control_type = control_out_of_game;
    }

    LANDSCAPE* landscape = nullptr;
};
