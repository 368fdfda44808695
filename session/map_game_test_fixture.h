// For tests of running games: the stored classes registered, a scratch
// folder of the test's own made current, a fresh control block naming the
// map "isle.wld", and a writer of meadow maps for it.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/storable_test_support.h"
#include "session/game_loop_values.h"
#include "session/scratch_dos_dir.h"
#include "world/control/game_control_block.h"
#include "world/map/landscape.h"
#include "world/map/node_queries.h"
#include "world/map/region_table.h"
#include "world/map/world_file.h"
#include "world/world.h"
#include "world/world_values.h"

class MAP_GAME_TEST : public ::testing::Test {
protected:
    void SetUp() override
    {
        UseStorableClasses();
        RegisterLandscapeClasses();
        RegisterWorldClasses();
        dir_ = std::make_unique<SCRATCH_DOS_DIR>(std::string("game_") +
                                                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
        ASSERT_TRUE(dir_->ok());
        GAME_CONTROL = InitialGameControlBlock();
        std::strcpy(GAME_CONTROL.map_file_name, "isle.wld");
        GAME_TIME = 0;
        GAME_SPEED = 1;
        GAME_PAUSED = 0;
    }
    void TearDown() override
    {
        GAME_CONTROL = InitialGameControlBlock();
        GAME_SPEED = 1;
        GAME_PAUSED = 0;
        dir_.reset();
    }

    /// Writes a map of meadow at height 10, owned by nobody, for two
    /// players; `decorate` then sets objects and figures on the published
    /// layers before the file is written.
    static void WriteMeadowMap(const char* name, uint16_t width, uint16_t height,
                               const std::function<void()>& decorate)
    {
        WORLD_FILE map;
        map.header = EmptyMapHeader(width, height, 2);
        std::strcpy(map.header.title, "Isle");
        map.SetLandscape(new LANDSCAPE(width, height));
        for (int16_t y = 0; y < static_cast<int16_t>(height); ++y) {
            for (int16_t x = 0; x < static_cast<int16_t>(width); ++x) {
                SetTerrainA(x, y, 8);
                SetTerrainB(x, y, 8);
                SetNodeHeight(x, y, 10);
                SetNodeOwnership(x, y, 7);
            }
        }
        BuildRegionTable();
        std::memcpy(map.regions, REGION_TABLE, sizeof map.regions);
        decorate();
        WriteWorldFile(name, map);
        ClearRegionTable();
    }

    std::unique_ptr<SCRATCH_DOS_DIR> dir_;
};
