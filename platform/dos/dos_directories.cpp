// INT 21h drive and directory services: disk reset, current drive, free
// space, make/remove/change directory and the current directory.
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "platform/dos/critical_error_raise.h"
#include "platform/dos/dos_file_table.h"
#include "platform/dos/dos_path.h"
#include "platform/dos/dos_services.h"
#include "platform/dos/drive_map.h"
#include "platform/service_call.h"

namespace {

// Maps DOS drive numbers and paths onto host folders and answers with DOS error codes. Each
// service enters through EnterService; the path services then resolve the path and test the result
// before touching the host. Making and removing a directory share one retry loop, which consults
// the critical-error hook. Each drive keeps its own current directory, written by
// DosChangeDirectory and read by the remove and query services. Free space comes from the drive's
// settings first and from the host last.
constexpr uint8_t kDriveLetters = 26;
constexpr uint16_t kBytesPerSector = 512;
constexpr uint16_t kSectorsPerCluster = 64;
// 512 * 64 = 32,768 bytes, computed in 64 bits so that byte counts can be divided by it without
// narrowing.
constexpr uint64_t kClusterBytes = uint64_t{kBytesPerSector} * kSectorsPerCluster;
// Counts the terminating null, so at most 63 characters of path fit.
constexpr size_t kCurrentDirectoryBytes = 64;

bool StatHostFolder(const char* host_folder, HostDiskSpace* out) {
  struct statvfs info {};
  if (statvfs(host_folder, &info) != 0) return false;
  // statvfs counts blocks in units of f_frsize, and f_bavail leaves out what is reserved for the
  // superuser. Widening before the multiplication keeps large disks from overflowing.
  out->free_bytes = uint64_t{info.f_bavail} * info.f_frsize;
  out->total_bytes = uint64_t{info.f_blocks} * info.f_frsize;
  return true;
}

HostDiskSpaceQuery host_disk_space = StatHostFolder;

// The drive of a "0 = current, 1 = A:" number, or -1 when it is not mapped.
int DriveOfNumber(PC& pc, uint8_t drive) {
  // Number 3 gives index 2, which is C:. Callers must test for a negative result before they look
  // the drive up.
  int index = drive == 0 ? pc.drives().current_drive() : drive - 1;
  return pc.drives().Find(index) != nullptr ? index : -1;
}

// Clamps rather than truncates: 70,000 clusters become 65,535, where a plain cast would wrap to
// 4,464.
uint16_t Capped16(uint64_t value) { return static_cast<uint16_t>(std::min<uint64_t>(value, 0xFFFF)); }

// Free space set for a test, in a geometry of one-byte sectors whose
// product is the figure itself when a cluster size of 16 bits allows it
// (so that 499,999 bytes read back as 499,999); otherwise the figure is
// rounded down to whole 32 KB clusters.
void ReportExactly(uint64_t free_bytes, DosFreeSpace* out) {
  // The smallest divisor that brings the cluster count within 16 bits wins: 499,999 gives 31
  // sectors and 16,129 clusters, 500,000 gives 8 and 62,500, and 0 gives 1 and 0.
  for (uint64_t sectors = 1; sectors <= UINT16_MAX; ++sectors) {
    if (free_bytes % sectors == 0 && free_bytes / sectors <= UINT16_MAX) {
      out->sectors_per_cluster = static_cast<uint16_t>(sectors);
      out->bytes_per_sector = 1;
      out->free_clusters = static_cast<uint16_t>(free_bytes / sectors);
      out->total_clusters = out->free_clusters;
      return;
    }
  }
  out->sectors_per_cluster = kSectorsPerCluster;
  out->bytes_per_sector = kBytesPerSector;
  out->free_clusters = Capped16(free_bytes / kClusterBytes);
  out->total_clusters = out->free_clusters;
}

// A directory operation under the critical-error rules; an ignored failure
// counts as done.
template <typename Operation>
uint16_t RunDirectoryOperation(int drive, uint16_t missing, Operation operation) {
  // A protected drive never runs the operation; it is treated as if the host had answered EROFS,
  // so it reaches the hook the same way as a real read-only disk.
  bool refused = DriveWriteProtected(drive);
  for (int attempt = 0;; ++attempt) {
    if (!refused && operation()) return kDosOk;
    int host_errno = refused ? EROFS : errno;
    // Errors without a critical kind never reach the hook and turn into a DOS code at once.
    std::optional<CriticalErrorKind> kind = CriticalErrorKindOf(host_errno, true);
    if (!kind) {
      if (host_errno == ENOENT) return missing;
      if (host_errno == ENOTDIR) return kDosPathNotFound;
      return kDosAccessDenied;
    }
    CriticalOutcome outcome = RaiseCriticalError(static_cast<uint8_t>(drive), *kind, true, attempt);
    if (outcome == CriticalOutcome::Retry) continue;
    if (outcome == CriticalOutcome::Ignore) return kDosOk;
    return kCriticalFailError;
  }
}

}  // namespace

