/*
 * Decides which script line runs next: jumps, IF blocks, the end of the run and the language they
 * test. The running IF depth is shared through the line. IF raises it, ENDIF lowers it, and a jump
 * sets it anew.
 */
#include "setup/ini.h"
#include "setup/qxlib/qxrtl.h"
#include "setup/script_command.h"
#include "setup/setup_state.h"

namespace {

// An IF counts as an open block before its words are even checked, so a
// jump's depth count and the running depth agree.
int32_t OpenBlock(ScriptLine& line, bool (*condition)(const ScriptLine&)) {
  ++*line.depth;
  SCR_RequireWords(line, 2, 2);
  if (condition(line)) return line.index + 1;
  // A failed condition resumes after the block's ELSE or, without one, at its ENDIF, which then
  // closes the block.
  return SCR_SkipBlock(line.script, line.index, kTokElse);
}

bool Exists(const ScriptLine& line) {
  uint8_t attributes = 0;
  return RTL_GetFileAttributes(line.words.Word(1), &attributes) == 0;
}

}  // namespace

int32_t CMD_Goto(ScriptLine& line) {
  SCR_RequireWords(line, 2, 2);
  return SCR_Jump(line, line.words.Word(1));
}

int32_t CMD_End(ScriptLine& line) {
  // Done before the word check, so "END x" also hands back before it ends with 1012. Clearing the
  // depth keeps SCR_Run from reporting an END inside a block as 1024.
  SETUP_HandBackAtEnd();
  *line.depth = 0;
  SCR_RequireWords(line, 1, 1);
  return -1;
}

int32_t CMD_IfExists(ScriptLine& line) { return OpenBlock(line, Exists); }

int32_t CMD_IfNotExists(ScriptLine& line) {
  return OpenBlock(line, [](const ScriptLine& l) { return !Exists(l); });
}

int32_t CMD_IfLanguage(ScriptLine& line) {
  return OpenBlock(line, [](const ScriptLine& l) {
    // Scripts count languages from 1 and the state from 0, so IF_LANGUAGE 2 holds for state 1.
    return SCR_ParseInt(l.words.Word(1), l.index) == SETUP_State().language + 1;
  });
}

int32_t CMD_Else(ScriptLine& line) {
  SCR_RequireWords(line, 1, 1);
  if (*line.depth == 0) SCR_Fail(line, 1021);
  // An ELSE is executed when the branch above it ran, so the rest is skipped up to the ENDIF.
  return SCR_SkipBlock(line.script, line.index, kTokEndif);
}

int32_t CMD_Endif(ScriptLine& line) {
  SCR_RequireWords(line, 1, 1);
  if (*line.depth == 0) SCR_Fail(line, 1022);
  --*line.depth;
  return line.index + 1;
}

int32_t CMD_SetLanguage(ScriptLine& line) {
  SCR_RequireWords(line, 2, 2);
  int32_t value = SCR_ParseInt(line.words.Word(1), line.index);
  if (value < 1 || value > 4) SCR_Fail(line, 1020);
  SETUP_State().language = value - 1;
  return line.index + 1;
}
