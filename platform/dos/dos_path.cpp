// Resolution of DOS paths against the drive map. The walk is lexical and
// starts at the drive's root, so '..' can never leave it.
#include "platform/dos/dos_path.h"

#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <system_error>

#include "platform/dos/dos_error.h"
#include "platform/dos/drive_map.h"

namespace {

// Turns a DOS path into a host path by walking it one component at a time from a drive's root.
// ResolveDosPath picks the drive, starts from its current directory or its root, and asks
// MatchHostName for the host spelling of each part. The component list and the host directory
// advance together, and the result is filled in only on success.
bool IsSeparator(char c) { return c == '\\' || c == '/'; }

bool EqualNoCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::toupper(static_cast<unsigned char>(x)) == std::toupper(static_cast<unsigned char>(y));
         });
}

bool IsDirectory(const std::filesystem::path& path) {
  struct stat info {};
  return stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

bool Exists(const std::filesystem::path& path) {
  struct stat info {};
  return stat(path.c_str(), &info) == 0;
}

}  // namespace

bool IsValidDosComponent(std::string_view name) {
  if (name.empty()) return false;
  // ResolveDosPath handles "." and ".." before it asks here, so this refuses longer runs such as
  // "...".
  if (name.find_first_not_of('.') == std::string_view::npos) return false;
  for (char c : name) {
    // Unsigned, so bytes from 0x80 up are not taken for control characters where char is signed.
    unsigned char u = static_cast<unsigned char>(c);
    if (u < 0x20 || IsSeparator(c)) return false;
    if (std::string_view("*?:\"<>|").find(c) != std::string_view::npos) return false;
  }
  return true;
}

std::string MatchHostName(const std::filesystem::path& directory, std::string_view name) {
  std::string exact(name);
  if (Exists(directory / exact)) return exact;
  std::error_code error;
  std::vector<std::string> matches;
  for (const auto& entry : std::filesystem::directory_iterator(directory, error)) {
    std::string host_name = entry.path().filename().string();
    if (EqualNoCase(host_name, name)) matches.push_back(host_name);
  }
  if (matches.empty()) return {};
  // Several host names can differ only in case. The smallest by bytes wins, "SAVE" before "Save",
  // whatever order the directory is read in.
  return *std::min_element(matches.begin(), matches.end());
}

uint16_t ResolveDosPath(const DriveMap& drives, std::string_view dos_path, DosResolvedPath* out) {
  *out = DosResolvedPath{};
  std::string_view rest = dos_path;
  int drive_index = drives.current_drive();
  if (rest.size() >= 2 && rest[1] == ':') {
    unsigned char letter = static_cast<unsigned char>(std::toupper(static_cast<unsigned char>(rest[0])));
    if (letter < 'A' || letter > 'Z') return kDosPathNotFound;
    drive_index = letter - 'A';
    rest.remove_prefix(2);
  } else if (!rest.empty() && rest[0] == '/') {
    // A host absolute path: never reinterpreted as a path on a drive.
    return kDosPathNotFound;
  }
  const DriveMap::Drive* drive = drives.Find(drive_index);
  if (drive == nullptr) return kDosPathNotFound;
  // An empty path fails, but a bare "C:" passes and means that drive's current directory.
  if (rest.empty() && dos_path.empty()) return kDosPathNotFound;

  std::vector<std::string> components;
  // Without a leading separator the path continues from the drive's own current directory, so
  // "D:DISK.ID" depends on where D: stands.
  if (rest.empty() || !IsSeparator(rest[0])) components = drive->current;

  std::vector<std::string_view> parts;
  size_t start = 0;
  while (start <= rest.size()) {
    size_t end = start;
    while (end < rest.size() && !IsSeparator(rest[end])) ++end;
    // Empty parts are dropped, so doubled and trailing separators have no effect.
    if (end > start) parts.push_back(rest.substr(start, end - start));
    start = end + 1;
  }

  std::filesystem::path directory = drive->root;
  for (const std::string& component : components) directory /= component;
  for (size_t i = 0; i < parts.size(); ++i) {
    std::string_view part = parts[i];
    bool last = i + 1 == parts.size();
    if (part == ".") continue;
    if (part == "..") {
      // Nothing left to remove means the path is at the root. "DATA\..\..\top.txt" adds DATA,
      // removes it and fails on the second "..".
      if (components.empty()) return kDosPathNotFound;
      components.pop_back();
      directory = drive->root;
      for (const std::string& component : components) directory /= component;
      continue;
    }
    if (!IsValidDosComponent(part)) return kDosPathNotFound;
    std::string host_name = MatchHostName(directory, part);
    if (host_name.empty()) {
      // A missing last component still succeeds with exists false and the name as given, which
      // lets callers create it; a missing one before it fails.
      if (!last) return kDosPathNotFound;
      components.emplace_back(part);
      out->drive = drive_index;
      out->components = std::move(components);
      out->host_path = directory / std::string(part);
      return kDosOk;
    }
    directory /= host_name;
    components.push_back(host_name);
    // Stops a path such as "TOP.TXT\FILE.TXT" from running through a file.
    if (!last && !IsDirectory(directory)) return kDosPathNotFound;
  }
  out->drive = drive_index;
  out->components = std::move(components);
  out->host_path = directory;
  out->exists = true;
  out->is_directory = IsDirectory(directory);
  return kDosOk;
}
