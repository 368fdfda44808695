// Runs the game program itself and checks what its start-up prints and how
// it ends.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include <sys/wait.h>

namespace {

// Starts the game through a shell, collects what it prints and how it ends, and lets each test
// compare both with the expected start-up. An exit code of -1 means that the pipe could not be
// opened or the process did not exit normally.
struct RunResult {
    int exit_code = -1;
    std::string output;
};

RunResult RunGame(const std::string& environment, const std::string& arguments)
{
    // The game is built beside this test program.
    const auto game = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "game";
    // The quotes keep a path with spaces in one piece, while the environment and arguments are
    // left for the shell to split. The closing 2>&1 puts error output into the same pipe.
    const std::string command =
        "env PLATFORM_FRONTEND=null " + environment + " '" + game.string() + "' " + arguments + " 2>&1";
    RunResult result;
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) {
        return result;
    }
    char buffer[256];
    size_t count = 0;
    // Reads to the end before pclose, so the game cannot stall on a full pipe.
    while ((count = fread(buffer, 1, sizeof buffer, pipe)) > 0) {
        result.output.append(buffer, count);
    }
    const int status = pclose(pipe);
    result.exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

TEST(GameStartup, ReportsTheHeapFromTheOptionsAndStopsHonestly)
{
    const RunResult run = RunGame("PLATFORM_MEMORY=64M", "heap_max_size=2000000 HEAP_MIN_SIZE=0");
    EXPECT_EQ(run.exit_code, 1) << run.output;
    // The whole text is compared, so an additional or reordered line fails too.
    EXPECT_EQ(run.output,
              "Mouse initialisation: Use mouse driver (PS2).\n"
              "TRY COM1 FOR SECONDARY MOUSE, BECAUSE OF PRIMARY PS/2 MOUSE!\n"
              "2000000 bytes for game heap allocated.\n"
              "Starting 8MB-mode!\n"
              "Flagstone: the rest of the game is not built yet.\n");
}

TEST(GameStartup, TooLittleMemoryEndsThroughTheSystemError)
{
    const RunResult run = RunGame("PLATFORM_MEMORY=3000000", "");
    EXPECT_EQ(run.exit_code, 255) << run.output;
    // rfind from position 0 matches only at the start, which leaves the text after this prefix
    // open.
    EXPECT_EQ(run.output.rfind("\n\nSYSTEM ERROR:\n\nCRITICAL DPMI ERROR:\n\nMessage: Out of XMS memory", 0), 0u)
        << run.output;
}

}  // namespace
