// The drive map: host directories behind drive letters, each with its own
// current directory, and one current drive.
#include "platform/dos/drive_map.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <filesystem>
#include <system_error>

#include "platform/pc.h"

namespace {

// Keeps a table of 26 slots, one for each drive letter, and translates between letters, slot
// numbers and host paths. Map fills a slot, Find hands out a pointer into it or null for an empty
// one, and DosPathOf searches the slots for the one that holds a host path. The free functions
// work on the running machine's table: some store settings in a slot, others report them to code
// that reads or writes the drive. A drive must be mapped before it is given settings, because Map
// starts the slot afresh.
int LetterIndex(char letter) {
  // A plain char may be negative, and toupper is undefined for such values, hence the cast.
  int upper = std::toupper(static_cast<unsigned char>(letter));
  return (upper >= 'A' && upper <= 'Z') ? upper - 'A' : -1;
}

}  // namespace

bool DriveMap::Map(char letter, const std::filesystem::path& host_directory) {
  int index = LetterIndex(letter);
  if (index < 0) return false;
  std::error_code error;
  // The root is stored with links resolved, because DosPathOf compares it name by name with a path
  // resolved the same way.
  std::filesystem::path root = std::filesystem::canonical(host_directory, error);
  if (error || !std::filesystem::is_directory(root, error)) return false;
  // Mapping a letter again drops the old current directory, write protection and limits. The
  // failures above return before this, so they leave an earlier mapping as it was.
  drives_[index] = Drive{};
  drives_[index]->root = root;
  return true;
}

DriveMap::Drive* DriveMap::Find(int drive_index) {
  if (drive_index < 0 || drive_index >= 26 || !drives_[drive_index]) return nullptr;
  return &*drives_[drive_index];
}

const DriveMap::Drive* DriveMap::Find(int drive_index) const {
  if (drive_index < 0 || drive_index >= 26 || !drives_[drive_index]) return nullptr;
  return &*drives_[drive_index];
}

bool DriveMap::SetCurrentDrive(int drive_index) {
  if (Find(drive_index) == nullptr) return false;
  current_drive_ = drive_index;
  return true;
}

std::string DriveMap::DosPathOf(const std::filesystem::path& host_path) const {
  std::error_code error;
  // The weak form accepts a path whose last parts do not exist yet, such as a file about to be
  // created.
  std::filesystem::path target = std::filesystem::weakly_canonical(host_path, error);
  if (error) return {};
  // When one drive's root lies inside another's, the lower letter wins. With C: at /games,
  // /games/saves/a.dat becomes C:\SAVES\A.DAT.
  for (int index = 0; index < 26; ++index) {
    if (!drives_[index]) continue;
    std::filesystem::path relative = target.lexically_relative(drives_[index]->root);
    // An empty result means the two paths have no common base; a leading ".." means the target
    // lies outside this root.
    if (relative.empty() || *relative.begin() == "..") continue;
    std::string dos_path = std::string(1, static_cast<char>('A' + index)) + ":";
    for (const auto& component : relative) {
      if (component == ".") continue;
      dos_path += '\\';
      for (char c : component.string()) dos_path += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    // The root itself compares as ".", which the loop skips, so only "C:" stands here and the
    // backslash makes it "C:\".
    if (dos_path.size() == 2) dos_path += '\\';
    return dos_path;
  }
  return {};
}

bool PlatformWriteProtectDrive(char letter, bool write_protected) {
  // A character that is no letter gives a number outside 0 to 25, which Find answers with null:
  // '1' gives 49 - 65 = -16.
  DriveMap::Drive* drive = Machine().drives().Find(std::toupper(static_cast<unsigned char>(letter)) - 'A');
  if (drive == nullptr) return false;
  drive->write_protected = write_protected;
  return true;
}

bool DriveWriteProtected(int drive_index) {
  const DriveMap::Drive* drive = Machine().drives().Find(drive_index);
  return drive != nullptr && drive->write_protected;
}

namespace {

DriveMap::Drive* DriveOfLetter(char letter) {
  return Machine().drives().Find(std::toupper(static_cast<unsigned char>(letter)) - 'A');
}

// The bytes of the files below a folder; links are not followed.
uint64_t BytesBelow(const std::filesystem::path& root) {
  uint64_t bytes = 0;
  std::error_code error;
  for (auto it = std::filesystem::recursive_directory_iterator(root, error);
       !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error)) {
    // is_regular_file looks through a link at its target, so the second test is needed to leave
    // links out of the sum.
    if (it->is_regular_file(error) && !it->is_symlink(error)) bytes += it->file_size(error);
  }
  return bytes;
}

}  // namespace

bool PlatformSetDriveSize(char letter, uint64_t size_bytes) {
  DriveMap::Drive* drive = DriveOfLetter(letter);
  if (drive == nullptr) return false;
  drive->size_bytes = size_bytes;
  return true;
}

bool PlatformFailDriveReads(char letter, bool fail) {
  DriveMap::Drive* drive = DriveOfLetter(letter);
  if (drive == nullptr) return false;
  drive->reads_fail = fail;
  return true;
}

bool PlatformLimitDriveWrites(char letter, uint64_t bytes) {
  DriveMap::Drive* drive = DriveOfLetter(letter);
  if (drive == nullptr) return false;
  // This replaces what was left of an earlier limit; it does not add to it.
  drive->write_budget = bytes;
  return true;
}

bool PlatformReportDriveFree(char letter, std::optional<uint64_t> bytes) {
  DriveMap::Drive* drive = DriveOfLetter(letter);
  if (drive == nullptr) return false;
  drive->reported_free = bytes;
  return true;
}

uint64_t DriveRoomLeft(int drive_index) {
  const DriveMap::Drive* drive = Machine().drives().Find(drive_index);
  // An unmapped drive gives the same answer as one without limits, so the result does not tell
  // whether the drive exists.
  if (drive == nullptr) return UINT64_MAX;
  uint64_t room = drive->write_budget;
  if (drive->size_bytes != 0) {
    // The whole tree is walked again at each call, so files changed directly on the host count
    // too, at a cost that grows with their number.
    uint64_t used = BytesBelow(drive->root);
    // Files may already exceed the set size; the room is then 0 instead of wrapping round. With
    // size 1000, 400 used and a budget of 500, the result is min(500, 600) = 500.
    room = std::min(room, used < drive->size_bytes ? drive->size_bytes - used : 0);
  }
  return room;
}

void ConsumeDriveRoom(int drive_index, uint64_t bytes) {
  DriveMap::Drive* drive = Machine().drives().Find(drive_index);
  // UINT64_MAX stands for no limit; subtracting from it would turn it into a real one.
  if (drive == nullptr || drive->write_budget == UINT64_MAX) return;
  drive->write_budget -= std::min(bytes, drive->write_budget);
}

bool DriveReadsFail(int drive_index) {
  const DriveMap::Drive* drive = Machine().drives().Find(drive_index);
  return drive != nullptr && drive->reads_fail;
}

bool PlatformMapDrive(char letter, const std::filesystem::path& host_directory) {
  return Machine().drives().Map(letter, host_directory);
}
