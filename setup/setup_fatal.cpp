#include "setup/setup_fatal.h"

#include <cstdarg>
#include <cstdio>
#include <string>

#include "platform/console.h"
#include "platform/process_exit.h"
#include "setup/setup_messages.h"
#include "setup/setup_screen.h"

namespace {

void PrintAndExit(int number, const char* text) {
  ConsolePrintf("\n\nInterner Fehler %i !\n", number);
  ConsoleWrite(text);
  ConsoleWrite("\n");
  PlatformExit(255);
}

SetupFatalEnd fatal_end = PrintAndExit;

}  // namespace

void SETUP_SetFatalEnd(SetupFatalEnd end) { fatal_end = end ? end : PrintAndExit; }

void SETUP_FatalError(int number, ...) {
  char text[512] = "";
  if (const char* message = SETUP_MessageText(number)) {
    // The console breaks no words: soft hyphens go.
    std::string format;
    for (const char* p = message; *p; ++p) {
      if (*p != '~') format += *p;
    }
    va_list args;
    va_start(args, number);
    std::vsnprintf(text, sizeof(text), format.c_str(), args);
    va_end(args);
  }
  SETUP_CloseScreen();
  fatal_end(number, text);
  PlatformExit(255);
}
