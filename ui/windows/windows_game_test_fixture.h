// For the window tests that need a running game: a scratch folder with a
// "SAVE" folder, a meadow map with two headquarters, and the host side of
// the files the game writes.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "platform/dos/drive_map.h"
#include "session/map_game_test_fixture.h"
#include "session/save_files.h"
#include "session/world_container.h"
#include "world/economy/building_types.h"
#include "world/hooks/ui_hooks.h"
#include "world/map/build_quality.h"
#include "world/pools/building_pool.h"
#include "world/world.h"

class WINDOWS_GAME_TEST : public MAP_GAME_TEST {
protected:
    void SetUp() override
    {
        MAP_GAME_TEST::SetUp();
        std::filesystem::create_directory(dir_->File("SAVE"));
        std::strcpy(GAME_CONTROL.map_title, "abc");
    }
    void TearDown() override
    {
        container_.reset();
        PlatformLimitDriveWrites('C', UINT64_MAX);
        PlatformReportDriveFree('C', std::nullopt);
        ResetWorldUiHooks();
        MAP_GAME_TEST::TearDown();
    }

    /// A running game on a 32 x 16 meadow with a headquarters for players
    /// 0 and 1; player 0 the only human.
    void StartGame()
    {
        WriteMeadowMap("isle.wld", 32, 16, [] {});
        container_ = std::make_unique<WORLD_CONTAINER>();
        UpdateBuildQualityAll();
        ASSERT_NE(container_->world->PlaceBuilding(8, 6, building_type::headquarters, 0), BUILDING_POOL::none);
        ASSERT_NE(container_->world->PlaceBuilding(22, 10, building_type::headquarters, 1), BUILDING_POOL::none);
        GAME_CONTROL.slots[0] = {1, 0, control_human_mouse_1, 0, 0, {}};
        GAME_CONTROL.slots[1] = {1, 1, control_computer, 3, 0, {}};
    }

    std::string HostFile(const std::string& dos_name) const
    {
        std::ifstream in(dir_->File(ToHost(dos_name)), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    void WriteHost(const std::string& dos_name, const std::string& bytes) const
    {
        std::ofstream(dir_->File(ToHost(dos_name)), std::ios::binary) << bytes;
    }
    bool HostExists(const std::string& dos_name) const { return std::filesystem::exists(dir_->File(ToHost(dos_name))); }
    static std::string ToHost(std::string name)
    {
        for (char& c : name) {
            if (c == '\\') c = '/';
        }
        return name;
    }
    /// The seven files of a save number, in order.
    std::vector<std::string> SavedFiles(uint16_t number) const
    {
        std::vector<std::string> files;
        for (int file = 0; file < save_file_count; ++file)
            files.push_back(HostFile(SaveFileName(static_cast<SAVE_FILE>(file), number)));
        return files;
    }

    std::unique_ptr<WORLD_CONTAINER> container_;
};
