// For tests that draw with the real data set: the data tool of this build
// makes it once per build tree (shared by the test programs), its game tree
// becomes drive T:, every stored class is registered and the control block
// is a fresh one with player 0 a human of nation 0.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/dos_utils.h"
#include "engine/core/game_values.h"
#include "engine/core/storable_test_support.h"
#include "engine/gfx/gfx_classes.h"
#include "engine/gfx/palette.h"
#include "platform/dos/drive_map.h"
#include "test_support/mkdata_run_test_support.h"
#include "world/control/game_control_block.h"
#include "world/world.h"

/// The host folder of the test program's copy of the data set.
inline const TEMP_FOLDER& TestDataSetFolder()
{
    static TEMP_FOLDER data;
    return data;
}

/// The data set of this build as drive T:, made once per test program;
/// every stored class registered.
inline void UseTestDataSet()
{
    UseStorableClasses();
    static bool made = false;
    if (!made) {
        const COMMAND_RESULT run = CopyDataSet(TestDataSetFolder());
        ASSERT_EQ(run.exit_code, 0) << run.output;
        made = true;
    }
    ASSERT_TRUE(PlatformMapDrive('T', TestDataSetFolder().path() / "game"));
    ASSERT_TRUE(SetCurrentDrive('T' - 'A' + 1));
    RegisterGfxClasses();
    RegisterWorldClasses();
}

/// No player but player 0, a human of nation 0; no mission list; climate 0.
inline void UseOnePlayerControlBlock()
{
    GAME_CONTROL = InitialGameControlBlock();
    for (PLAYER_SLOT& slot : GAME_CONTROL.slots) slot = PLAYER_SLOT{};
    GAME_CONTROL.mission_sprite_list = -1;
    GAME_CONTROL.slots[0] = {1, 0, control_human_mouse_1, 0, 0, {}};
    CURRENT_CLIMATE = 0;
    LOW_MEMORY_MODE = 0;
}

/// A grey ramp: colour i is (i, i, i).
inline std::unique_ptr<PALETTE> GreyRampPalette()
{
    auto palette = std::make_unique<PALETTE>(256);
    for (int i = 0; i < 256; ++i) palette->Colours()[i] = {uint8_t(i), uint8_t(i), uint8_t(i)};
    return palette;
}

class RESOURCE_DATA_TEST : public ::testing::Test {
protected:
    void SetUp() override
    {
        UseTestDataSet();
        if (HasFatalFailure()) return;
        UseOnePlayerControlBlock();
        palette_ = GreyRampPalette();
    }
    void TearDown() override
    {
        GAME_CONTROL = InitialGameControlBlock();
        CURRENT_CLIMATE = 0;
        LOW_MEMORY_MODE = 0;
    }

    std::unique_ptr<PALETTE> palette_;
};
