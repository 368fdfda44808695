/*
 * Copies files in blocks for the installation. FILE_InstallPath puts the source root and the
 * target path in front of its two names and hands them to FILE_CopyWild, which passes each plain
 * file it lists to FILE_Copy and calls itself for subfolders. No function returns a result: a
 * failure goes to SETUP_FatalError, which does not come back.
 */
#include <vector>

#include "setup/files.h"
#include "setup/qxlib/qxrtl.h"
#include "setup/setup_fatal.h"
#include "setup/setup_state.h"

namespace {

constexpr uint32_t kCopyBlock = 32768;
bool HasWildcard(const char* text) { return std::string(text).find_first_of("*?") != std::string::npos; }

// Closes both files, removes what was written and ends the run.
[[noreturn]] void AbandonCopy(int in, int out, const char* dest, int number) {
  RTL_Close(in);
  RTL_Close(out);
  RTL_Delete(dest);
  if (number == 1016) SETUP_FatalError(number, dest);
  SETUP_FatalError(number);
}

}  // namespace

void FILE_Copy(const char* source, const char* dest) {
  // Opening dest truncates it, so a file copied onto itself would be emptied before it is read.
  // Full paths are compared because one file has many spellings, such as "A.DAT" and ".\a.dat".
  if (FILE_FullPath(source) == FILE_FullPath(dest)) return;
  int in = RTL_Open(source, kRtlRead);
  if (in < 0) SETUP_FatalError(1015, source);
  int out = RTL_Open(dest, kRtlWrite | kRtlCreate | kRtlTruncate);
  if (out < 0) {
    RTL_Close(in);
    SETUP_FatalError(1015, dest);
  }
  std::vector<char> buffer(kCopyBlock);
  for (;;) {
    int32_t got = RTL_Read(in, buffer.data(), kCopyBlock);
    if (got < 0) AbandonCopy(in, out, dest, 1031);
    if (got == 0) break;
    // DOS reports a full disk as a short count, not as an error, so anything but the full count is
    // a failure.
    if (RTL_Write(out, buffer.data(), static_cast<uint32_t>(got)) != got) AbandonCopy(in, out, dest, 1016);
  }
  RTL_Close(in);
  if (RTL_Close(out) != 0) {
    RTL_Delete(dest);
    SETUP_FatalError(1016, dest);
  }
}

void FILE_CopyWild(const char* pattern, const char* dest, bool recursive) {
  RtlPathParts from, to;
  RTL_SplitPath(pattern, &from);
  RTL_SplitPath(dest, &to);
  std::string from_dir = std::string(from.drive) + from.dir;
  std::string to_dir = std::string(to.drive) + to.dir;
  bool copied = false;
  for (const RtlFind& entry : FILE_List(pattern)) {
    if (!FILE_IsPlainFile(entry)) continue;
    FILE_Copy((from_dir + entry.name).c_str(), (to_dir + entry.name).c_str());
    copied = true;
  }
  // A named file that is not there is an incomplete installation.
  if (!copied && !HasWildcard(from.name) && !HasWildcard(from.ext)) SETUP_FatalError(1015, pattern);
  if (!recursive) return;
  // A second listing with "*.*" is needed because a pattern such as "*.DAT" would miss a subfolder
  // named MAPS. That folder is then copied with "MAPS\*.DAT".
  for (const RtlFind& entry : FILE_List(from_dir + "*.*")) {
    if (!FILE_IsSubdirectory(entry)) continue;
    RTL_MakeDir((to_dir + entry.name).c_str());
    std::string sub_pattern = from_dir + entry.name + "\\" + from.name + from.ext;
    std::string sub_dest = to_dir + entry.name + "\\" + to.name + to.ext;
    FILE_CopyWild(sub_pattern.c_str(), sub_dest.c_str(), true);
  }
}

void FILE_InstallPath(const char* source, const char* dest, bool recursive) {
  const SetupState& state = SETUP_State();
  std::string pattern = FILE_JoinPath(state.source_root, source);
  std::string target = FILE_JoinPath(state.target_path, dest);
  FILE_CopyWild(pattern.c_str(), target.c_str(), recursive);
}
