/*
 * Draws the status box and the message boxes at the smallest size that holds their text. Each box
 * is tried at growing half-heights straight on the screen pixel map, every try covering the one
 * before, and the screen is shown once a size fits. Message boxes then wait in GUI_ButtonLoop and
 * put back a copy taken beforehand. The status box stays up after the call, so its copy lives in
 * status_copy until the next GUI_Print.
 */
#include <memory>

#include "setup/gui_dialog.h"
#include "setup/gui_kit.h"
#include "setup/gui_text.h"
#include "setup/qxlib/qxdsa.h"
#include "setup/setup_fatal.h"
#include "setup/setup_messages.h"
#include "setup/setup_screen.h"

namespace {

constexpr char kEsc[] = "\x1b";
constexpr uint8_t kBlack = 0;
constexpr int kStatusFirstHalfHeight = 5;
constexpr int kBoxFirstHalfHeight = 10;

// What was under the shown status box; none while no box is shown.
std::unique_ptr<GuiScreenCopy> status_copy;

// Boxes keep a ratio of 16 to 10, rounded down: half-height 31 gives 496 / 10 = 49.
int HalfWidth(int half_height) { return half_height * 16 / 10; }

// One size of a message box: panel, title bar, text area, text; true when
// title and text fitted.
bool DrawBox(OPM* screen, int i, const char* text, const char* title, const GuiBoxColours& c) {
  int cx = screen->width / 2;
  int cy = screen->height / 2;
  int x0 = cx - HalfWidth(i), y0 = cy - i, x1 = cx + HalfWidth(i), y1 = cy + i;
  GUI_Panel(screen, x0, y0, x1, y1, c.light, c.fill, c.dark, c.fill);
  GUI_Box3D(screen, x0 + 4, y0 + 4, x1 - 4, y0 + 13, c.bar, c.bar, c.bar);
  OPM_HorLine(screen, x0 + 4, y0 + 14, x1 - x0 - 7, c.light);
  bool fits = GUI_WrapTextCentred(screen, title, c.title, x0 + 6, y0 + 5, x1 - 6, y0 + 15);
  GUI_Box3D(screen, x0 + 5, y0 + 15, x1 - 5, y1 - 34, c.dark, c.fill, c.light);
  // The fill is y1 - y0 - 50 rows high, so boxes of half-height 25 or less would pass zero or a
  // negative height.
  if (y1 - y0 > 50) OPM_FillBox(screen, x0 + 6, y0 + 16, x1 - x0 - 11, y1 - y0 - 50, 253);
  // The text call stands before fits, so the text is drawn even when the title was too long.
  return GUI_WrapText(screen, text, kBlack, x0 + 7, y0 + 17, x1 - 7, y1 - 36) && fits;
}

}  // namespace

// The tries stay in the pixel map, so the caller must have saved the screen. labels needs an entry
// for every button that layout returns.
std::vector<GuiButton> GUI_DrawGrownBox(const char* text, const char* title, const GuiBoxColours& colours,
                                        GuiBoxButtons layout, const std::vector<const char*>& labels) {
  OPM* screen = SETUP_ScreenMap();
  int cx = screen->width / 2;
  int cy = screen->height / 2;
  for (int i = kBoxFirstHalfHeight; i < screen->height / 2; ++i) {
    bool fits = DrawBox(screen, i, text, title, colours);
    std::vector<GuiButton> buttons = layout(cx, cy, i);
    for (size_t b = 0; b < buttons.size(); ++b) {
      fits = GUI_LabelledButton(screen, buttons[b], colours.outline, labels[b], kBlack) && fits;
    }
    if (!fits) continue;
    GUI_Shadow(screen, cx - HalfWidth(i), cy - i, cx + HalfWidth(i), cy + i);
    DSA_CopyToScreen(true);
    return buttons;
  }
  // Must not return, as there are no buttons to give back.
  SETUP_FatalError(1026);
}

std::vector<GuiButton> GUI_OneButton(int cx, int cy, int i) {
  return {{kEsc, cx - i + 5, cy + i - 25, cx + i - 5, cy + i - 12}};
}

std::vector<GuiButton> GUI_YesAndNo(int cx, int cy, int i) {
  // "Yes" comes first because GUI_Question takes index 0 as yes.
  return {{"jJyY", cx - i + 5, cy + i - 25, cx - 2, cy + i - 12},
          {std::string("nN") + kEsc, cx + 2, cy + i - 25, cx + i - 5, cy + i - 12}};
}

namespace {
constexpr GuiBoxColours kErrorColours{244, 245, 243, 242, 255, 242};
constexpr GuiBoxColours kBlueColours{248, 249, 247, 246, 254, 246};
}  // namespace

void GUI_Print(const char* text) {
  // The old box goes before the new copy is taken; otherwise the copy would contain it.
  if (status_copy) {
    status_copy->Show();
    status_copy.reset();
  }
  if (!text) return;
  status_copy = std::make_unique<GuiScreenCopy>();
  OPM* screen = SETUP_ScreenMap();
  int cx = screen->width / 2;
  int cy = screen->height / 3;
  // The centre lies a third down the screen, so stopping at i == cy keeps the top edge at row 0 or
  // below.
  for (int i = kStatusFirstHalfHeight; i <= cy; ++i) {
    int x0 = cx - HalfWidth(i), y0 = cy - i, x1 = cx + HalfWidth(i), y1 = cy + i;
    GUI_Panel(screen, x0, y0, x1, y1, 249, 248, 247, 248);
    if (GUI_WrapText(screen, text, kBlack, x0 + 5, y0 + 5, x1 - 5, y1 - 4)) {
      DSA_CopyToScreen(true);
      return;
    }
  }
  SETUP_FatalError(1026);
}

void GUI_ForgetStatusBox() { status_copy.reset(); }

void GUI_MessageBox(const char* text, const char* title, const char* button, const GuiBoxColours& colours) {
  // Removing the status box first keeps it out of the saved screen, so it does not come back when
  // the message closes.
  GUI_Print(nullptr);
  GuiScreenCopy saved;
  GUI_ButtonLoop(GUI_DrawGrownBox(text, title, colours, GUI_OneButton, {button}), 0);
  saved.Show();
}

void GUI_ErrorBox(const char* text) {
  GUI_MessageBox(text, SETUP_MessageText(70), SETUP_MessageText(62), kErrorColours);
}

void GUI_NoteBox(const char* text) { GUI_MessageBox(text, SETUP_MessageText(68), SETUP_MessageText(62), kBlueColours); }

bool GUI_Question(const char* text) {
  GUI_Print(nullptr);
  GuiScreenCopy saved;
  std::vector<GuiButton> buttons =
      GUI_DrawGrownBox(text, SETUP_MessageText(69), kBlueColours, GUI_YesAndNo, {SETUP_MessageText(60), SETUP_MessageText(61)});
  bool yes = GUI_ButtonLoop(buttons, 0) == 0;
  saved.Show();
  return yes;
}
