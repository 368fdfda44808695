/*
 * Shows a text file in a 320 by 200 panel in the middle of the screen, 20 lines at a time. The
 * file is read whole and cut into lines once. A loop then redraws the panel, waits for a button
 * and moves the top line, until the Done button ends it and the saved screen is shown. A button's
 * index ties the parts together: it picks the rectangle, the arrows and the distance to move.
 */
#include <algorithm>
#include <cstdio>

#include "setup/gui_dialog.h"
#include "setup/gui_kit.h"
#include "setup/gui_text.h"
#include "setup/qxlib/qxdsa.h"
#include "setup/qxlib/qxrtl.h"
#include "setup/setup_fatal.h"
#include "setup/setup_messages.h"
#include "setup/setup_screen.h"

namespace {

constexpr int kPageLines = 20;
constexpr size_t kLineChars = 38;
constexpr uint8_t kEndOfFile = 0x1A;

enum ViewerButton { kLineUp, kLineDown, kPageUp, kPageDown, kDone };

std::string ReadWhole(const char* file) {
  int handle = RTL_Open(file, kRtlRead);
  if (handle < 0) SETUP_FatalError(1029, file);
  int32_t length = RTL_FileLength(handle);
  std::string bytes(static_cast<size_t>(std::max(length, 0)), '\0');
  // An empty file skips the read and passes the check below with 0 bytes, while a negative length
  // or a short read is fatal.
  int32_t got = length > 0 ? RTL_Read(handle, bytes.data(), static_cast<uint32_t>(length)) : 0;
  RTL_Close(handle);
  if (length < 0 || got != length) SETUP_FatalError(1003, file);
  return bytes;
}

}  // namespace

// A carriage return ends a line, and the line feed after it is stripped from the front of the next
// piece. Text behind the last carriage return, such as an end-of-file byte, gives no line.
std::vector<std::string> GUI_ViewerLines(const std::string& bytes) {
  std::vector<std::string> lines;
  size_t start = 0;
  for (size_t cr = bytes.find('\r'); cr != std::string::npos; cr = bytes.find('\r', start)) {
    std::string line = bytes.substr(start, cr - start);
    start = cr + 1;
    // For a blank line nothing but the line feed is left; the search then returns npos and the
    // erase empties the string, so the blank line is kept.
    line.erase(0, line.find_first_not_of("\n\r"));
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r' || line.back() == kEndOfFile)) line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

// The lower bound is applied last, because lines - kPageLines is negative for a short file. With
// 50 lines, 20 + 20 is held at 30; with 5 lines the top stays 0.
int GUI_ViewerTop(int top, int move, int lines) { return std::max(0, std::min(top + move, lines - kPageLines)); }

namespace {

void DrawArrowButton(OPM* screen, const GuiButton& button, int direction, int arrows) {
  GUI_Button(screen, button.x0, button.y0, button.x1, button.y1, 246);
  int width = arrows * kGuiArrowSize + (arrows - 1) * 2;
  int x = (button.x0 + button.x1 + 1) / 2 - width / 2;
  for (int i = 0; i < arrows; ++i) GUI_DrawArrow(screen, x + i * (kGuiArrowSize + 2), button.y0 + 1, 0, direction);
}

}  // namespace

void GUI_TextViewer(const char* file) {
  std::vector<std::string> lines = GUI_ViewerLines(ReadWhole(file));
  GUI_Print(nullptr);
  OPM* screen = SETUP_ScreenMap();
  GuiScreenCopy saved;
  const int x0 = screen->width / 2 - 160, y0 = screen->height / 2 - 100;
  const int x1 = x0 + 319, y1 = y0 + 199;
  const int by0 = y1 - 15, by1 = y1 - 5;
  // The order must match ViewerButton, whose values index this list and kMoves.
  const std::vector<GuiButton> buttons = {
      {"\xFF\x48", x0 + 8, by0, x0 + 27, by1},
      {"\xFF\x50", x0 + 31, by0, x0 + 50, by1},
      {"\xFF\x49", x0 + 54, by0, x0 + 79, by1},
      {"\xFF\x51", x0 + 83, by0, x0 + 108, by1},
      {"\x1b", x1 - 80, by0, x1 - 9, by1},
  };
  const int count = static_cast<int>(lines.size());
  int top = 0;
  int chosen = kDone;
  do {
    GUI_Panel(screen, x0, y0, x1, y1, 249, 248, 247, 248);
    GUI_Shadow(screen, x0, y0, x1, y1);
    GUI_Box3D(screen, x0 + 4, y0 + 4, x1 - 4, y0 + 15, 246, 246, 246);
    GUI_WrapTextCentred(screen, file, 254, x0 + 4, y0 + 6, x1 - 4, y0 + 15);
    GUI_Box3D(screen, x0 + 5, y0 + 18, x1 - 5, by0 - 4, 247, 253, 249);
    for (int i = 0; i < kPageLines && top + i < count; ++i) {
      OPM_Print(screen, lines[top + i].substr(0, kLineChars).c_str(), x0 + 9, y0 + 21 + 8 * i, 0);
    }
    DrawArrowButton(screen, buttons[kLineUp], -1, 1);
    DrawArrowButton(screen, buttons[kLineDown], 1, 1);
    DrawArrowButton(screen, buttons[kPageUp], -1, 2);
    DrawArrowButton(screen, buttons[kPageDown], 1, 2);
    char page[40];
    // Both numbers divide by 20 and add 1, so the total equals the page shown at the lowest top
    // line: 50 lines give (50 - 20) / 20 + 1 = 2, and top 30 is page 2 as well. For 5 lines, -15 /
    // 20 truncates to 0 and gives page 1.
    std::snprintf(page, sizeof(page), SETUP_MessageText(66), static_cast<long>(top / kPageLines + 1),
                  static_cast<long>((count - kPageLines) / kPageLines + 1));
    OPM_Print(screen, page, x0 + 118, by0 + 2, 0);
    GUI_LabelledButton(screen, buttons[kDone], 246, SETUP_MessageText(64), 0);
    DSA_CopyToScreen(true);
    // The first pass hands over kLineDown, later ones the button chosen last, so paging on needs
    // no new selection.
    chosen = GUI_ButtonLoop(buttons, chosen == kDone ? kLineDown : chosen);
    static constexpr int kMoves[] = {-1, 1, -kPageLines, kPageLines, 0};
    top = GUI_ViewerTop(top, kMoves[chosen], count);
  } while (chosen != kDone);
  saved.Show();
}
