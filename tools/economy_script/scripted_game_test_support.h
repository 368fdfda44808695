// For tests of the scripted games: the classes a game needs registered, a
// scratch directory of the test's own on drive C: for the map file, the
// world's generator where it stands at program start, and the world's hooks
// and globals put back after the test.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/storable_test_support.h"
#include "session/scratch_dos_dir.h"
#include "world/hooks/ai_hooks.h"
#include "world/control/game_control_block.h"
#include "world/map/landscape.h"
#include "world/hooks/ui_hooks.h"
#include "world/world.h"
#include "world/world_random_test_support.h"
#include "world/world_step_passes.h"
#include "world/world_values.h"

class SCRIPTED_GAME_TEST : public ::testing::Test {
protected:
    void SetUp() override
    {
        UseStorableClasses();
        RegisterLandscapeClasses();
        RegisterWorldClasses();
        // The game never reseeds the generator, so a game started after
        // another in this process would draw on from where that one stopped
        // and grow otherwise than the scripts expect.
        ReseedWorldRandom();
        dir_ = std::make_unique<SCRATCH_DOS_DIR>(std::string("game_") +
                                                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
        ASSERT_TRUE(dir_->ok());
    }
    void TearDown() override
    {
        ResetWorldStepPasses();
        ResetWorldAiHooks();
        ResetWorldUiHooks();
        GAME_CONTROL = InitialGameControlBlock();
        GAME_TIME = 0;
        dir_.reset();
    }

    std::unique_ptr<SCRATCH_DOS_DIR> dir_;
};
