// For the journeys that talk to a running program: a program started in
// the background and waited for, and a file it writes awaited.
#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <string>
#include <thread>

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

namespace journey {

/// A shell command run in the background, its output into a file; `Wait`
/// gives its exit code (-1 when it did not end by exiting).
class BACKGROUND_RUN {
public:
    BACKGROUND_RUN(const std::string& command, const std::filesystem::path& output)
    {
        pid_ = fork();
        if (pid_ == 0) {
            const int file = open(output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            dup2(file, STDOUT_FILENO);
            dup2(file, STDERR_FILENO);
            execl("/bin/sh", "sh", "-c", command.c_str(), static_cast<char*>(nullptr));
            _exit(127);
        }
    }
    ~BACKGROUND_RUN()
    {
        if (pid_ <= 0) return;
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
    }
    BACKGROUND_RUN(const BACKGROUND_RUN&) = delete;
    BACKGROUND_RUN& operator=(const BACKGROUND_RUN&) = delete;

    bool Running() const { return pid_ > 0 && waitpid(pid_, nullptr, WNOHANG) == 0; }
    /// Sends a signal to the run (a command that ends in `exec PROGRAM`
    /// is that program by then).
    void Send(int signal_number) const
    {
        if (pid_ > 0) kill(pid_, signal_number);
    }
    /// Waits up to `seconds` for the end: the signal that ended the run, 0
    /// when it exited, -1 when it still ran (it is killed then).
    int WaitForSignal(int seconds)
    {
        if (pid_ <= 0) return -1;
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
        int status = 0;
        while (waitpid(pid_, &status, WNOHANG) == 0) {
            if (std::chrono::steady_clock::now() > until) return -1;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        pid_ = -1;
        return WIFSIGNALED(status) ? WTERMSIG(status) : 0;
    }
    int Wait()
    {
        if (pid_ <= 0) return -1;
        int status = 0;
        waitpid(pid_, &status, 0);
        pid_ = -1;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

private:
    pid_t pid_ = -1;
};

/// Waits until `file` exists and has stopped growing, or `seconds` passed.
inline bool WaitForFile(const std::filesystem::path& file, int seconds)
{
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    std::error_code error;
    uintmax_t size = 0;
    while (std::chrono::steady_clock::now() < until) {
        if (std::filesystem::exists(file, error)) {
            const uintmax_t now = std::filesystem::file_size(file, error);
            if (!error && now > 0 && now == size) return true;
            size = now;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return false;
}

}  // namespace journey
