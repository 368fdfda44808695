#include "setup/files.h"
#include "setup/qxlib/qxrtl.h"
#include "setup/setup_state.h"

namespace {

constexpr int kFirstTargetDrive = 3;  // C:
constexpr int kFirstCdDrive = 4;      // D:

// Free space of a drive (1 = A:) in kilobytes, or -1 when it does not
// answer. The product is taken in 64 bits.
int64_t FreeKilobytes(int drive) {
  RtlDiskFree free{};
  if (RTL_GetDiskFree(drive, &free) != 0) return -1;
  return int64_t{free.free_clusters} * free.sectors_per_cluster * free.bytes_per_sector / 1024;
}

}  // namespace

std::vector<char> SETUP_DrivesWithRoom(int32_t kilobytes) {
  std::vector<char> letters;
  for (int drive = kFirstTargetDrive; drive <= FILE_DriveCount(); ++drive) {
    if (FreeKilobytes(drive) > kilobytes) letters.push_back(static_cast<char>('A' + drive - 1));
  }
  // Empty removable drives fail the call through the critical-error hook.
  SETUP_State().critical_error = false;
  return letters;
}

std::vector<char> SETUP_AnsweringDrives() {
  std::vector<char> letters;
  for (int drive = kFirstCdDrive; drive <= FILE_DriveCount(); ++drive) {
    if (FreeKilobytes(drive) >= 0) letters.push_back(static_cast<char>('A' + drive - 1));
  }
  SETUP_State().critical_error = false;
  return letters;
}
