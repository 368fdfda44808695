// INT 21h find first/next (4Eh, 4Fh): a directory listing taken at find
// first, filtered by pattern and attributes, handed out one entry per call.
#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <ctime>
#include <filesystem>
#include <system_error>

#include "platform/dos/dos_find_table.h"
#include "platform/dos/dos_path.h"
#include "platform/dos/dos_services.h"
#include "platform/dos/dos_wildcard.h"
#include "platform/service_call.h"

namespace {

// Answers a search in one pass: DosFindFirst splits the pattern into folder and name, resolves the
// folder, and hands the complete sorted list to the machine's search table. DosFindNext then only
// asks that table for the next entry, so later changes to the folder do not show in a running
// search. The attributes named here are those a caller must ask for before such entries are
// listed.
constexpr uint8_t kSelectableAttributes = kDosAttrHidden | kDosAttrSystem | kDosAttrDirectory;

bool IsValidPattern(std::string_view pattern) {
  if (pattern.empty()) return false;
  for (char c : pattern) {
    // Unsigned, so that characters above 0x7F do not count as negative and fail the
    // control-character test.
    unsigned char u = static_cast<unsigned char>(c);
    if (u < 0x20 || std::string_view(":\"<>|").find(c) != std::string_view::npos) return false;
  }
  return true;
}

// DOS packed date and time of a host modification time (local time, not
// before 1980).
void PackDateTime(time_t modified, uint16_t* date, uint16_t* time_of_day) {
  // 15 March 2000, 13:45:30 packs to date (20 << 9) | (3 << 5) | 15 = 10,351 and time (13 << 11) |
  // (45 << 5) | 15 = 28,079. Seconds are stored in twos, so odd ones round down.
  struct tm local {};
  localtime_r(&modified, &local);
  // The year field counts from 1980 and cannot go below it; earlier times become midnight on 1
  // January 1980.
  if (local.tm_year < 80) {
    *date = (1 << 5) | 1;
    *time_of_day = 0;
    return;
  }
  *date = static_cast<uint16_t>(((local.tm_year - 80) << 9) | ((local.tm_mon + 1) << 5) | local.tm_mday);
  *time_of_day = static_cast<uint16_t>((local.tm_hour << 11) | (local.tm_min << 5) | (local.tm_sec / 2));
}

DosFindEntry EntryOf(const std::string& dos_name, const struct stat& info) {
  DosFindEntry entry;
  entry.name = dos_name;
  bool directory = S_ISDIR(info.st_mode);
  entry.attribute = directory ? kDosAttrDirectory : kDosAttrArchive;
  // Looks at the owner's write bit alone, not at whether this process may write.
  if (!(info.st_mode & S_IWUSR)) entry.attribute |= kDosAttrReadOnly;
  // Sizes of 4 GB and more are held at the largest 32-bit value instead of wrapping.
  entry.size = directory ? 0 : static_cast<uint32_t>(std::min<uint64_t>(info.st_size, 0xFFFFFFFFu));
  PackDateTime(info.st_mtime, &entry.file_date, &entry.file_time);
  return entry;
}

bool Selected(uint8_t entry_attribute, uint8_t requested) {
  // Hides an entry that has a selectable attribute the caller did not request. Archive and
  // read-only are masked out first, so ordinary files are always listed.
  return (entry_attribute & kSelectableAttributes & ~requested) == 0;
}

std::vector<DosFindEntry> ListMatches(const DosResolvedPath& directory, std::string_view pattern,
                                      uint8_t attributes) {
  std::vector<DosFindEntry> dots;
  std::vector<DosFindEntry> entries;
  struct stat info {};
  // The root has no dot entries. Elsewhere both carry the date of the listed directory itself.
  if (!directory.components.empty() && (attributes & kDosAttrDirectory) &&
      stat(directory.host_path.c_str(), &info) == 0) {
    for (const char* dot_name : {".", ".."}) {
      if (DosNameMatches(pattern, dot_name)) dots.push_back(EntryOf(dot_name, info));
    }
  }
  // With an error code the iterator does not throw when the folder cannot be opened; the loop then
  // sees no entries.
  std::error_code error;
  for (const auto& item : std::filesystem::directory_iterator(directory.host_path, error)) {
    std::string host_name = item.path().filename().string();
    if (!IsShortDosName(host_name) || !DosNameMatches(pattern, host_name)) continue;
    // A symbolic link is listed as a file of its own, never as the folder
    // it points to, so that a walk over a tree never leaves it.
    if (lstat(item.path().c_str(), &info) != 0) continue;
    // Only the type changes to a regular file; the permission bits stay for the read-only test in
    // EntryOf.
    if (S_ISLNK(info.st_mode)) info.st_mode = S_IFREG | (info.st_mode & 0777);
    std::string dos_name = host_name;
    for (char& c : dos_name) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    DosFindEntry entry = EntryOf(dos_name, info);
    if (Selected(entry.attribute, attributes)) entries.push_back(std::move(entry));
  }
  // The host gives entries in no particular order. Sorting before the dots are joined on keeps "."
  // and ".." in front.
  std::sort(entries.begin(), entries.end(),
            [](const DosFindEntry& a, const DosFindEntry& b) { return a.name < b.name; });
  dots.insert(dots.end(), std::make_move_iterator(entries.begin()), std::make_move_iterator(entries.end()));
  return dots;
}

}  // namespace

uint16_t DosFindFirst(const char* pattern, uint8_t attributes, DosFindRecord* record) {
  PC& pc = EnterService();
  std::string_view text(pattern);
  size_t split = text.find_last_of("\\/");
  std::string directory_part;
  std::string_view name_part;
  if (split != std::string_view::npos) {
    // Keeps the separator, so "\*.TXT" searches "\", the root, and not an empty path.
    directory_part = std::string(text.substr(0, split + 1));
    name_part = text.substr(split + 1);
  } else if (text.size() >= 2 && text[1] == ':') {
    // "C:*.TXT" leaves "C:" as the folder, with no separator after it.
    directory_part = std::string(text.substr(0, 2));
    name_part = text.substr(2);
  } else {
    directory_part = ".";
    name_part = text;
  }
  DosResolvedPath directory;
  if (uint16_t error = ResolveDosPath(pc.drives(), directory_part, &directory)) return error;
  if (!directory.exists || !directory.is_directory) return kDosPathNotFound;
  // Tested after the folder, so a bad path is reported as such even when the name part is bad too.
  if (!IsValidPattern(name_part)) return kDosNoMoreFiles;
  if (attributes == kDosAttrVolume) return kDosNoMoreFiles;  // drives carry no volume label
  if (!pc.searches().Start(ListMatches(directory, name_part, attributes), record)) return kDosNoMoreFiles;
  return kDosOk;
}

uint16_t DosFindNext(DosFindRecord* record) {
  PC& pc = EnterService();
  return pc.searches().Next(record) ? kDosOk : kDosNoMoreFiles;
}
