/*
 * Runs a shell line in a forked child that first moves to the host folder behind the emulated
 * current directory, then hands the child's exit status back to the waiting parent.
 */
#include "platform/dos/command_interpreter.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "platform/dos/drive_map.h"
#include "platform/pc.h"

namespace {

std::string CurrentHostFolder() {
  const DriveMap& drives = Machine().drives();
  const DriveMap::Drive* drive = drives.Find(drives.current_drive());
  if (drive == nullptr) return {};
  std::filesystem::path folder = drive->root;
  for (const std::string& component : drive->current) folder /= component;
  return folder.string();
}

}  // namespace

int PlatformRunCommand(const std::string& line) {
  std::string folder = CurrentHostFolder();
  // Empty when the current drive is not mapped; nothing is started then.
  if (folder.empty()) return -1;
  // What the program printed comes before the command's output.
  std::fflush(stdout);
  pid_t child = fork();
  if (child < 0) return -1;
  if (child == 0) {
    // Changing folder in the child leaves this process's own directory alone. _exit skips the
    // copied exit handlers and stdio buffers; the caller sees 127 here, not -1.
    if (chdir(folder.c_str()) != 0) _exit(127);
    execl("/bin/sh", "sh", "-c", line.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  int status = 0;
  while (waitpid(child, &status, 0) < 0) {
    // A signal may interrupt the wait while the child still runs, so only other errors give up.
    if (errno != EINTR) return -1;
  }
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}
