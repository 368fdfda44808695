// Runs the game program itself and checks what its start-up prints and how
// it ends, in a game directory made by the data tool (leaving through the
// start menu's closing texts) and in one without data.
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "test_support/mkdata_run_test_support.h"

namespace {

/// Runs the game (built beside this test program) in `directory`, which
/// becomes its drive C:.
COMMAND_RESULT RunGame(const std::filesystem::path& directory, const std::string& environment,
                       const std::string& arguments)
{
    const auto game = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "game";
    return RunCommand("cd '" + directory.string() + "' && env PLATFORM_FRONTEND=null " + environment + " '" +
                      game.string() + "' " + arguments + " 2>&1");
}

/// An input script that goes from the title page to the main page, leaves it
/// with Esc and clicks through the three closing texts.
std::filesystem::path LeavingScript(const std::filesystem::path& folder)
{
    const std::filesystem::path script = folder / "leave.txt";
    std::ofstream(script) << "at 20 key down SPACE\nat 22 key up SPACE\nat 40 key down ESC\nat 42 key up ESC\n"
                             "at 60 mouse 300 300\n"
                             "at 62 button left down\nat 64 button left up\nat 70 button left down\n"
                             "at 72 button left up\nat 80 button left down\nat 82 button left up\n"
                             "at 2000 quit\nat 2040 quit\n";
    return script;
}

const std::string kMouseLines =
    "Mouse driver: Version  8.20.\n"
    "Mouse type: PS2.\n"
    "Mouse port: PS2 mouse detected.\n";

// The start of every run's output, up to the heap line.
std::string HeapLines(const std::string& heap_lines)
{
    std::string lines = "Mouse initialisation: Use mouse driver (PS2).\n"
                        "TRY COM1 FOR SECONDARY MOUSE, BECAUSE OF PRIMARY PS/2 MOUSE!\n";
    lines.append(heap_lines);
    return lines;
}

TEST(GameStartup, OpensTheGeneratedDataSetsResourcesAndLeavesThroughTheClosingTexts)
{
    TEMP_FOLDER out;
    const COMMAND_RESULT made = CopyDataSet(out);
    ASSERT_EQ(made.exit_code, 0) << made.output;

    const COMMAND_RESULT run =
        RunGame(out.path() / "game", "PLATFORM_MEMORY=64M PLATFORM_SCRIPT='" + LeavingScript(out.path()).string() + "'",
                "heap_max_size=4000000 HEAP_MIN_SIZE=0");
    EXPECT_EQ(run.exit_code, 1) << run.output;
    std::string expected = HeapLines("4000000 bytes for game heap allocated.\nStarting 8MB-mode!\n");
    expected.append(kMouseLines);
    EXPECT_EQ(run.output, expected);
}

TEST(GameStartup, ACdFolderOrAMissingOneChangesNothingThatThePlayerSees)
{
    TEMP_FOLDER out;
    const COMMAND_RESULT made = CopyDataSet(out);
    ASSERT_EQ(made.exit_code, 0) << made.output;
    std::string expected = HeapLines("4000000 bytes for game heap allocated.\nStarting 8MB-mode!\n");
    expected.append(kMouseLines);
    const std::string script = LeavingScript(out.path()).string();
    for (const std::string& folder : {(out.path() / "cdaudio").string(), std::string("/nonexistent/cdaudio")}) {
        const COMMAND_RESULT run =
            RunGame(out.path() / "game",
                    "PLATFORM_MEMORY=64M PLATFORM_SCRIPT='" + script + "' PLATFORM_CDAUDIO='" + folder + "'",
                    "heap_max_size=4000000 HEAP_MIN_SIZE=0");
        EXPECT_EQ(run.exit_code, 1) << folder << run.output;
        EXPECT_EQ(run.output, expected) << folder;
    }
}

// The window and the synthesiser libraries, with the display, sound-server
// and codec libraries below them, are loaded only by a run that opens a
// window or plays music: a start-up on the null front end loads none.
TEST(GameStartup, TheNullFrontEndLoadsNeitherTheWindowNorTheSynthesiserLibrary)
{
    TEMP_FOLDER out;
    const COMMAND_RESULT made = CopyDataSet(out);
    ASSERT_EQ(made.exit_code, 0) << made.output;
    const std::filesystem::path script = out.path() / "close.txt";
    std::ofstream(script) << "at 1 quit\nat 2 quit\n";
    const COMMAND_RESULT run =
        RunGame(out.path() / "game", "LD_DEBUG=files PLATFORM_SCRIPT='" + script.string() + "'", "");
    // The loader's own lines show that it reported the libraries it loaded.
    EXPECT_NE(run.output.find("file=libc.so.6"), std::string::npos) << run.output;
    for (const char* library : {"file=libSDL2", "file=libfluidsynth", "file=libpulse", "file=libglib"})
        EXPECT_EQ(run.output.find(library), std::string::npos) << library << " was loaded";
}

// `make play` and `make edit` run the programs through this script: their
// orderly ends are success there, a system error or a signal is not.
const std::string kOrderlyEnd = FLAGSTONE_SOURCE_DIR "/scripts/orderly-end.sh";

TEST(GameEnd, TheMakeTargetsTakeTheGamesOrderlyEndAsSuccess)
{
    TEMP_FOLDER out;
    const COMMAND_RESULT made = CopyDataSet(out);
    ASSERT_EQ(made.exit_code, 0) << made.output;
    const auto game = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "game";
    const std::string run_game = "cd '" + (out.path() / "game").string() +
                                 "' && env PLATFORM_FRONTEND=null PLATFORM_SCRIPT='" +
                                 LeavingScript(out.path()).string() + "' ";
    // The game itself ends with 1 here (GameStartup above).
    EXPECT_EQ(RunCommand(run_game + "'" + kOrderlyEnd + "' '" + game.string() + "' >/dev/null 2>&1").exit_code, 0);
}

TEST(GameEnd, OnlyTheOrderlyExitCodesBecomeSuccess)
{
    struct CASE {
        const char* command;
        int exit_code;
    };
    const CASE cases[] = {
        {"exit 0", 0},  {"exit 1", 0},   {"exit 2", 0},   {"exit 3", 3},
        {"exit 255", 255}, {"kill -TERM $$", 128 + 15}, {"kill -INT $$", 128 + 2},
    };
    for (const CASE& c : cases) {
        const COMMAND_RESULT run = RunCommand("'" + kOrderlyEnd + "' sh -c '" + c.command + "' 2>&1");
        EXPECT_EQ(run.exit_code, c.exit_code) << c.command << run.output;
    }
}

/// The game started straight (no shell between, so that a signal sent to
/// it reaches the game) in `directory` on the null front end.
pid_t StartGame(const std::filesystem::path& directory, const std::filesystem::path& script)
{
    const auto game = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "game";
    const pid_t pid = fork();
    if (pid == 0) {
        const int quiet = open("/dev/null", O_WRONLY);
        dup2(quiet, STDOUT_FILENO);
        dup2(quiet, STDERR_FILENO);
        if (chdir(directory.c_str()) != 0)
            _exit(126);
        setenv("PLATFORM_FRONTEND", "null", 1);
        setenv("PLATFORM_SCRIPT", script.c_str(), 1);
        execl(game.c_str(), "game", static_cast<char*>(nullptr));
        _exit(127);
    }
    return pid;
}

/// Waits up to `seconds` for `file` to appear.
bool Appears(const std::filesystem::path& file, int seconds)
{
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    while (!std::filesystem::exists(file)) {
        if (std::chrono::steady_clock::now() > until)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return true;
}

// A player's terminal ends the game with Ctrl+C, the system with SIGTERM:
// at the start menu it ends within a moment, by that signal, without its
// quit window.
TEST(GameEnd, SigtermAndSigintEndTheGameAtTheStartMenuPromptly)
{
    TEMP_FOLDER out;
    const COMMAND_RESULT made = CopyDataSet(out);
    ASSERT_EQ(made.exit_code, 0) << made.output;
    for (int signal_number : {SIGTERM, SIGINT}) {
        const std::filesystem::path shown = out.path() / ("menu" + std::to_string(signal_number) + ".png");
        const std::filesystem::path script = out.path() / "menu.txt";
        std::ofstream(script) << "at 60 shot " << shown.string() << "\n";
        const pid_t game = StartGame(out.path() / "game", script);
        ASSERT_GT(game, 0);
        ASSERT_TRUE(Appears(shown, 60)) << "the game never showed its start menu";
        const auto sent = std::chrono::steady_clock::now();
        kill(game, signal_number);
        int status = 0;
        while (waitpid(game, &status, WNOHANG) == 0 && std::chrono::steady_clock::now() - sent < std::chrono::seconds(10))
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        const auto took = std::chrono::steady_clock::now() - sent;
        if (took >= std::chrono::seconds(10)) {
            kill(game, SIGKILL);
            waitpid(game, &status, 0);
        }
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == signal_number)
            << strsignal(signal_number) << ", status " << status;
        // Sooner than a file held open for writing would put the end off (2 s).
        EXPECT_LT(took, std::chrono::milliseconds(1500)) << strsignal(signal_number);
    }
}

TEST(GameStartup, WithoutTheEngineArchiveTheStartUpEndsThroughTheOuterHandler)
{
    TEMP_FOLDER empty;
    const COMMAND_RESULT run = RunGame(empty.path(), "PLATFORM_MEMORY=64M", "");
    EXPECT_EQ(run.exit_code, 1) << run.output;
    std::string expected_start = HeapLines("11000000 bytes for game heap allocated.\n");
    expected_start.append(kMouseLines);
    EXPECT_EQ(run.output.rfind(expected_start, 0), 0u) << run.output;
    EXPECT_NE(run.output.find("OUTER MAIN LOOP ERROR: "), std::string::npos) << run.output;
}

TEST(GameStartup, TooLittleMemoryEndsThroughTheSystemError)
{
    TEMP_FOLDER empty;
    const COMMAND_RESULT run = RunGame(empty.path(), "PLATFORM_MEMORY=3000000", "");
    EXPECT_EQ(run.exit_code, 255) << run.output;
    EXPECT_EQ(run.output.rfind("\n\nSYSTEM ERROR:\n\nCRITICAL DPMI ERROR:\n\nMessage: Out of XMS memory", 0), 0u)
        << run.output;
}

}  // namespace
