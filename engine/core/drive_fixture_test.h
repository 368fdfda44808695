// A test fixture that gives each test an empty host directory as drive T:,
// made current, on the running machine with the test heap.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <unistd.h>

#include "engine/core/dos_utils.h"
#include "engine/core/test_heap.h"
#include "platform/dos/drive_map.h"

class DriveTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        UseTestHeap();
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        directory_ = std::filesystem::temp_directory_path() /
                     (std::string("flagstone_") + info->test_suite_name() + "_" + info->name() + "_" +
                      std::to_string(::getpid()));
        std::filesystem::remove_all(directory_);
        std::filesystem::create_directories(directory_);
        ASSERT_TRUE(PlatformMapDrive('T', directory_));
        previous_drive_ = GetCurrentDrive();
        ASSERT_TRUE(SetCurrentDrive(drive_t));
    }
    void TearDown() override
    {
        SetCurrentDrive(previous_drive_);
        std::filesystem::remove_all(directory_);
    }

    /// Writes a host file below the drive's directory.
    void WriteHostFile(const std::filesystem::path& relative, const std::string& bytes) const
    {
        std::filesystem::create_directories((directory_ / relative).parent_path());
        std::ofstream out(directory_ / relative, std::ios::binary);
        out << bytes;
    }
    /// The bytes of a host file below the drive's directory.
    std::string ReadHostFile(const std::filesystem::path& relative) const
    {
        std::ifstream in(directory_ / relative, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    static constexpr int drive_t = 'T' - 'A' + 1;
    std::filesystem::path directory_;
    int previous_drive_ = 3;
};
