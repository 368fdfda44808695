// How long the game takes to start: the program run again and again on the
// null front end in the data set that make data writes, with an input
// script that closes it at the first tick, so that each run is the start-up
// to the start menu's first frame and the way out. Prints the median and
// fastest wall time, the median processor time and the peak resident size.
// Pin it to an idle core (taskset -c N) for numbers that compare.
// Arguments: the number of runs (21), and another build of the game to time
// in the same data set (this tree's).
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr int kDefaultRuns = 21;
// The child's exit code when the program could not be run.
constexpr int kNotStarted = 127;

struct RUN {
    double wall_ms = 0;
    double cpu_ms = 0;
    double user_ms = 0;
    long peak_kb = 0;
    int exit_code = -1;
};

double Ms(const timeval& time) { return time.tv_sec * 1e3 + time.tv_usec / 1e3; }

double NowMs()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

RUN RunOnce(const std::filesystem::path& game, const std::filesystem::path& folder,
            const std::filesystem::path& script, const std::filesystem::path& cd_audio)
{
    RUN run;
    const double start = NowMs();
    const pid_t child = fork();
    if (child == 0) {
        if (chdir(folder.c_str()) != 0) _exit(kNotStarted);
        const int quiet = open("/dev/null", O_WRONLY);
        dup2(quiet, STDOUT_FILENO);
        dup2(quiet, STDERR_FILENO);
        setenv("PLATFORM_FRONTEND", "null", 1);
        setenv("PLATFORM_SCRIPT", script.c_str(), 1);
        setenv("PLATFORM_CDAUDIO", cd_audio.c_str(), 1);
        execl(game.c_str(), game.c_str(), static_cast<char*>(nullptr));
        _exit(kNotStarted);
    }
    if (child < 0) return run;
    int status = 0;
    rusage usage{};
    if (wait4(child, &status, 0, &usage) != child) return run;
    run.wall_ms = NowMs() - start;
    run.user_ms = Ms(usage.ru_utime);
    run.cpu_ms = run.user_ms + Ms(usage.ru_stime);
    run.peak_kb = usage.ru_maxrss;
    run.exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

}  // namespace

int main(int argc, char** argv)
{
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : kDefaultRuns;
    const std::filesystem::path data = FLAGSTONE_DATA_DIR;
    const std::filesystem::path game = std::filesystem::absolute(argc > 2 ? argv[2] : FLAGSTONE_GAME);
    if (!std::filesystem::is_directory(data / "game")) {
        std::printf("no data set in %s (make data)\n", data.c_str());
        return 1;
    }
    // The first close request opens the closing texts, the second ends the
    // program, as a user closing the window twice.
    const std::filesystem::path script = std::filesystem::temp_directory_path() / "game_startup_bench.txt";
    std::ofstream(script) << "at 1 quit\nat 2 quit\n";

    // One run first, so that the program and the data set are in the page
    // cache as they are for a player starting the game again.
    const RUN warm = RunOnce(game, data / "game", script, data / "cdaudio");
    if (warm.exit_code == kNotStarted || warm.exit_code < 0) {
        std::printf("%s could not be started or did not exit\n", game.c_str());
        std::filesystem::remove(script);
        return 1;
    }
    std::vector<double> wall, cpu, user;
    long peak_kb = warm.peak_kb;
    for (int n = 0; n < runs; ++n) {
        const RUN run = RunOnce(game, data / "game", script, data / "cdaudio");
        if (run.exit_code != warm.exit_code || run.exit_code < 0) {
            std::printf("run %d ended with %d (the first with %d)\n", n + 1, run.exit_code, warm.exit_code);
            std::filesystem::remove(script);
            return 1;
        }
        wall.push_back(run.wall_ms);
        cpu.push_back(run.cpu_ms);
        user.push_back(run.user_ms);
        peak_kb = std::max(peak_kb, run.peak_kb);
    }
    std::filesystem::remove(script);
    std::printf("game start-up to the start menu's first frame and out, %d runs (exit code %d):\n", runs,
                warm.exit_code);
    std::printf("  wall: median %.1f ms, fastest %.1f ms, slowest %.1f ms\n", Median(wall),
                *std::min_element(wall.begin(), wall.end()), *std::max_element(wall.begin(), wall.end()));
    std::printf("  processor: median %.1f ms (user %.1f ms)\n", Median(cpu), Median(user));
    std::printf("  peak resident size: %.1f MB\n", peak_kb / 1024.0);
    return 0;
}
