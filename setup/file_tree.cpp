/*
 * Changes the current directory, creates directory paths and deletes files or whole trees.
 * FILE_Delete chooses its way by the form of the path, and for a folder it calls itself, first
 * with a pattern for the files and then for each subfolder.
 */
#include <cctype>
#include <vector>

#include "setup/files.h"
#include "setup/qxlib/qxrtl.h"
#include "setup/setup_fatal.h"

namespace {

constexpr size_t kMaxNewDirectories = 30;

bool IsBareDrive(const std::string& path) { return path.size() == 2 && path[1] == ':'; }

}  // namespace

void FILE_ChangeDir(const char* path) {
  std::string full = path;
  // The added backslash makes the split treat the last name as a directory, not as a file. A bare
  // "D:" stays as it is, so that only the drive changes.
  if (!(!full.empty() && full.back() == '\\') && !IsBareDrive(full)) full += '\\';
  RtlPathParts parts;
  RTL_SplitPath(full.c_str(), &parts);
  if (parts.drive[0] != 0) {
    int letter = std::toupper(static_cast<unsigned char>(parts.drive[0]));
    if (letter < 'A' || letter > 'Z' || RTL_SetDrive(letter - 'A' + 1) != 0) SETUP_FatalError(1013, letter);
  }
  std::string directory = parts.dir;
  // DOS refuses a directory with a trailing backslash, except the root: "\GAME\" becomes "\GAME",
  // but "\" stays.
  if (directory.size() > 1 && directory.back() == '\\') directory.pop_back();
  if (!directory.empty() && RTL_ChangeDir(directory.c_str()) != 0) SETUP_FatalError(1014, directory.c_str());
}

void FILE_MakePath(const char* path) {
  std::string whole = path;
  std::vector<std::string> created;
  auto fail = [&] {
    // Removal runs from the deepest level up, because DOS removes only empty directories.
    for (auto it = created.rbegin(); it != created.rend(); ++it) RTL_RemoveDir(it->c_str());
    SETUP_FatalError(1025, path);
  };
  // The loop runs one past the last character so that the final level counts without a closing
  // backslash: "C:\A\B" gives "C:", "C:\A" and "C:\A\B".
  for (size_t i = 0; i <= whole.size(); ++i) {
    if (i < whole.size() && whole[i] != '\\') continue;
    std::string level = whole.substr(0, i);
    // A bare drive, the root and a trailing backslash add no level.
    if (level.empty() || IsBareDrive(level) || level.back() == '\\' || FILE_Exists(level.c_str())) continue;
    if (created.size() == kMaxNewDirectories || RTL_MakeDir(level.c_str()) != 0) fail();
    created.push_back(level);
  }
}

void FILE_Delete(const char* path) {
  std::string target = path;
  if (!target.empty() && target.back() == '\\') target += "*.*";
  if (target.find_first_of("*?") != std::string::npos) {
    RtlPathParts parts;
    RTL_SplitPath(target.c_str(), &parts);
    std::string directory = std::string(parts.drive) + parts.dir;
    for (const RtlFind& entry : FILE_List(target)) {
      if (FILE_IsPlainFile(entry)) RTL_Delete((directory + entry.name).c_str());
    }
  } else if (FILE_CanOpen(target.c_str())) {
    RTL_Delete(target.c_str());
  } else if (FILE_IsDirectory(target.c_str())) {
    std::string inside = target + "\\*.*";
    // This call takes the pattern branch and deletes only plain files. Subfolders follow, and the
    // folder itself goes last, once it is empty.
    FILE_Delete(inside.c_str());
    for (const RtlFind& entry : FILE_List(inside)) {
      if (FILE_IsSubdirectory(entry)) FILE_Delete((target + "\\" + entry.name).c_str());
    }
    RTL_RemoveDir(target.c_str());
  }
}
