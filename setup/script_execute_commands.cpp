/*
 * Runs other programs from script lines. The silent form keeps the installer's screen and only
 * restores its look afterwards; the other leaves the screen before the program starts and returns
 * to it when it is done.
 */
#include "setup/files.h"
#include "setup/script_command.h"
#include "setup/setup_screen.h"

namespace {

// Word 0, the token itself, is passed along and counted. The pointers refer to the line's own
// copy, which outlives the call.
void RunWords(const ScriptLine& line) {
  const char* words[kScriptMaxWords];
  for (int i = 0; i < line.words.count; ++i) words[i] = line.words.Word(i);
  FILE_RunCommand(line.words.count, words);
}

}  // namespace

int32_t CMD_ExecuteSilent(ScriptLine& line) {
  SCR_RequireWords(line, 2, kScriptMaxWords);
  RunWords(line);
  SETUP_RestoreLook();
  return line.index + 1;
}

int32_t CMD_ExecuteOwnScreen(ScriptLine& line) {
  SCR_RequireWords(line, 2, kScriptMaxWords);
  SETUP_LeaveScreen();
  RunWords(line);
  SETUP_ReturnToScreen();
  return line.index + 1;
}
