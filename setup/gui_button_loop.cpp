/*
 * Draws labelled buttons and runs the loop in which the user picks one by mouse or keyboard. The
 * loop copies the screen with the buttons already drawn, and Redraw lays the selection frame over
 * that copy after each change. Every pass takes mouse input first and looks at a key only while
 * the left button is up and nothing is chosen. At the end the copy is shown again without the
 * frame.
 */
#include "setup/gui_dialog.h"
#include "setup/gui_kit.h"
#include "setup/gui_text.h"
#include "setup/qxlib/qxdsa.h"
#include "setup/qxlib/qxsys.h"
#include "setup/setup_screen.h"

namespace {

constexpr uint8_t kSelectionColour = 249;
constexpr uint8_t kExtendedMark = 0xFF;
constexpr int kExtendedKeyBase = 1000;

bool Inside(const GuiButton& button, int x, int y) {
  return x >= button.x0 && x <= button.x1 && y >= button.y0 && y <= button.y1;
}

int ButtonAt(const std::vector<GuiButton>& buttons, int x, int y) {
  for (size_t i = 0; i < buttons.size(); ++i) {
    if (Inside(buttons[i], x, y)) return static_cast<int>(i);
  }
  return -1;
}

bool IsHotKey(const std::string& keys, int key) {
  for (size_t i = 0; i < keys.size(); ++i) {
    // Without the cast a signed char would turn 0xFF into -1 and miss the mark.
    auto c = static_cast<uint8_t>(keys[i]);
    if (c == kExtendedMark && i + 1 < keys.size()) {
      // The pair 0xFF, 0x3B matches key 1059 only; ++i skips its second byte, so ';' (59) does not
      // match.
      if (key == kExtendedKeyBase + static_cast<uint8_t>(keys[++i])) return true;
    } else if (key == c) {
      return true;
    }
  }
  return false;
}

int HotKeyButton(const std::vector<GuiButton>& buttons, int key) {
  for (size_t i = 0; i < buttons.size(); ++i) {
    if (IsHotKey(buttons[i].hot_keys, key)) return static_cast<int>(i);
  }
  return -1;
}

void Redraw(const GuiScreenCopy& saved, const GuiButton& selected, bool pressed) {
  OPM* screen = SETUP_ScreenMap();
  // Putting the copy back wipes the previous frame and pressed look.
  saved.PutBack();
  GUI_Frame(screen, selected.x0 - 1, selected.y0 - 1, selected.x1 + 1, selected.y1 + 1, kSelectionColour);
  GUI_Frame(screen, selected.x0 - 2, selected.y0 - 2, selected.x1 + 2, selected.y1 + 2, kSelectionColour);
  if (pressed) GUI_PressButton(screen, selected.x0, selected.y0, selected.x1, selected.y1);
  DSA_CopyToScreen(true);
}

}  // namespace

bool GUI_LabelledButton(OPM* map, const GuiButton& button, uint8_t outline, const char* label, uint8_t colour) {
  GUI_Button(map, button.x0, button.y0, button.x1, button.y1, outline);
  int text_y = button.y0 + (button.y1 - button.y0 + 1 - kGuiCharSize) / 2;
  return GUI_WrapTextCentred(map, label, colour, button.x0, text_y, button.x1, text_y + kGuiCharSize + 1);
}

// With buttons present, first must be a valid index, as it is used unchecked.
int GUI_ButtonLoop(const std::vector<GuiButton>& buttons, int first) {
  if (buttons.empty()) return 0;
  GuiScreenCopy saved;
  const int count = static_cast<int>(buttons.size());
  int selected = first;
  int chosen = -1;
  bool pressing = false;  // the left button went down over the selected button
  bool changed = true;
  GuiInput input;
  // Starting from the real pointer position keeps the first event from counting as a move when the
  // pointer has not moved.
  input.x = SYSTEM_MouseX();
  input.y = SYSTEM_MouseY();
  int last_x = input.x;
  int last_y = input.y;
  while (chosen < 0) {
    if (changed) {
      bool over = ButtonAt(buttons, input.x, input.y) == selected;
      Redraw(saved, buttons[selected], pressing && over);
      changed = false;
    }
    GUI_ReadInput(&input);
    int hit = ButtonAt(buttons, input.x, input.y);
    bool moved = input.x != last_x || input.y != last_y;
    last_x = input.x;
    last_y = input.y;
    bool left_held = (input.buttons & kGuiLeftDown) != 0;
    // Only a move changes the selection, so a pointer resting on a button does not undo what the
    // arrow keys selected.
    if (!left_held && moved && hit >= 0 && hit != selected) {
      selected = hit;
      changed = true;
    }
    if ((input.buttons & kGuiLeftPressed) != 0 && hit == selected) {
      pressing = true;
      changed = true;
    }
    // Dragging off the button and back has to change its pressed look.
    if (pressing && left_held && moved) changed = true;
    if ((input.buttons & kGuiLeftReleased) != 0 && pressing) {
      pressing = false;
      changed = true;
      // Releasing elsewhere cancels the press and the loop goes on.
      if (hit == selected) chosen = selected;
    }
    // Keys wait while the left button is held.
    if (left_held || chosen >= 0) continue;
    int key = GUI_ReadKey();
    if (key < 0) continue;
    // Hot keys are tried first, so a button could claim Enter, blank or an arrow key for itself.
    int hot = HotKeyButton(buttons, key);
    if (hot >= 0) {
      chosen = hot;
    } else if (key == kGuiKeyEnter || key == ' ') {
      chosen = selected;
    } else if (key == kGuiKeyLeft || key == kGuiKeyUp) {
      // Adding count keeps the value from going negative: of three buttons, 0 leads to (0 + 3 - 1)
      // % 3 = 2.
      selected = (selected + count - 1) % count;
      changed = true;
    } else if (key == kGuiKeyRight || key == kGuiKeyDown) {
      selected = (selected + 1) % count;
      changed = true;
    }
  }
  saved.Show();
  return chosen;
}
