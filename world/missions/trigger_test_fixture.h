// For the trigger tests: an empty drive with a "save" folder, a small
// published map, a trigger table, empty watched slots, a mission with
// player 0 human and every world-wide value back afterwards.
#pragma once

#include <gtest/gtest.h>

#include <functional>

#include "engine/core/core_classes.h"
#include "engine/core/drive_fixture_test.h"
#include "world/control/game_control_block.h"
#include "world/map/landscape.h"
#include "world/missions/trigger_pool.h"
#include "world/players/player_stats.h"
#include "world/hooks/ui_hooks.h"
#include "world/world_ptrs.h"

class TRIGGER_TEST : public DriveTest {
protected:
    void SetUp() override
    {
        DriveTest::SetUp();
        std::filesystem::create_directories(directory_ / "save");
        RegisterCoreClasses();
        RegisterLandscapeClasses();
        landscape = new LANDSCAPE(16, 16);
        for (int16_t y = 0; y < 16; ++y)
            for (int16_t x = 0; x < 16; ++x)
                SetNodeOwnership(x, y, 7);
        GAME_CONTROL = InitialGameControlBlock();
        GAME_CONTROL.game_mode = game_mode_mission;
        InitPlayerStats();
        ACTIVE_TRIGGERS.Clear();
        triggers = new TRIGGER_POOL();
    }
    void TearDown() override
    {
        delete triggers;
        DeleteAndClear(landscape);
        ACTIVE_TRIGGERS.Clear();
        InitPlayerStats();
        GAME_CONTROL = InitialGameControlBlock();
        ResetWorldUiHooks();
        DriveTest::TearDown();
    }

    /** A trigger of the number and kind, set up further by `fill`. */
    uint8_t Make(uint8_t number, uint8_t kind, const std::function<void(TRIGGER&)>& fill = {})
    {
        const uint8_t index = triggers->Create();
        EXPECT_NE(index, TRIGGER::none);
        TRIGGER& t = *triggers->GetRecord(index);
        t.number = number;
        t.kind = kind;
        if (fill)
            fill(t);
        return index;
    }
    /** Slots that watch a trigger. */
    static int Watched()
    {
        int watched = 0;
        for (size_t slot = 0; slot < ACTIVE_TRIGGER_SLOTS::slot_count; ++slot)
            watched += ACTIVE_TRIGGERS.Get(slot) != ACTIVE_TRIGGER_SLOTS::empty;
        return watched;
    }
    bool Alive(uint8_t index) const { return triggers->IsInUse(index); }

    LANDSCAPE* landscape = nullptr;
    TRIGGER_POOL* triggers = nullptr;
};
