#include "setup/setup_fatal.h"

#include <cstdarg>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/console.h"
#include "platform/process_exit.h"
#include "setup/gui_dialog.h"
#include "setup/setup_messages.h"
#include "setup/setup_screen.h"
#include "setup/setup_state.h"

namespace {

void PrintAndExit(int number, const char* text) {
  ConsolePrintf("\n\nInterner Fehler %i !\n", number);
  ConsoleWrite(text);
  ConsoleWrite("\n");
  PlatformExit(255);
}

SetupFatalEnd fatal_end = PrintAndExit;

// The console breaks no words: soft hyphens go.
std::string FormatMessage(int number, va_list args) {
  const char* message = SETUP_MessageText(number);
  if (!message) return {};
  std::string format;
  for (const char* p = message; *p; ++p) {
    if (*p != '~') format += *p;
  }
  char text[512];
  std::vsnprintf(text, sizeof(text), format.c_str(), args);
  return text;
}

std::string Message(int number, ...) {
  va_list args;
  va_start(args, number);
  std::string text = FormatMessage(number, args);
  va_end(args);
  return text;
}

// What the critical-error hook recorded, named with its drive: write
// protection, no disc, or a read failure (followed by the hints to clean a
// CD when it was the CD-ROM drive).
std::vector<std::string> DriveMessages() {
  const SetupState& state = SETUP_State();
  char letter = static_cast<char>('A' + (state.critical_device & 0x7F));
  int number = state.critical_code == 0 ? 75 : state.critical_code == 2 ? 76 : 77;
  std::vector<std::string> messages{Message(number, letter)};
  if (number != 77 || letter != state.cd_drive) return messages;
  for (int hint : {78, 79, 80}) messages.push_back(Message(hint));
  return messages;
}

// True while the drive boxes are shown: a failure inside them ends the run
// without boxes instead of showing them again for ever.
bool showing_boxes = false;

struct ShowingBoxes {
  ShowingBoxes() { showing_boxes = true; }
  ~ShowingBoxes() { showing_boxes = false; }
};

// Each drive message in its own error box while the screen is open; the
// console keeps them too, since the boxes go with the screen (and before the
// screen exists the console is the only place for them).
void ShowDriveMessages() {
  std::vector<std::string> messages = DriveMessages();
  if (SETUP_ScreenMap() && !showing_boxes) {
    ShowingBoxes guard;
    for (const std::string& text : messages) GUI_ErrorBox(text.c_str());
  }
  for (const std::string& text : messages) {
    if (!text.empty()) ConsoleWrite(text + "\n");
  }
}

}  // namespace

void SETUP_SetFatalEnd(SetupFatalEnd end) { fatal_end = end ? end : PrintAndExit; }

void SETUP_FatalError(int number, ...) {
  va_list args;
  va_start(args, number);
  std::string text = FormatMessage(number, args);
  va_end(args);
  if (SETUP_State().critical_error) ShowDriveMessages();
  SETUP_CloseScreen();
  fatal_end(number, text.c_str());
  PlatformExit(255);
}
