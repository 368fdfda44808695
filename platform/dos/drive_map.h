// The drive map: which host directory each DOS drive letter stands for, and
// each drive's current directory.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

class DriveMap {
 public:
  struct Drive {
    std::filesystem::path root;              // host directory
    std::vector<std::string> current;        // components below the root
    bool write_protected = false;            // every write meets the critical-error hook
    uint64_t size_bytes = 0;                 // 0: the host disk's size; else the drive's
    bool reads_fail = false;                 // every read meets the critical-error hook
    uint64_t write_budget = UINT64_MAX;      // bytes writes may still store before they come out short
    std::optional<uint64_t> reported_free;   // free bytes the drive reports instead of its own
  };

  /// Maps a letter to a host directory (its current directory becomes the
  /// root); false when the letter or the directory is not usable.
  bool Map(char letter, const std::filesystem::path& host_directory);

  /// The drive of a number 0 = A:, or null when it is not mapped.
  Drive* Find(int drive_index);
  const Drive* Find(int drive_index) const;

  int current_drive() const { return current_drive_; }
  /// Makes a mapped drive current; false for an unmapped one.
  bool SetCurrentDrive(int drive_index);

  /// The DOS path of a host path on one of the drives ("C:\DIR\FILE"), or
  /// empty when it lies on none.
  std::string DosPathOf(const std::filesystem::path& host_path) const;

 private:
  std::array<std::optional<Drive>, 26> drives_;
  int current_drive_ = 2;
};

/// Makes a mapped drive of the running machine write-protected (or not):
/// creating, writing, deleting, renaming and directory changes there fail
/// through the critical-error hook as on a protected disk; false for an
/// unmapped letter.
bool PlatformWriteProtectDrive(char letter, bool write_protected);

/// True when the drive (0 = A:) of the running machine is write-protected.
bool DriveWriteProtected(int drive_index);

/// Gives a mapped drive of the running machine a size of its own (0: the
/// host disk's again): its free space is the size less the bytes of its
/// files, and writes past that come out short as on a full disk.
bool PlatformSetDriveSize(char letter, uint64_t size_bytes);

/// Makes every read from a mapped drive of the running machine fail (or
/// not) through the critical-error hook, as on an unreadable disc.
bool PlatformFailDriveReads(char letter, bool fail);

/// Lets writes to a mapped drive of the running machine store `bytes` more
/// bytes in all and then come out short, as on a disk that fills up
/// (UINT64_MAX: no such limit again); false for an unmapped letter.
bool PlatformLimitDriveWrites(char letter, uint64_t bytes);

/// Makes a mapped drive of the running machine report `bytes` free,
/// exactly where the 16-bit free-space figures can express it (an empty
/// value: its own free space again); false for an unmapped letter.
bool PlatformReportDriveFree(char letter, std::optional<uint64_t> bytes);

/// The bytes a drive (0 = A:) may still take: the room of a drive of set
/// size or the rest of a write limit, whichever is less; UINT64_MAX for a
/// drive with neither.
uint64_t DriveRoomLeft(int drive_index);

/// Counts bytes stored on a drive (0 = A:) against its write limit.
void ConsumeDriveRoom(int drive_index, uint64_t bytes);

/// True when reads from the drive (0 = A:) fail.
bool DriveReadsFail(int drive_index);

/// Maps a drive letter of the running machine to a host directory (tests
/// and tools use it to give a program a drive); false when it cannot.
bool PlatformMapDrive(char letter, const std::filesystem::path& host_directory);
