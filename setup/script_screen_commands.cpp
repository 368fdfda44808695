#include "setup/gui_dialog.h"
#include "setup/gui_kit.h"
#include "setup/qxlib/qxdsa.h"
#include "setup/script_command.h"
#include "setup/setup_fatal.h"
#include "setup/setup_screen.h"

int32_t CMD_LoadBackground(ScriptLine& line) {
  SCR_RequireWords(line, 2, 2);
  OPM picture;
  QxPalette& palette = SETUP_BackgroundPalette();
  if (!OPM_LoadIFF(line.words.Word(1), &picture, &palette, kOpmLoadNewMap)) {
    SETUP_FatalError(1009, line.words.Word(1));
  }
  GUI_ScaleOpm(&picture, SETUP_ScreenMap());
  OPM_Del(&picture);
  DSA_SetPalette(&palette, 0, 256, 0);
  SETUP_InitPalette();
  DSA_CopyToScreen(true);
  // The picture covered a shown status box: putting its old copy back
  // later would bring the old screen back over the picture.
  GUI_ForgetStatusBox();
  return line.index + 1;
}
