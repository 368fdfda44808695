/*
 * Runs the fatal exit in a child process and checks its message, its exit code and the file it had
 * written but not closed. The parent maps drive T to a directory that both processes share, then
 * reads the file back from there.
 */
#include "engine/core/system_error.h"

#include <gtest/gtest.h>

#include <cstdio>

#include <filesystem>
#include <fstream>
#include <sstream>

#include <unistd.h>

#include "engine/core/file.h"
#include "engine/core/test_heap.h"
#include "platform/dos/drive_map.h"

namespace {

TEST(SystemError, PrintsItsTextAndExitsWith255AfterWritingFilesOut)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    UseTestHeap();
    // The death test's process runs the test again, so the directory must
    // not depend on the process.
    const auto directory = std::filesystem::current_path() / "system_error_test_drive";
    std::filesystem::create_directories(directory);
    ASSERT_TRUE(PlatformMapDrive('T', directory));
    // The death test matches only what reaches stderr, so the child first points stdout at it.
    EXPECT_EXIT(
        {
            std::fflush(stdout);
            ::dup2(2, 1);
            engine::FILE file("T:\\PENDING.DAT");
            file.Rewrite();
            file.Write("written", 7);
            SystemError("Sprite table full");
        },
        ::testing::ExitedWithCode(255), "\n\nSYSTEM ERROR:\n\nSprite table full\n\n\n$");
    std::ifstream in(directory / "PENDING.DAT", std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    std::filesystem::remove_all(directory);
    EXPECT_EQ(text.str(), "written");
}

}  // namespace
