/*
 * Makes the folder first and checks it afterwards, so that one just made and one found pass the
 * same test of type, owner and mode; a failed step gives an empty path.
 */
#include "platform/host/runtime_folder.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>

std::filesystem::path PrivateRuntimeFolder(const char* current, const std::filesystem::path& base) {
  // Only an absolute path names a folder whatever the working directory.
  if (current != nullptr && current[0] == '/') return {};
  const uid_t user = getuid();
  std::filesystem::path folder = base / ("flagstone-runtime-" + std::to_string(user));
  if (mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) return {};
  struct stat info {};
  // Unlike stat, lstat looks at a link itself, which then fails the folder test.
  if (lstat(folder.c_str(), &info) != 0) return {};
  if (!S_ISDIR(info.st_mode) || info.st_uid != user || (info.st_mode & 077) != 0) return {};
  return folder;
}
