#include "session/system_log.h"

#include "engine/core/test_heap.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

// The command tail is the machine's, so each case runs in a process of its
// own that starts the machine with its own arguments.
void OpenLogWith(const std::filesystem::path& dir, const char* argument)
{
    PlatformSettings settings;
    settings.start_directory = dir;
    if (argument != nullptr)
        settings.arguments.push_back(argument);
    PlatformStart(settings);
    UseTestHeap();
    OpenSystemLog();
    std::_Exit(std::filesystem::exists(settings.start_directory / "SYSTEM.LOG") && !SystemLog().IsDisabled() ? 7 : 3);
}

// Runs OpenLogWith in a child, in a directory of the test's own, and says
// whether an empty "SYSTEM.LOG" was made.
bool LogCreatedWith(const char* argument)
{
    // The child starts its own machine in a fresh run of this program.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const std::filesystem::path dir = std::filesystem::current_path() /
                                      testing::UnitTest::GetInstance()->current_test_info()->name();
    std::filesystem::remove_all(dir);
    std::filesystem::create_directory(dir);
    EXPECT_EXIT(OpenLogWith(dir, argument), ::testing::ExitedWithCode(argument != nullptr ? 7 : 3), "");
    const std::filesystem::path log = dir / "SYSTEM.LOG";
    const bool created = std::filesystem::exists(log) && std::filesystem::file_size(log) == 0;
    std::filesystem::remove_all(dir);
    return created;
}

TEST(SystemLogDeathTest, DisabledWithoutTheOption)
{
    EXPECT_FALSE(LogCreatedWith(nullptr));
}

TEST(SystemLogDeathTest, CreatedEmptyWithSysLogOnInAnyCase)
{
    EXPECT_TRUE(LogCreatedWith("sys_log_on"));
}

TEST(SystemLogDeathTest, CreatedWithSysLogOnInsideAWord)
{
    EXPECT_TRUE(LogCreatedWith("XSYSLOGONX"));
}

}  // namespace

