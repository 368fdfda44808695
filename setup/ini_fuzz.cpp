// Fuzz target: any bytes as the settings file. A key is read, written and
// read back; what was written must be what is read, and a rewrite must
// leave no temporary file behind.
#include <stdlib.h>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/pc.h"
#include "setup/ini.h"
#include "setup/setup_state.h"

namespace {

// The drive's folder, removed when the process ends.
struct FuzzDrive {
  std::filesystem::path path;
  ~FuzzDrive() {
    if (!path.empty()) std::filesystem::remove_all(path);
  }
} fuzz_drive;
std::filesystem::path& drive = fuzz_drive.path;

void StartOnce() {
  if (PlatformRunning()) return;
  std::string pattern = (std::filesystem::temp_directory_path() / "ini-fuzz-XXXXXX").string();
  if (mkdtemp(pattern.data()) == nullptr) abort();
  drive = pattern;
  PlatformSettings settings;
  settings.start_directory = drive;
  settings.clock = ClockKind::Virtual;
  settings.console_to_stdout = false;
  PlatformStart(settings);
  SETUP_State().ini_path = "C:\\SETUP.INI";
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  StartOnce();
  std::ofstream(drive / "SETUP.INI", std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  char value[100];
  INI_GetString("SYSTEM", "LANGUAGE", value, sizeof(value));
  if (std::strlen(value) >= sizeof(value)) abort();
  SETUP_ReadIni();
  if (!INI_PutString("SYSTEM", "VESA", "Y1")) abort();
  if (std::filesystem::exists(drive / "SETUP.TMP")) abort();
  if (!INI_GetString("SYSTEM", "VESA", value, sizeof(value)) || std::strcmp(value, "Y1") != 0) abort();
  return 0;
}
