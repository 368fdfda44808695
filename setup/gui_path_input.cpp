/*
 * Lets the user edit an installation path in a window and returns it on Enter. The loop polls keys
 * without blocking, so the cursor can blink between them, and redraws the field only when the text
 * or cursor changed. Enter is the only key that ends it; a closed window ends the program from
 * within GUI_ReadKey.
 */
#include <cctype>
#include <cstring>

#include "platform/pc.h"
#include "setup/gui_dialog.h"
#include "setup/gui_kit.h"
#include "setup/gui_text.h"
#include "setup/qxlib/qxdsa.h"
#include "setup/setup_screen.h"

namespace {

constexpr int kWidth = 310;
constexpr int kHeight = 44;
// Counts the drive part too, leaving 32 characters after it.
constexpr size_t kMaxLength = 35;
constexpr size_t kDrivePart = 3;  // "C:\" stays
constexpr uint32_t kBlinkTicks = 10;

// Only what a DOS path of the installation needs: no quote, blank or other
// sign a later reader could take for more than a name.
bool Accepted(int key) {
  // Keys arrive here already in capitals. The -1 for no key and the extended codes from 1000 up
  // fall outside these ranges.
  return (key >= 'A' && key <= 'Z') || (key >= '0' && key <= '9') || key == '\\' || key == '_' || key == '.';
}

uint32_t BiosTicks() {
  PlatformPoll();
  uint32_t ticks;
  std::memcpy(&ticks, LinearToHost(kBiosTickCount), sizeof(ticks));
  return ticks;
}

void DrawField(OPM* screen, int x0, int y0, int x1, const std::string& text, bool cursor) {
  // Filling the box wipes the previous text, which is how deleted characters and the cursor
  // vanish. The dark colour on top makes it look sunken.
  GUI_Box3D(screen, x0 + 10, y0 + 23, x1 - 10, y0 + 35, 251, 253, 255);
  std::string shown = cursor ? text + "_" : text;
  OPM_Print(screen, shown.c_str(), x0 + 13, y0 + 26, 0);
  DSA_CopyToScreen(true);
}

}  // namespace

std::string GUI_PathInput(const char* prompt, char drive, const char* default_path) {
  GUI_Print(nullptr);
  OPM* screen = SETUP_ScreenMap();
  std::string text = std::string(1, drive) + ":\\" + default_path;
  // The default is only cut to length; its characters do not pass through Accepted.
  if (text.size() > kMaxLength) text.resize(kMaxLength);
  GuiScreenCopy saved;
  int x0 = screen->width / 2 - kWidth / 2;
  int x1 = x0 + kWidth - 1;
  int y0 = screen->height * 2 / 3 - kHeight / 2;
  int y1 = y0 + kHeight - 1;
  GUI_Panel(screen, x0, y0, x1, y1, 249, 248, 247, 248);
  GUI_Shadow(screen, x0, y0, x1, y1);
  GUI_Box3D(screen, x0 + 4, y0 + 4, x1 - 4, y0 + 15, 246, 246, 246);
  GUI_WrapTextCentred(screen, prompt, 254, x0 + 4, y0 + 6, x1 - 4, y0 + 15);
  bool cursor = false;
  uint32_t blink_tick = BiosTicks();
  DrawField(screen, x0, y0, x1, text, cursor);
  for (;;) {
    bool changed = false;
    // Should the tick count drop back, the unsigned difference becomes huge: the cursor flips at
    // once and counting restarts from the new value.
    if (BiosTicks() - blink_tick >= kBlinkTicks) {
      blink_tick = BiosTicks();
      cursor = !cursor;
      changed = true;
    }
    int key = GUI_ReadKey();
    if (key == kGuiKeyEnter) break;
    if (key == kGuiKeyBackspace && text.size() > kDrivePart) {
      text.pop_back();
      changed = true;
    }
    // toupper is defined only for character values and EOF, so extended codes must not reach it.
    if (key >= 0 && key < 256) key = std::toupper(key);
    if (Accepted(key) && text.size() < kMaxLength) {
      text += static_cast<char>(key);
      changed = true;
    }
    if (changed) DrawField(screen, x0, y0, x1, text, cursor);
  }
  saved.Show();
  return text;
}
