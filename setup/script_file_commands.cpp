#include <strings.h>

#include "setup/files.h"
#include "setup/qxlib/qxrtl.h"
#include "setup/script_command.h"
#include "setup/setup_fatal.h"
#include "setup/setup_state.h"

namespace {

int32_t Install(ScriptLine& line, bool recursive) {
  SCR_RequireWords(line, 2, 3);
  FILE_InstallPath(line.words.Word(1), line.words.count == 3 ? line.words.Word(2) : "", recursive);
  return line.index + 1;
}

// A two-word line whose word 1 is the path an operation works on.
int32_t OnPath(ScriptLine& line, void (*operation)(const char*)) {
  SCR_RequireWords(line, 2, 2);
  operation(line.words.Word(1));
  return line.index + 1;
}

// A one-word line that changes to a path the installer keeps.
int32_t ChangeTo(ScriptLine& line, const std::string& path) {
  SCR_RequireWords(line, 1, 1);
  FILE_ChangeDir(path.c_str());
  return line.index + 1;
}

}  // namespace

int32_t CMD_Copy(ScriptLine& line) {
  SCR_RequireWords(line, 3, 4);
  bool recursive = line.words.count == 4;
  if (recursive && strcasecmp(line.words.Word(3), "/s") != 0) SCR_Fail(line, 1030);
  FILE_CopyWild(line.words.Word(1), line.words.Word(2), recursive);
  return line.index + 1;
}

int32_t CMD_Install(ScriptLine& line) { return Install(line, false); }

int32_t CMD_InstallDirs(ScriptLine& line) { return Install(line, true); }

int32_t CMD_MakeDir(ScriptLine& line) { return OnPath(line, FILE_MakePath); }

int32_t CMD_Create(ScriptLine& line) { return OnPath(line, FILE_CreateEmpty); }

int32_t CMD_Delete(ScriptLine& line) { return OnPath(line, FILE_Delete); }

// The new name is replaced in one step, so a failed rename keeps it.
int32_t CMD_Rename(ScriptLine& line) {
  SCR_RequireWords(line, 3, 3);
  if (RTL_Rename(line.words.Word(1), line.words.Word(2)) != 0) {
    SETUP_FatalError(1017, static_cast<int>(line.index + 1), SCR_LineText(line.script, line.index));
  }
  return line.index + 1;
}

int32_t CMD_ChangeDir(ScriptLine& line) { return OnPath(line, FILE_ChangeDir); }

int32_t CMD_CdSource(ScriptLine& line) { return ChangeTo(line, SETUP_State().source_root); }

int32_t CMD_CdTarget(ScriptLine& line) { return ChangeTo(line, SETUP_State().target_path); }
