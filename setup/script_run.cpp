/*
 * Executes a prepared script line by line. SCR_Run passes each returned index back to
 * SCR_ExecuteLine, which finds the token, splits the words and calls the command from the table.
 * Errors do not return; they end the run with a message.
 */
#include "setup/script.h"
#include "setup/script_command.h"
#include "setup/setup_fatal.h"

void SCR_Fail(const ScriptLine& line, int32_t number) { SCR_LineError(line.script, number, line.index); }

void SCR_RequireWords(const ScriptLine& line, int32_t min, int32_t max) {
  if (line.words.count < min || line.words.count > max) SCR_Fail(line, 1012);
}

int32_t SCR_Jump(ScriptLine& line, const char* label) {
  int32_t target = SCR_FindLabel(line.script, label);
  if (target < 0) SCR_Fail(line, 1007);
  *line.depth = SCR_IfDepth(line.script, target);
  return target;
}

// Counts by position, not by what was executed; the target line itself is left out.
int32_t SCR_IfDepth(const InstallScript& script, int32_t target) {
  int32_t depth = 0;
  for (int32_t i = 0; i < target; ++i) {
    int32_t id = SCR_FindToken(script, i);
    if (id == kTokIfExists || id == kTokIfNotExists || id == kTokIfLanguage) ++depth;
    if (id == kTokEndif) --depth;
  }
  return depth;
}

// Level 1 is the block being skipped, so an inner ELSE or ENDIF does not stop the search. Unknown
// tokens end the run even in skipped lines.
int32_t SCR_SkipBlock(const InstallScript& script, int32_t index, int32_t mode) {
  int32_t level = 1;
  for (int32_t i = index + 1; i < script.line_count; ++i) {
    int32_t id = SCR_FindToken(script, i);
    if (id == -1) SCR_LineError(script, 1006, i);
    if (id >= kTokIfExists && id <= kTokIfLast) {
      ++level;
    } else if (id == kTokElse && level == 1) {
      // A failed IF enters the branch below its ELSE; in the other mode this ELSE is the block's
      // second.
      if (mode == kTokElse) return i + 1;
      SCR_LineError(script, 1023, i);
    } else if (id == kTokEndif) {
      // The ENDIF itself is returned, not the line after it, because executing it lowers the
      // depth.
      if (level == 1) return i;
      --level;
    }
  }
  SETUP_FatalError(1024);
}

int32_t SCR_ExecuteLine(const InstallScript& script, int32_t index, int32_t* depth) {
  // Running off the last line ends the run as well, but leaves the depth for SCR_Run to check.
  if (index < 0 || index >= script.line_count) return -1;
  int32_t id = SCR_FindToken(script, index);
  if (id == 0) return index + 1;
  if (id == -1) SCR_LineError(script, 1006, index);
  ScriptLine line{script, index, depth, {}};
  SCR_SplitWords(script, index, &line.words);
  for (const ScriptCommandEntry* entry = kScriptCommands; entry->run; ++entry) {
    if (entry->id == id) return entry->run(line);
  }
  SCR_LineError(script, 1010, index);
}

void SCR_Run(const InstallScript& script) {
  int32_t depth = 0;
  for (int32_t index = 0; index != -1;) index = SCR_ExecuteLine(script, index, &depth);
  if (depth != 0) SETUP_FatalError(1024);
}
