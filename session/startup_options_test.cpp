/*
 * Runs the start-up steps on made-up command lines and compares the whole console output, so the
 * order of the messages is checked along with the language and memory-mode globals. RunStep gives
 * each run a clean state and returns what the step left behind; HeapLine builds the one expected
 * line that depends on the size of the heap.
 */
#include "session/startup_options.h"

#include "engine/core/file.h"
#include "engine/core/heap.h"
#include "engine/core/test_heap.h"
#include "platform/console.h"
#include "engine/core/game_values.h"
#include "session/scratch_dos_dir.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace {

struct RUN {
    std::string output;
    uint16_t language;
    uint16_t low_memory;
};

// Runs `step` on a command line of `words` from a clean state.
RUN RunStep(std::vector<const char*> words, const std::function<void(const COMMAND_LINE&)>& step)
{
    UseTestHeap();
    GAME_LANGUAGE = 0;
    LOW_MEMORY_MODE = 0;
    // Fills the program-name slot, argv[0], so the options start at index 1.
    words.insert(words.begin(), "game");
    COMMAND_LINE line(static_cast<int32_t>(words.size()), words.data());
    ConsoleClearRawOutput();
    step(line);
    // Taken before the resets below, so the caller sees the values the step left.
    RUN run{ConsoleRawOutput(), GAME_LANGUAGE, LOW_MEMORY_MODE};
    GAME_LANGUAGE = 0;
    LOW_MEMORY_MODE = 0;
    return run;
}

// The format must hold exactly one %ld, matching the cast to long.
std::string HeapLine(const char* format)
{
    char line[80];
    std::snprintf(line, sizeof line, format, static_cast<long>(GLOBAL_HEAP.GetSize()));
    return line;
}

TEST(StartupOptions, EnglishByDefault)
{
    const RUN run = RunStep({}, ApplyStartupOptions);
    EXPECT_EQ(run.output, HeapLine("%ld bytes for game heap allocated.\n"));
    EXPECT_EQ(run.language, 0);
    EXPECT_EQ(run.low_memory, 0);
}

TEST(StartupOptions, GermanMessagesInOrderWithTheSettingsFile)
{
    UseTestHeap();
    RUN run;
    {
        SCRATCH_DOS_DIR dir("startup_options_german");
        ASSERT_TRUE(dir.ok());
        std::ofstream(dir.File("SETUP.INI"), std::ios::binary) << "[SYSTEM]\r\nSOURCE_PATH=Q:\\\r\n";
        run = RunStep({"dt", "QUIET", "LOWMEM"}, ApplyStartupOptions);
    }
    // The search directory outlives both the run and the scratch directory, so it is removed here
    // or later tests in this process would still search it.
    EXPECT_EQ(engine::FILE::RemoveSearchDir("Q:\\"), 1);
    // \x84 and \x81 are the DOS code page bytes for a and u with umlaut.
    EXPECT_EQ(run.output, "Benutze deutsche Sprache.\n"
                          "Zus\x84tzlicher Pfad: Q:\\.\n" +
                              HeapLine("%ld Bytes f\x81r HEAP alloziert.\n") +
                              "QUIET Argument: Keine Musik und Effekte.\n"
                              "LOWMEM Argument: Benutze weniger Speicher!\n");
    EXPECT_EQ(run.language, 1);
    EXPECT_EQ(run.low_memory, 1);
}

TEST(StartupOptions, EnglishWinsOverGerman)
{
    // ENG stands first here, showing that the order of the checks decides, not the order of the
    // words.
    const RUN run = RunStep({"ENG", "DT"}, ApplyStartupOptions);
    EXPECT_EQ(run.output, "Benutze deutsche Sprache.\n"
                          "Using english language.\n" +
                              HeapLine("%ld bytes for game heap allocated.\n"));
    EXPECT_EQ(run.language, 0);
}

TEST(StartupOptions, SmallHeapChoosesLowMemoryMode)
{
    // The size is captured by value because the inner lambda runs after the outer one has
    // returned.
    auto with_heap = [](int32_t heap_bytes) {
        return [heap_bytes](const COMMAND_LINE& line) { ChooseMemoryMode(line, heap_bytes); };
    };
    RUN run = RunStep({}, with_heap(5999999));
    EXPECT_EQ(run.output, "Starting 8MB-mode!\n");
    EXPECT_EQ(run.low_memory, 1);
    run = RunStep({}, with_heap(6000000));
    EXPECT_EQ(run.output, "");
    EXPECT_EQ(run.low_memory, 0);
    // The comparison is signed, so -1 counts as a small heap and both reasons are printed.
    run = RunStep({"lowmem"}, with_heap(-1));
    EXPECT_EQ(run.output, "LOWMEM argument: using memory saving data files!\nStarting 8MB-mode!\n");
    EXPECT_EQ(run.low_memory, 1);
}

TEST(StartupOptions, LanguageQueriesFollowTheLanguageWord)
{
    // This test sets the global without RunStep, so it restores the value itself.
    const uint16_t saved = GAME_LANGUAGE;
    GAME_LANGUAGE = 1;
    EXPECT_TRUE(IsLanguageGerman());
    EXPECT_FALSE(IsLanguageEnglish());
    GAME_LANGUAGE = 0;
    EXPECT_FALSE(IsLanguageGerman());
    EXPECT_TRUE(IsLanguageEnglish());
    GAME_LANGUAGE = saved;
}

}  // namespace
