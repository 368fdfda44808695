/*
 * Checks option matching, the life of CURRENT_COMMAND_LINE, the help text and the exit on a help
 * word. The matching tests pass hand-made argument arrays; the help test reads back what was
 * written to the console.
 */
#include "session/command_line.h"

#include "engine/core/test_heap.h"
#include "platform/console.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(CommandLine, WholeWordsWithoutRegardToCase)
{
    // The "QUIET" in place 0 is not looked at; the lower-case one after it makes the option count
    // as given.
    const char* argv[] = {"QUIET", "quiet", "LowMem", "QUIETER", "d", "NODAT"};
    COMMAND_LINE line(6, argv);
    EXPECT_EQ(CURRENT_COMMAND_LINE, &line);
    struct CASE {
        const char* word;
        bool given;
    } cases[] = {
        {"QUIET", true},   {"LOWMEM", true}, {"lowmem", true}, {"QUIETER", true}, {"NODAT", true},
        {"DT", false},     {"D", true},      {"QUIE", false},  {"NOSETUP", false}, {"", false},
    };
    for (const CASE& c : cases)
        EXPECT_EQ(line.HasOption(c.word), c.given) << c.word;
}

TEST(CommandLine, ArgumentZeroIsNeverAnOption)
{
    const char* argv[] = {"ENG", "DT"};
    {
        COMMAND_LINE line(2, argv);
        EXPECT_FALSE(line.HasOption("ENG"));
        EXPECT_TRUE(line.HasOption("DT"));
    }
    EXPECT_EQ(CURRENT_COMMAND_LINE, nullptr);
    const char* only_program[] = {"QUIET"};
    COMMAND_LINE line(1, only_program);
    EXPECT_FALSE(line.HasOption("QUIET"));
}

TEST(CommandLine, HelpTextNamesTheGameAndItsOptions)
{
    UseTestHeap();
    ConsoleClearRawOutput();
    COMMAND_LINE::PrintHelp();
    const std::string help = ConsoleRawOutput();
    // Searching backwards from position 0 can match only at the very start.
    EXPECT_EQ(help.rfind("\n\nFlagstone version ", 0), 0u) << help;
    EXPECT_NE(help.find("\n\nQUIET:  Disable sound support (AIL).\nLOWMEM: Use memory saving data files.\n\n"
                        "HEAP_MIN_SIZE=bytes: Minimum size of game heap.\n"),
              std::string::npos);
    EXPECT_NE(help.find("SYS_LOG_ON: Enable system log file.\n\nM1COM1 or USE_SERIAL: Use serial int for mouse 1 "
                        "(instead of driver).\nM2COM2 or USE_COM2_FOR_SECONDARY_MOUSE: Use com 2 for secondary "
                        "mouse.\n\n"),
              std::string::npos);
}

TEST(CommandLineDeathTest, HelpWordsEndTheProgramWithCodeZero)
{
    for (const char* word : {"?", "/?", "-?"}) {
        const char* argv[] = {"game", "QUIET", word};
        // The constructor ends the process, so it runs in a child process of the test, which sets
        // up its own heap.
        EXPECT_EXIT(
            {
                UseTestHeap();
                COMMAND_LINE line(3, argv);
            },
            ::testing::ExitedWithCode(0), "")
            << word;
    }
}

}  // namespace
