// What a command of the install script gets: the line it runs from, its
// words and the IF depth; it returns the index of the next line.
#pragma once

#include "setup/script.h"

struct ScriptLine {
  const InstallScript& script;
  int32_t index;
  int32_t* depth;
  ScriptWords words;
};

using ScriptCommand = int32_t (*)(ScriptLine& line);

struct ScriptCommandEntry {
  int32_t id;
  ScriptCommand run;
};

/// The commands by token id, ending with a null command.
extern const ScriptCommandEntry kScriptCommands[];

/// Ends the run with 1012 unless the line has min to max words.
void SCR_RequireWords(const ScriptLine& line, int32_t min, int32_t max);

/// Continues at a label (1007 when there is none), with the IF depth there.
int32_t SCR_Jump(ScriptLine& line, const char* label);

/// Ends the run with a "line %li:%s" message for the executing line.
[[noreturn]] void SCR_Fail(const ScriptLine& line, int32_t number);

// The commands, grouped by what they work on.
int32_t CMD_Goto(ScriptLine& line);
int32_t CMD_End(ScriptLine& line);
int32_t CMD_IfExists(ScriptLine& line);
int32_t CMD_IfNotExists(ScriptLine& line);
int32_t CMD_IfLanguage(ScriptLine& line);
int32_t CMD_Else(ScriptLine& line);
int32_t CMD_Endif(ScriptLine& line);
int32_t CMD_SetLanguage(ScriptLine& line);
int32_t CMD_WriteIniEntry(ScriptLine& line);
int32_t CMD_UpdateIni(ScriptLine& line);
int32_t CMD_MenuStart(ScriptLine& line);
int32_t CMD_LoadBackground(ScriptLine& line);
int32_t CMD_ExecuteSilent(ScriptLine& line);
int32_t CMD_ExecuteOwnScreen(ScriptLine& line);
int32_t CMD_MenuEntry(ScriptLine& line);
int32_t CMD_Copy(ScriptLine& line);
int32_t CMD_Install(ScriptLine& line);
int32_t CMD_InstallDirs(ScriptLine& line);
int32_t CMD_MakeDir(ScriptLine& line);
int32_t CMD_Create(ScriptLine& line);
int32_t CMD_Delete(ScriptLine& line);
int32_t CMD_Rename(ScriptLine& line);
int32_t CMD_ChangeDir(ScriptLine& line);
int32_t CMD_CdSource(ScriptLine& line);
int32_t CMD_CdTarget(ScriptLine& line);
int32_t CMD_MenuEnd(ScriptLine& line);
int32_t CMD_Print(ScriptLine& line);
int32_t CMD_Text(ScriptLine& line);
int32_t CMD_Assert(ScriptLine& line);
int32_t CMD_Info(ScriptLine& line);
int32_t CMD_Error(ScriptLine& line);
int32_t CMD_SelectTargetDrive(ScriptLine& line);
int32_t CMD_SelectTargetPath(ScriptLine& line);
int32_t CMD_SelectCdRomDrive(ScriptLine& line);
