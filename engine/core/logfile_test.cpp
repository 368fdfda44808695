/*
 * Checks the log through the files it leaves on the host drive, comparing whole contents so that
 * numbering, padding and line ends all count. The first tests share the drive fixture and cover
 * both flush modes, long text and the disabled cases. The last one needs a command tail of its
 * own, so it starts a second machine in a child process and reads the child's file afterwards.
 */
#include "engine/core/logfile.h"

#include <gtest/gtest.h>

#include "engine/core/drive_fixture_test.h"
#include "platform/process_exit.h"

namespace {

using LogfileTest = DriveTest;

// Opening must empty an existing file before anything is printed. Printf ends in Print, so its
// line takes the next number, 3.
TEST_F(LogfileTest, LinesAreNumberedAndEachIsWrittenAtOnce)
{
    WriteHostFile("RUN.LOG", "left over from an earlier run");
    LOGFILE log("RUN.LOG");
    EXPECT_EQ(ReadHostFile("RUN.LOG"), "");
    log.Print("A");
    EXPECT_FALSE(log.IsOpen());
    EXPECT_EQ(ReadHostFile("RUN.LOG"), "     1| A \r\n");
    log.Print("B");
    log.Printf("%d%s", 3, "C");
    EXPECT_EQ(ReadHostFile("RUN.LOG"), "     1| A \r\n     2| B \r\n     3| 3C \r\n");
}

// The 300 characters would overrun a small fixed line buffer; Print sizes its buffer from the
// measured length instead.
TEST_F(LogfileTest, LongLinesAreWrittenWhole)
{
    LOGFILE log("LONG.LOG");
    const std::string text(300, 'x');
    log.Print(text.c_str());
    EXPECT_EQ(ReadHostFile("LONG.LOG"), "     1| " + text + " \r\n");
}

// Switching modes reopens the file but leaves the line counter alone, so the numbers run on from 1
// to 3.
TEST_F(LogfileTest, FlushModeZeroKeepsTheFileOpen)
{
    LOGFILE log("FAST.LOG");
    log.SetFlushMode(0);
    EXPECT_TRUE(log.IsOpen());
    log.Print("one");
    log.Print("two");
    EXPECT_TRUE(log.IsOpen());
    log.SetFlushMode(1);
    EXPECT_FALSE(log.IsOpen());
    log.Print("three");
    EXPECT_EQ(ReadHostFile("FAST.LOG"), "     1| one \r\n     2| two \r\n     3| three \r\n");
}

TEST_F(LogfileTest, EmptyNamesAndTheSystemLogWithoutItsOptionAreDisabled)
{
    LOGFILE unnamed("");
    EXPECT_TRUE(unnamed.IsDisabled());
    unnamed.Print("nothing");
    LOGFILE system_log("SYSTEM.LOG");
    EXPECT_TRUE(system_log.IsDisabled());
    system_log.Print("nothing");
    EXPECT_FALSE(std::filesystem::exists(directory_ / "SYSTEM.LOG"));
}

}  // namespace

namespace {

// The option is passed in lower case although Open asks for it in capitals. The child reports
// through its exit code, 0 meaning the log was enabled.
TEST(SystemLog, IsWrittenWhenTheCommandTailAsksForIt)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The death test's process runs the test again, so the directory must
    // not depend on the process.
    const auto directory = std::filesystem::current_path() / "system_log_test_drive";
    std::filesystem::create_directories(directory);
    // The command tail is fixed when the machine starts, so this runs in a
    // process of its own.
    EXPECT_EXIT(
        {
            if (PlatformRunning()) {
                // A machine that already runs has its command tail fixed, so it is stopped before
                // one with the new arguments starts.
                PlatformStop();
            }
            PlatformSettings settings;
            settings.arguments.push_back("/x");
            settings.arguments.push_back("sys_log_on");
            settings.start_directory = directory;
            settings.console_to_stdout = false;
            PlatformStart(settings);
            LOGFILE log("SYSTEM.LOG");
            log.Print("up");
            PlatformExit(log.IsDisabled() ? 1 : 0);
        },
        ::testing::ExitedWithCode(0), "");
    std::ifstream in(directory / "SYSTEM.LOG", std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    std::filesystem::remove_all(directory);
    EXPECT_EQ(text.str(), "     1| up \r\n");
}

}  // namespace