void DosDiskReset() {
  PC& pc = EnterService();
  // Flushes the program's own open files first, then asks the host to write out everything else.
  pc.files().SyncAll();
  sync();
}

uint8_t DosSelectDrive(uint8_t drive) {
  PC& pc = EnterService();
  pc.drives().SetCurrentDrive(drive);
  // The answer is 26 whatever drive was asked for, so it does not tell whether the switch took
  // place; DosGetCurrentDrive does.
  return kDriveLetters;
}

uint8_t DosGetCurrentDrive() { return static_cast<uint8_t>(EnterService().drives().current_drive()); }

uint16_t DosGetFreeSpace(uint8_t drive, DosFreeSpace* out) {
  PC& pc = EnterService();
  int index = DriveOfNumber(pc, drive);
  if (index < 0) return kDosInvalidDrive;
  HostDiskSpace space{};
  const DriveMap::Drive* mapped = pc.drives().Find(index);
  // A reported figure overrides both a set size and the host disk.
  if (mapped->reported_free) {
    ReportExactly(*mapped->reported_free, out);
    return kDosOk;
  }
  if (mapped->size_bytes != 0) {
    space = {DriveRoomLeft(index), mapped->size_bytes};
  } else if (!host_disk_space(mapped->root.c_str(), &space)) {
    return kDosInvalidDrive;
  }
  out->sectors_per_cluster = kSectorsPerCluster;
  out->bytes_per_sector = kBytesPerSector;
  // Whole clusters only, so 60,000 free bytes read as one. The cap of 65,535 clusters limits the
  // reported space to just under 2 GB.
  out->free_clusters = Capped16(space.free_bytes / kClusterBytes);
  out->total_clusters = Capped16(space.total_bytes / kClusterBytes);
  return kDosOk;
}

// The query is global and stays in force until it is replaced; null brings statvfs back.
void SetHostDiskSpaceQuery(HostDiskSpaceQuery query) { host_disk_space = query != nullptr ? query : StatHostFolder; }

uint16_t DosMakeDirectory(const char* path) {
  PC& pc = EnterService();
  DosResolvedPath resolved;
  if (uint16_t error = ResolveDosPath(pc.drives(), path, &resolved)) return error;
  // An empty component list is the root, which cannot be made.
  if (resolved.exists || resolved.components.empty()) return kDosAccessDenied;
  return RunDirectoryOperation(resolved.drive, kDosPathNotFound,
                               [&] { return mkdir(resolved.host_path.c_str(), 0777) == 0; });
}

uint16_t DosRemoveDirectory(const char* path) {
  PC& pc = EnterService();
  DosResolvedPath resolved;
  if (uint16_t error = ResolveDosPath(pc.drives(), path, &resolved)) return error;
  if (!resolved.exists || !resolved.is_directory) return kDosPathNotFound;
  const std::vector<std::string>& current = pc.drives().Find(resolved.drive)->current;
  // True when the path is the drive's current directory or a parent of it: with DATA\SUB current,
  // DATA is held but DATA\SUB\X is not. The root has no components, matches any current directory
  // and so can never be removed.
  bool holds_current = resolved.components.size() <= current.size() &&
                       std::equal(resolved.components.begin(), resolved.components.end(), current.begin());
  if (holds_current) return kDosCurrentDirectory;
  std::error_code error;
  // A directory that has entries, or cannot be listed, is turned down here, before the
  // critical-error rules come into play.
  if (!std::filesystem::is_empty(resolved.host_path, error) || error) return kDosAccessDenied;
  return RunDirectoryOperation(resolved.drive, kDosPathNotFound,
                               [&] { return rmdir(resolved.host_path.c_str()) == 0; });
}

uint16_t DosChangeDirectory(const char* path) {
  PC& pc = EnterService();
  DosResolvedPath resolved;
  if (uint16_t error = ResolveDosPath(pc.drives(), path, &resolved)) return error;
  if (!resolved.exists || !resolved.is_directory) return kDosPathNotFound;
  // Changes the directory of the drive named in the path and leaves the current drive as it is.
  pc.drives().Find(resolved.drive)->current = resolved.components;
  return kDosOk;
}

uint16_t DosGetCurrentDirectory(uint8_t drive, char out[64]) {
  PC& pc = EnterService();
  int index = DriveOfNumber(pc, drive);
  if (index < 0) return kDosInvalidDrive;
  std::string text;
  // Joins the components without drive letter or leading backslash, so the root yields an empty
  // string.
  for (const std::string& component : pc.drives().Find(index)->current) {
    if (!text.empty()) text += '\\';
    for (char c : component) text += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  }
  // Longer paths are cut to 63 characters without an error, which keeps room for the null.
  size_t length = std::min(text.size(), kCurrentDirectoryBytes - 1);
  std::memcpy(out, text.data(), length);
  out[length] = '\0';
  return kDosOk;
}
