// What the installer keeps for the whole run: the language, the paths it
// derives and chooses, the drives, the critical-error record and whether the
// settings file was written.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

constexpr size_t kMaxMenuItems = 39;

/// One line of the script's menu: a separator (no text), a heading (text,
/// no target) or an option (text and the label line it continues at).
struct MenuItem {
  bool has_text = false;
  std::string text;
  int32_t target = -1;
};

struct SetupState {
  int32_t language = 0;  // 0 German, 1 English, 2 French, 3 Spanish
  std::string program_name = "SETUP";  // base name of the installer
  std::string source_root;  // ends in a backslash
  std::string ini_path;
  bool has_hand_back = false;
  std::string hand_back_path;
  std::string target_path;
  char target_drive = 'C';
  char cd_drive = 0;
  bool critical_error = false;
  int32_t critical_device = 0;
  int32_t critical_code = 0;
  int32_t critical_retries = 0;
  bool settings_written = false;
  std::vector<MenuItem> menu;
  uint32_t vesa_info_buffer = 0;  // conventional memory, kept once taken
  uint32_t vesa_mode_buffer = 0;
};

/// The one state of the run.
SetupState& SETUP_State();

/// Back to the start values (for a new run inside one process, as tests do).
void SETUP_ResetState();
