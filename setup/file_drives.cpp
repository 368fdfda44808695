/*
 * Finds usable drives by asking each one for its free space and lets the user choose from those
 * found. The two list functions collect drive letters, and the two choosers show them in a menu
 * and store the chosen letter in the setup state. A cancelled menu leaves that state as it was.
 */
#include <cstdio>
#include <string>

#include "setup/files.h"
#include "setup/gui_dialog.h"
#include "setup/ini.h"
#include "setup/setup_fatal.h"
#include "setup/setup_messages.h"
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
  // Dividing last keeps clusters smaller than a kilobyte in the sum: 3 clusters of one 512-byte
  // sector give 1536 / 1024 = 1.
  return int64_t{free.free_clusters} * free.sectors_per_cluster * free.bytes_per_sector / 1024;
}

}  // namespace

std::vector<char> SETUP_DrivesWithRoom(int32_t kilobytes) {
  std::vector<char> letters;
  for (int drive = kFirstTargetDrive; drive <= FILE_DriveCount(); ++drive) {
    // A silent drive yields -1 and so fails the test for any request of zero or more. Drive 3
    // becomes 'A' + 3 - 1 = 'C'.
    if (FreeKilobytes(drive) > kilobytes) letters.push_back(static_cast<char>('A' + drive - 1));
  }
  // Empty removable drives fail the call through the critical-error hook.
  SETUP_State().critical_error = false;
  return letters;
}

std::vector<char> SETUP_AnsweringDrives() {
  std::vector<char> letters;
  for (int drive = kFirstCdDrive; drive <= FILE_DriveCount(); ++drive) {
    // Zero counts as an answer here, since a pressed CD-ROM has no free space.
    if (FreeKilobytes(drive) >= 0) letters.push_back(static_cast<char>('A' + drive - 1));
  }
  SETUP_State().critical_error = false;
  return letters;
}

bool SETUP_SelectTargetDrive(int32_t kilobytes) {
  std::vector<char> letters = SETUP_DrivesWithRoom(kilobytes);
  if (letters.empty()) {
    char text[200];
    std::snprintf(text, sizeof(text), SETUP_MessageText(73), static_cast<long>(kilobytes));
    GUI_ErrorBox(text);
    return false;
  }
  int letter = GUI_DriveMenu(SETUP_MessageText(71), letters);
  if (letter < 0) return false;
  SETUP_State().target_drive = static_cast<char>(letter);
  return true;
}

bool SETUP_SelectCdRomDrive() {
  std::vector<char> letters = SETUP_AnsweringDrives();
  if (letters.empty()) SETUP_FatalError(1032);
  int letter = GUI_DriveMenu(SETUP_MessageText(72), letters);
  if (letter < 0) return false;
  SetupState& state = SETUP_State();
  state.cd_drive = static_cast<char>(letter);
  // The move comes before the write so that the drive entry lands in the target's settings file.
  SETUP_MoveIniToTarget();
  INI_PutString("SYSTEM", "CD_ROM_DRIVE", std::string(1, state.cd_drive).c_str());
  return true;
}
