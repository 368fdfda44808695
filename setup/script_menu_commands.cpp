/*
 * Collects the menu in SETUP_State: MENU_START empties it, MENU_ENTRY adds to it, and MENU_END
 * later shows it.
 */
#include "setup/script_command.h"
#include "setup/setup_state.h"

int32_t CMD_MenuStart(ScriptLine& line) {
  SETUP_State().menu.clear();
  return line.index + 1;
}

int32_t CMD_MenuEntry(ScriptLine& line) {
  SCR_RequireWords(line, 1, 3);
  std::vector<MenuItem>& menu = SETUP_State().menu;
  if (menu.size() == kMaxMenuItems) SCR_Fail(line, 1028);
  MenuItem item;
  if (line.words.count >= 2) {
    item.has_text = true;
    item.text = line.words.Word(1);
  }
  if (line.words.count == 3) {
    // The label is resolved now, while the entry's line can still be named in the error; it may
    // stand further down.
    item.target = SCR_FindLabel(line.script, line.words.Word(2));
    if (item.target < 0) SCR_Fail(line, 1007);
  }
  menu.push_back(item);
  return line.index + 1;
}
