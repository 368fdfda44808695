/*
 * Shows the installer's two modal choice windows, a general menu and a drive picker. Both measure
 * their contents, save the screen, draw a centred window with its buttons, copy it to the display
 * and wait in GUI_ButtonLoop. The index that comes back is looked up in a second list filled in
 * step with the buttons, after the saved screen has been shown again. The save has to come before
 * the first drawing call, or the window would stay behind.
 */
#include <algorithm>
#include <cstdio>

#include "setup/gui_dialog.h"
#include "setup/gui_kit.h"
#include "setup/gui_text.h"
#include "setup/qxlib/qxdsa.h"
#include "setup/setup_messages.h"
#include "setup/setup_screen.h"

namespace {

constexpr uint8_t kBlack = 0;
constexpr uint8_t kTitleColour = 254;
constexpr uint8_t kBarColour = 246;
constexpr int kOptionStep = 16;
constexpr int kSeparatorStep = 3;

// A blue panel with its shadow and title bar, the title centred in it.
void DrawWindow(OPM* screen, int x0, int y0, int x1, int y1) {
  GUI_Panel(screen, x0, y0, x1, y1, 249, 248, 247, 248);
  GUI_Shadow(screen, x0, y0, x1, y1);
  GUI_Box3D(screen, x0 + 4, y0 + 4, x1 - 4, y0 + 15, kBarColour, kBarColour, kBarColour);
  OPM_HorLine(screen, x0 + 4, y0 + 16, x1 - x0 - 7, 249);
}

// The strip is 9 pixels high, room for a single line of the 8-pixel font, so title words that
// would need a second line are not drawn.
void DrawTitle(OPM* screen, const char* title, int x0, int y0, int x1) {
  GUI_WrapTextCentred(screen, title, kTitleColour, x0 + 4, y0 + 6, x1 - 4, y0 + 15);
}

// Text with a negative target is the title; an item without text is a separator, whatever its
// target.
bool IsOption(const MenuItem& item) { return item.has_text && item.target >= 0; }

// Drive buttons five to a row, 45 pixels apart, 40 x 12, rows 16 apart.
constexpr int kDrivesPerRow = 5;
constexpr int kDriveStep = 45;
constexpr int kDriveWidth = 40;
constexpr int kDriveHeight = 12;
constexpr int kDriveRowStep = 16;
constexpr int kCancelWidth = 80;
constexpr int kCancelHeight = 11;

}  // namespace

// The menu must hold at least one option, because the chosen index is used on the targets
// unchecked. A title, a separator and two options give a height of 40 + 3 + 2 * 16 = 75.
int32_t GUI_Menu(const std::vector<MenuItem>& menu) {
  GUI_Print(nullptr);
  OPM* screen = SETUP_ScreenMap();
  int width = 0;
  int height = 40;
  for (const MenuItem& item : menu) {
    if (IsOption(item)) {
      // Both side margins of 25 come off this, so a text of 80 pixels gets a window width of 134
      // and a button 85 pixels wide.
      width = std::max(width, GUI_TextWidth(item.text.c_str()) + 54);
      height += kOptionStep;
    } else if (item.has_text) {
      width = std::max(width, GUI_TextWidth(item.text.c_str()) + 42);
    } else {
      height += kSeparatorStep;
    }
  }
  GuiScreenCopy saved;
  int x0 = screen->width / 2 - width / 2;
  int y0 = screen->height / 2 - height / 2;
  int x1 = x0 + width;
  DrawWindow(screen, x0, y0, x1, y0 + height);
  std::vector<GuiButton> buttons;
  std::vector<int32_t> targets;
  int y = y0 + 29;
  for (const MenuItem& item : menu) {
    if (IsOption(item)) {
      GuiButton button{"", x0 + 25, y + 1, x1 - 25, y + 12};
      GUI_LabelledButton(screen, button, kBarColour, item.text.c_str(), kBlack);
      buttons.push_back(button);
      targets.push_back(item.target);
      y += kOptionStep;
    } else if (item.has_text) {
      // The title goes into the bar and takes no row, so y stays where it is.
      DrawTitle(screen, item.text.c_str(), x0, y0, x1);
    } else {
      y += kSeparatorStep;
    }
  }
  DSA_CopyToScreen(true);
  int chosen = GUI_ButtonLoop(buttons, 0);
  saved.Show();
  return targets[chosen];
}

// Returns the chosen letter, or -1 for the cancel button. Places are counted from 'A', so the
// letters must be capitals. The grid runs up to the highest letter given: with C and F, last is 5
// and two rows are drawn. An empty list still draws A, but only cancel can be chosen.
int GUI_DriveMenu(const char* title, const std::vector<char>& letters) {
  GUI_Print(nullptr);
  OPM* screen = SETUP_ScreenMap();
  int last = letters.empty() ? 0 : *std::max_element(letters.begin(), letters.end()) - 'A';
  int rows = last / kDrivesPerRow + 1;
  int grid_width = (kDrivesPerRow - 1) * kDriveStep + kDriveWidth;
  int width = std::max(GUI_TextWidth(title) + 42, grid_width + 30);
  int height = 29 + rows * kDriveRowStep + 8 + kCancelHeight + 10;
  GuiScreenCopy saved;
  int x0 = screen->width / 2 - width / 2;
  int y0 = screen->height / 2 - height / 2;
  int x1 = x0 + width;
  int y1 = y0 + height;
  DrawWindow(screen, x0, y0, x1, y1);
  DrawTitle(screen, title, x0, y0, x1);
  std::vector<GuiButton> buttons;
  std::vector<int> results;
  int grid_x = screen->width / 2 - grid_width / 2;
  for (int index = 0; index <= last; ++index) {
    char letter = static_cast<char>('A' + index);
    // G has index 6, so it lands in the second column of the second row, at grid_x + 45 and y0 +
    // 41.
    int bx = grid_x + index % kDrivesPerRow * kDriveStep;
    int by = y0 + 25 + index / kDrivesPerRow * kDriveRowStep;
    GuiButton button{"", bx, by, bx + kDriveWidth - 1, by + kDriveHeight - 1};
    // Exactly enough for the longest label, such as "_B:", and its terminator.
    char label[4];
    bool offered = std::find(letters.begin(), letters.end(), letter) != letters.end();
    std::snprintf(label, sizeof(label), offered ? "%c:" : "_%c:", letter);
    GUI_LabelledButton(screen, button, kBarColour, label, offered ? kBlack : kTitleColour);
    // A drive not offered is drawn but kept out of both lists, so no index can stand for it.
    if (!offered) continue;
    buttons.push_back(button);
    results.push_back(letter);
  }
  int cancel_x = screen->width / 2 - kCancelWidth / 2;
  GuiButton cancel{"", cancel_x, y1 - 9 - kCancelHeight, cancel_x + kCancelWidth - 1, y1 - 10};
  GUI_LabelledButton(screen, cancel, kBarColour, SETUP_MessageText(67), kBlack);
  buttons.push_back(cancel);
  results.push_back(-1);
  DSA_CopyToScreen(true);
  int chosen = GUI_ButtonLoop(buttons, 0);
  saved.Show();
  return results[chosen];
}
