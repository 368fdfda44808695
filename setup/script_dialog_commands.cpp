/*
 * Runs the script lines that ask or tell the user something. The commands check their word count,
 * hand the words to a dialog or drive chooser and turn its answer into the index of the next line.
 * That is the following line, or a label's line reached through SCR_Jump. Choices are kept in
 * SETUP_State.
 */
#include "setup/files.h"
#include "setup/gui_dialog.h"
#include "setup/script_command.h"
#include "setup/setup_messages.h"
#include "setup/setup_state.h"

namespace {

// TEXT, INFO and ERROR: one word handed to a dialog, then the next line.
int32_t ShowWord(ScriptLine& line, void (*dialog)(const char*)) {
  SCR_RequireWords(line, 2, 2);
  dialog(line.words.Word(1));
  return line.index + 1;
}

}  // namespace

int32_t CMD_MenuEnd(ScriptLine& line) {
  const std::vector<MenuItem>& menu = SETUP_State().menu;
  // This comes before the word check, so a MENU_END with extra words but no entries ends with
  // 1027, not 1012.
  if (menu.empty()) SCR_Fail(line, 1027);
  SCR_RequireWords(line, 1, 1);
  bool has_option = false;
  // Separators have no text and headings no target, so a menu made only of these would leave
  // nothing to choose.
  for (const MenuItem& item : menu) has_option = has_option || (item.has_text && item.target >= 0);
  if (!has_option) SCR_Fail(line, 1033);
  // The choice is a line index found by MENU_ENTRY, so no label is looked up here, but the IF
  // depth must be recounted as for any jump.
  int32_t target = GUI_Menu(menu);
  *line.depth = SCR_IfDepth(line.script, target);
  return target;
}

int32_t CMD_Print(ScriptLine& line) {
  SCR_RequireWords(line, 1, 2);
  GUI_Print(line.words.count == 2 ? line.words.Word(1) : nullptr);
  return line.index + 1;
}

int32_t CMD_Text(ScriptLine& line) { return ShowWord(line, GUI_TextViewer); }

int32_t CMD_Assert(ScriptLine& line) {
  SCR_RequireWords(line, 3, 4);
  // No goes to the label in word 2; yes goes to word 3 if given, else to the next line.
  if (!GUI_Question(line.words.Word(1))) return SCR_Jump(line, line.words.Word(2));
  if (line.words.count == 4) return SCR_Jump(line, line.words.Word(3));
  return line.index + 1;
}

int32_t CMD_Info(ScriptLine& line) { return ShowWord(line, GUI_NoteBox); }

int32_t CMD_Error(ScriptLine& line) { return ShowWord(line, GUI_ErrorBox); }

int32_t CMD_SelectTargetDrive(ScriptLine& line) {
  SCR_RequireWords(line, 3, 3);
  int32_t kilobytes = SCR_ParseInt(line.words.Word(1), line.index);
  if (!SETUP_SelectTargetDrive(kilobytes)) return SCR_Jump(line, line.words.Word(2));
  return line.index + 1;
}

int32_t CMD_SelectTargetPath(ScriptLine& line) {
  SCR_RequireWords(line, 2, 2);
  SetupState& state = SETUP_State();
  state.target_path = GUI_PathInput(SETUP_MessageText(74), state.target_drive, line.words.Word(1));
  FILE_MakePath(state.target_path.c_str());
  return line.index + 1;
}

int32_t CMD_SelectCdRomDrive(ScriptLine& line) {
  SCR_RequireWords(line, 2, 2);
  if (!SETUP_SelectCdRomDrive()) return SCR_Jump(line, line.words.Word(1));
  return line.index + 1;
}
