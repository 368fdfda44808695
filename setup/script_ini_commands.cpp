#include "setup/ini.h"
#include "setup/script_command.h"

int32_t CMD_WriteIniEntry(ScriptLine& line) {
  SCR_RequireWords(line, 3, 3);
  // A settings file that cannot be read is left alone (and none is made).
  INI_PutString("SYSTEM", line.words.Word(1), line.words.Word(2));
  return line.index + 1;
}
