/*
 * Checks from the files the commands leave behind that a line runs in the emulated current
 * directory and that its exit status comes back.
 */
#include "platform/dos/command_interpreter.h"

#include <gtest/gtest.h>

#include "platform/dos/dos_services.h"
#include "platform/test_machine.h"

namespace {

using CommandInterpreterTest = TestMachine;

TEST_F(CommandInterpreterTest, TheLineRunsInTheCurrentFolderAndGivesItsStatus) {
  std::filesystem::create_directories(root_ / "WORK");
  ASSERT_EQ(DosChangeDirectory("C:\\WORK"), 0);
  // The relative name lands in WORK only if the shell was started there.
  EXPECT_EQ(PlatformRunCommand("printf made > OUT.TXT"), 0);
  EXPECT_EQ(ReadHostFile("WORK/OUT.TXT"), "made");
  EXPECT_EQ(PlatformRunCommand("exit 3"), 3);
}

TEST_F(CommandInterpreterTest, TheFolderNeverJoinsTheText) {
  // A folder whose name the shell would change if it were pasted into the line.
  std::filesystem::create_directories(root_ / "A$B");
  // Pasted into the line, $B would be expanded as a shell variable and the folder name would be
  // lost.
  ASSERT_EQ(DosChangeDirectory("C:\\A$B"), 0);
  EXPECT_EQ(PlatformRunCommand("pwd > WHERE.TXT"), 0);
  std::string where = ReadHostFile("A$B/WHERE.TXT");
  EXPECT_NE(where.find("A$B"), std::string::npos);
}

}  // namespace
