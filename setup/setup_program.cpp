/*
 * Takes one run of the installer from text mode through the script and back. The parameters are
 * checked first, then the paths are derived, the settings read and the script loaded, and after
 * that the graphics screen opens and the script runs. What the steps learn is passed on through
 * the state that SETUP_State returns. A run can end by returning from SETUP_Main or through
 * SETUP_Quit, and both use LeaveScreen.
 */
#include "setup/setup_program.h"

#include <cctype>
#include <string>

#include "platform/console.h"
#include "platform/dos/critical_error.h"
#include "platform/pc.h"
#include "platform/process_exit.h"
#include "setup/ini.h"
#include "setup/qxlib/qxrtl.h"
#include "setup/script.h"
#include "setup/setup_critical.h"
#include "setup/setup_fatal.h"
#include "setup/setup_screen.h"
#include "setup/setup_state.h"

namespace {

constexpr const char* kHelp =
    "Flagstone setup: installs the game from the CD under the install script\n"
    "INSTALL.SCR of the current directory.\n"
    "\n"
    "  setup [HAND-BACK-FILE]\n"
    "\n"
    "With one parameter it writes \"[PATH]\" and PATH=<installed folder> to that\n"
    "file. Drives are host folders, for example from the data set's CD tree:\n"
    "\n"
    "  cd build/data/cd && PLATFORM_DRIVE_C=~/flagstone PLATFORM_DRIVE_D=. \\\n"
    "    PLATFORM_START_DRIVE=D ../../release/setup/setup\n";

// Where the installer lies: its drive and folder (ending in a backslash) and
// its base name. An executable on no drive stands in the current folder
// under the name SETUP.
void TakeProgramPath() {
  SetupState& state = SETUP_State();
  std::string program = PlatformProgramPath();
  if (program.empty()) {
    char current[260];
    if (RTL_GetCurrentDir(current, sizeof(current))) program = std::string(current);
    // The empty test comes first because back() on an empty string is undefined. A root such as
    // "C:\" already ends in a backslash; "C:\CD" gets one and becomes "C:\CD\SETUP.EXE".
    if (program.empty() || program.back() != '\\') program += '\\';
    program += "SETUP.EXE";
  }
  RtlPathParts parts;
  RTL_SplitPath(program.c_str(), &parts);
  state.source_root = std::string(parts.drive) + parts.dir;
  state.program_name = parts.name;
  // The cast to unsigned char is needed because toupper is undefined for negative values other
  // than EOF.
  for (char& c : state.program_name) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  state.ini_path = state.source_root + state.program_name + ".INI";
}

void LeaveScreen() {
  SETUP_CloseScreen();
  DosSetCriticalErrorHandler(nullptr);
}

}  // namespace

int SETUP_Main(int argc, char** argv) {
  // No hand-back path begins with "-": such a parameter asks for help.
  if (argc == 2 && argv[1][0] == '-') {
    ConsoleWrite(kHelp);
    return 0;
  }
  ConsoleWrite("Flagstone setup\nReading the install script...\n");
  DosSetCriticalErrorHandler(SETUP_CriticalErrorHandler);
  TakeProgramPath();
  SETUP_ReadIni();
  SetupState& state = SETUP_State();
  // With two or more parameters no hand-back path is taken and the run goes on without one.
  state.has_hand_back = argc == 2;
  if (state.has_hand_back) state.hand_back_path = argv[1];
  static InstallScript script;
  // Loaded before the screen opens, so an error in loading is met while still in text mode.
  SCR_Load(&script, "INSTALL.SCR");
  SETUP_OpenScreen();
  SCR_Run(script);
  LeaveScreen();
  return 0;
}

void SETUP_Quit() {
  SETUP_HandBackAtEnd();
  LeaveScreen();
  PlatformExit(0);
}
