/*
 * Carries installer settings between SETUP_State() and the files on disk. At start the language
 * and CD-ROM letter are read; once a target directory is known the INI path is moved there, and
 * the system section then goes into the file at that path. The hand-back file is written
 * separately, by visiting its directory and returning.
 */
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/bios/equipment.h"
#include "setup/ini.h"
#include "setup/qxlib/qxrtl.h"
#include "setup/setup_state.h"

namespace {

constexpr size_t kValueBytes = 100;

// A root such as "D:\" keeps its single backslash, while "C:\GAME" gets one added.
std::string JoinPath(const std::string& directory, const std::string& name) {
  if (directory.empty() || directory.back() == '\\') return directory + name;
  return directory + "\\" + name;
}

void PutSystem(const char* key, const std::string& value) { INI_PutString("SYSTEM", key, value.c_str()); }

// Creates the hand-back file in the current directory.
void WriteHandBack(const RtlPathParts& parts) {
  std::string name = std::string(parts.name) + parts.ext;
  if (name.size() > 13) name.resize(13);
  int handle = RTL_Open(name.c_str(), kRtlWrite | kRtlCreate | kRtlTruncate);
  if (handle < 0) return;
  std::string text = "[PATH]\r\nPATH=" + SETUP_State().target_path;
  // The extra byte is the string's terminating zero: for C:\GAME, 20 characters make 21 bytes.
  RTL_Write(handle, text.c_str(), static_cast<uint32_t>(text.size() + 1));
  RTL_Close(handle);
}

}  // namespace

void SETUP_ReadIni() {
  SetupState& state = SETUP_State();
  char value[kValueBytes];
  if (INI_GetString("SYSTEM", "LANGUAGE", value, sizeof(value))) {
    long language = std::strtol(value, nullptr, 10);
    // The file counts languages from 1 and the state from 0, so LANGUAGE=3 is stored as 2. Text
    // that is no number converts to 0 and is ignored.
    if (language >= 1 && language <= 4) state.language = static_cast<int32_t>(language - 1);
  }
  if (INI_GetString("SYSTEM", "CD_ROM_DRIVE", value, sizeof(value)) && value[0] != 0) state.cd_drive = value[0];
}

void SETUP_MoveIniToTarget() {
  SetupState& state = SETUP_State();
  if (state.target_path.empty()) return;
  state.ini_path = JoinPath(state.target_path, state.program_name + ".INI");
}

void SETUP_WriteSystemSection(bool vesa) {
  const SetupState& state = SETUP_State();
  // Opened just to learn whether the file exists; without it nothing is written.
  int handle = RTL_Open(state.ini_path.c_str(), kRtlRead);
  if (handle < 0) return;
  RTL_Close(handle);
  PutSystem("VESA", vesa ? "Y" : "N");
  PutSystem("FPU", (BiosGetEquipment() & kEquipmentFpu) ? "Y" : "N");
  if (state.cd_drive != 0) PutSystem("CD_ROM_DRIVE", std::string(1, state.cd_drive));
  PutSystem("SOURCE_PATH", state.source_root);
  PutSystem("LANGUAGE", std::to_string(state.language + 1));
}

void SETUP_WritePathFile() {
  SetupState& state = SETUP_State();
  if (!state.has_hand_back) return;
  int start_drive = RTL_GetDrive();
  char start_dir[260];
  if (!RTL_GetCurrentDir(start_dir, sizeof(start_dir))) return;
  RtlPathParts parts;
  RTL_SplitPath(state.hand_back_path.c_str(), &parts);
  std::string directory = parts.dir;
  // "\TEMP\" becomes "\TEMP", but the root "\" must keep its backslash.
  if (directory.size() > 1 && directory.back() == '\\') directory.pop_back();
  // Drives count from 1 for A, so 'd' gives 4; a path without a drive stays on the current one.
  bool drive_ok = parts.drive[0] == 0 || RTL_SetDrive(std::toupper(parts.drive[0]) - 'A' + 1) == 0;
  char drive_dir[260];
  // The hand-back drive's own current directory changes too: keep it.
  if (drive_ok && RTL_GetCurrentDir(drive_dir, sizeof(drive_dir))) {
    // A path without a directory part, such as D:R.TXT, writes nothing.
    if (!directory.empty() && RTL_ChangeDir(directory.c_str()) == 0) WriteHandBack(parts);
    RTL_ChangeDir(drive_dir);
  }
  RTL_SetDrive(start_drive);
  RTL_ChangeDir(start_dir);
  state.critical_error = false;
}

void SETUP_HandBackAtEnd() {
  SetupState& state = SETUP_State();
  if (state.settings_written) return;
  // This overwrites the target path in the shared state, not just in the file.
  state.target_path = "$$$";
  SETUP_WritePathFile();
}
