// The children of RunInChildProcesses: each writes its report into a pipe
// of its own and ends without the exit handlers of the process it copies.
#include "platform/child_processes.h"

#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <thread>

namespace {

constexpr int kJobFailed = 1;
constexpr int kJobSucceeded = 0;

struct RUNNING_CHILD {
  pid_t pid;
  int pipe;
  size_t job;
  std::string report;
};

bool RunJob(const CHILD_JOB& job, std::string& report) {
  try {
    return job(report);
  } catch (...) {
    report += "the job ended with an exception it did not describe";
    return false;
  }
}

void WriteAll(int fd, const std::string& text) {
  size_t done = 0;
  while (done < text.size()) {
    const ssize_t written = write(fd, text.data() + done, text.size() - done);
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return;
    done += static_cast<size_t>(written);
  }
}

[[noreturn]] void RunChild(const CHILD_JOB& job, int pipe) {
  std::string report;
  const bool succeeded = RunJob(job, report);
  WriteAll(pipe, report);
  close(pipe);
  std::fflush(nullptr);
  // The parent's exit handlers and static objects are the parent's.
  std::_Exit(succeeded ? kJobSucceeded : kJobFailed);
}

// Starts the job in a child; false when no child could be made.
bool StartChild(const std::vector<CHILD_JOB>& jobs, size_t index, std::vector<RUNNING_CHILD>& running) {
  int ends[2];
  if (pipe(ends) != 0) return false;
  const pid_t pid = fork();
  if (pid < 0) {
    close(ends[0]);
    close(ends[1]);
    return false;
  }
  if (pid == 0) {
    close(ends[0]);
    for (const RUNNING_CHILD& sibling : running) close(sibling.pipe);
    RunChild(jobs[index], ends[1]);
  }
  close(ends[1]);
  running.push_back(RUNNING_CHILD{pid, ends[0], index, {}});
  return true;
}

CHILD_OUTCOME Reap(const RUNNING_CHILD& child) {
  CHILD_OUTCOME outcome;
  outcome.report = child.report;
  int status = 0;
  while (waitpid(child.pid, &status, 0) < 0 && errno == EINTR) {
  }
  if (WIFEXITED(status)) {
    outcome.succeeded = WEXITSTATUS(status) == kJobSucceeded;
    if (WEXITSTATUS(status) != kJobSucceeded && WEXITSTATUS(status) != kJobFailed)
      outcome.report += "the job's process ended with exit code " + std::to_string(WEXITSTATUS(status));
  } else if (WIFSIGNALED(status)) {
    outcome.report += "the job's process was ended by signal " + std::to_string(WTERMSIG(status));
  }
  return outcome;
}

// Reads what the running children wrote; a child whose pipe closed is
// reaped and its outcome kept.
void ReadReports(std::vector<RUNNING_CHILD>& running, std::vector<CHILD_OUTCOME>& outcomes) {
  std::vector<pollfd> watched;
  for (const RUNNING_CHILD& child : running) watched.push_back(pollfd{child.pipe, POLLIN, 0});
  if (poll(watched.data(), watched.size(), -1) < 0) return;
  for (size_t i = running.size(); i-- > 0;) {
    if (watched[i].revents == 0) continue;
    char buffer[4096];
    const ssize_t got = read(running[i].pipe, buffer, sizeof buffer);
    if (got < 0 && errno == EINTR) continue;
    if (got > 0) {
      running[i].report.append(buffer, static_cast<size_t>(got));
      continue;
    }
    close(running[i].pipe);
    outcomes[running[i].job] = Reap(running[i]);
    running.erase(running.begin() + static_cast<std::ptrdiff_t>(i));
  }
}

}  // namespace

std::vector<CHILD_OUTCOME> RunInChildProcesses(const std::vector<CHILD_JOB>& jobs, unsigned at_once) {
  std::vector<CHILD_OUTCOME> outcomes(jobs.size());
  std::vector<RUNNING_CHILD> running;
  // What this process buffered must not be written again by every child.
  std::fflush(nullptr);
  size_t next = 0;
  while (next < jobs.size() || !running.empty()) {
    while (next < jobs.size() && running.size() < std::max(at_once, 1u)) {
      if (!StartChild(jobs, next, running)) {
        CHILD_OUTCOME& outcome = outcomes[next];
        outcome.succeeded = RunJob(jobs[next], outcome.report);
      }
      ++next;
    }
    if (!running.empty()) ReadReports(running, outcomes);
  }
  return outcomes;
}

unsigned HostProcessorCount() { return std::max(std::thread::hardware_concurrency(), 1u); }
