#include "setup/setup_fatal.h"

#include <cstdarg>
#include <cstdio>
#include <string>

#include "platform/console.h"
#include "platform/process_exit.h"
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
// protection, no disc, or a read failure (with the hint to clean a CD). The
// console shows them until the dialogs exist to show them in error boxes.
void ShowDriveMessages() {
  const SetupState& state = SETUP_State();
  char letter = static_cast<char>('A' + (state.critical_device & 0x7F));
  int number = state.critical_code == 0 ? 75 : state.critical_code == 2 ? 76 : 77;
  ConsoleWrite(Message(number, letter) + "\n");
  if (number != 77 || letter != state.cd_drive) return;
  for (int hint : {78, 79, 80}) {
    std::string text = Message(hint);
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
  SETUP_CloseScreen();
  if (SETUP_State().critical_error) ShowDriveMessages();
  fatal_end(number, text.c_str());
  PlatformExit(255);
}
