/*
 * Answers questions about files, folders and drives through DOS calls, and builds the path strings
 * and listings that copying and deleting rely on. FILE_FullPath reduces a path to a list of
 * components, which makes two spellings of one file comparable. FILE_List shares the
 * critical-error flag in the setup state with the code that raises it.
 */
#include <cctype>
#include <vector>

#include "platform/dos/command_interpreter.h"
#include "setup/files.h"
#include "setup/qxlib/qxrtl.h"
#include "setup/setup_fatal.h"
#include "setup/setup_state.h"

namespace {

constexpr int kDriveCount = 26;

// Adds the parts of text to the list. ".." takes off the last part and does nothing at the root,
// while "." and empty parts are dropped: "GAME\..\MAPS\.\A" added to an empty list leaves MAPS and
// A.
void AppendComponents(std::vector<std::string>* components, const std::string& text) {
  size_t start = 0;
  while (start <= text.size()) {
    size_t end = text.find('\\', start);
    if (end == std::string::npos) end = text.size();
    std::string part = text.substr(start, end - start);
    if (part == "..") {
      if (!components->empty()) components->pop_back();
    } else if (!part.empty() && part != ".") {
      components->push_back(part);
    }
    start = end + 1;
  }
}

}  // namespace

bool FILE_Exists(const char* path) {
  uint8_t attributes = 0;
  return RTL_GetFileAttributes(path, &attributes) == 0;
}

bool FILE_CanOpen(const char* path) {
  int handle = RTL_Open(path, kRtlRead);
  if (handle < 0) return false;
  RTL_Close(handle);
  return true;
}

// The attribute call answers for folders and roots alike, including empty
// folders, which a listing of "*.*" would not show.
bool FILE_IsDirectory(const char* path) {
  uint8_t attributes = 0;
  return RTL_GetFileAttributes(path, &attributes) == 0 && (attributes & kDosAttrDirectory) != 0;
}

void FILE_CreateEmpty(const char* path) {
  int handle = RTL_Open(path, kRtlWrite | kRtlCreate);
  if (handle < 0) SETUP_FatalError(1018, path);
  RTL_Close(handle);
}

void FILE_RunCommand(int count, const char* const* words) {
  std::string line;
  for (int i = 1; i < count; ++i) line += (i > 1 ? " " : "") + std::string(words[i]);
  PlatformRunCommand(line);
}

// Drives count from 1 = A:, so 3 to 26 means C: to Z: and leaves out the floppy drives.
bool FILE_IsDriveNumber(int drive) { return drive >= 3 && drive <= kDriveCount; }

int FILE_DriveCount() { return kDriveCount; }

std::string FILE_JoinPath(const std::string& first, const std::string& second) {
  // An empty first part gets no backslash, which would turn a relative second part into a path
  // from the root.
  if (first.empty() || first.back() == '\\') return first + second;
  return first + "\\" + second;
}

std::string FILE_FullPath(const char* path) {
  std::string rest = path;
  char drive = static_cast<char>('A' + RTL_GetDrive() - 1);
  if (rest.size() >= 2 && rest[1] == ':') {
    drive = static_cast<char>(std::toupper(static_cast<unsigned char>(rest[0])));
    rest.erase(0, 2);
  }
  for (char& c : rest) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  std::vector<std::string> components;
  char current[64] = "";
  // DOS keeps a current directory for each drive, so a path without a leading backslash starts
  // from that of its own drive. With C:\GAME current, "c:maps\..\a.dat" becomes "C:\GAME\A.DAT".
  // If the directory call fails, the path is taken from the root.
  if (rest.empty() || rest[0] != '\\') {
    if (drive >= 'A' && drive <= 'Z' && DosGetCurrentDirectory(static_cast<uint8_t>(drive - 'A' + 1), current) == 0) {
      AppendComponents(&components, current);
    }
  }
  AppendComponents(&components, rest);
  std::string full = std::string(1, drive) + ":";
  for (const std::string& part : components) full += "\\" + part;
  if (components.empty()) full += "\\";
  return full;
}

std::vector<RtlFind> FILE_List(const std::string& pattern) {
  SETUP_State().critical_error = false;
  std::vector<RtlFind> entries;
  RtlFind find;
  int result = RTL_FindFirst(pattern.c_str(), kDosAttrHidden | kDosAttrSystem | kDosAttrDirectory, &find);
  // A failed disc read would otherwise look like an empty listing. The flag is cleared before the
  // search so that an earlier error is not taken for this one.
  if (SETUP_State().critical_error) SETUP_FatalError(1031);
  for (; result == 0; result = RTL_FindNext(&find)) entries.push_back(find);
  return entries;
}

bool FILE_IsPlainFile(const RtlFind& entry) { return (entry.attribute & (kDosAttrDirectory | kDosAttrVolume)) == 0; }

bool FILE_IsSubdirectory(const RtlFind& entry) {
  // Both names must be left out, or a recursive copy or delete would enter the same folder again
  // or climb to its parent.
  std::string name = entry.name;
  return (entry.attribute & kDosAttrDirectory) != 0 && name != "." && name != "..";
}
