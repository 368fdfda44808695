#include "setup/ini.h"
#include "setup/script_command.h"
#include "setup/setup_state.h"
#include "setup/vesa.h"

int32_t CMD_WriteIniEntry(ScriptLine& line) {
  SCR_RequireWords(line, 3, 3);
  // A settings file that cannot be read is left alone (and none is made).
  INI_PutString("SYSTEM", line.words.Word(1), line.words.Word(2));
  return line.index + 1;
}

int32_t CMD_UpdateIni(ScriptLine& line) {
  SCR_RequireWords(line, 1, 1);
  SETUP_MoveIniToTarget();
  SETUP_WriteSystemSection(VESA_Detect());
  SETUP_WritePathFile();
  if (VESA_Detect()) VESA_WriteModes();
  SETUP_State().settings_written = true;
  return line.index + 1;
}
