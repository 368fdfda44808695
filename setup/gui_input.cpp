#include <cstring>

#include "platform/console.h"
#include "platform/pc.h"
#include "setup/gui_dialog.h"
#include "setup/qxlib/qxdsa.h"
#include "setup/qxlib/qxevent.h"
#include "setup/qxlib/qxsys.h"
#include "setup/setup_program.h"
#include "setup/setup_screen.h"

namespace {

// The buttons held after the last event read.
uint16_t held_buttons = 0;

constexpr int kExtendedKeyBase = 1000;

// The installer has no quit key: a closed window ends it from whichever
// dialog waits for the user.
void QuitWhenTheWindowClosed() {
  if (Machine().quit_requested()) SETUP_Quit();
}

}  // namespace

GuiScreenCopy::GuiScreenCopy() {
  const OPM* screen = SETUP_ScreenMap();
  if (!screen) return;
  pixels_.resize(size_t{screen->width} * screen->height);
  for (int y = 0; y < screen->height; ++y) {
    std::memcpy(pixels_.data() + size_t{screen->width} * y, screen->pixels + size_t{screen->line_length} * y,
                screen->width);
  }
}

void GuiScreenCopy::PutBack() const {
  OPM* screen = SETUP_ScreenMap();
  if (!screen || pixels_.size() != size_t{screen->width} * screen->height) return;
  for (int y = 0; y < screen->height; ++y) {
    std::memcpy(screen->pixels + size_t{screen->line_length} * y, pixels_.data() + size_t{screen->width} * y,
                screen->width);
  }
  OPM_MarkChanged(screen);
}

void GuiScreenCopy::Show() const {
  PutBack();
  DSA_CopyToScreen(true);
}

bool GUI_ReadInput(GuiInput* input) {
  SYSTEM_Poll();
  QuitWhenTheWindowClosed();
  QxEvent event;
  bool got = QXEV_GetEvent(&event);
  input->x = event.x;
  input->y = event.y;
  uint16_t previous = held_buttons;
  // The held-back click codes (press, release) repeat what the immediate
  // codes said already; taking both would make one click act twice.
  switch (event.type) {
    case kMouseLeftDown: held_buttons |= kGuiLeftDown; break;
    case kMouseLeftUp: held_buttons &= ~kGuiLeftDown; break;
    case kMouseRightDown: held_buttons |= kGuiRightDown; break;
    case kMouseRightUp: held_buttons &= ~kGuiRightDown; break;
    default: break;
  }
  uint16_t went_down = held_buttons & ~previous;
  uint16_t went_up = previous & ~held_buttons;
  input->buttons = static_cast<uint16_t>(held_buttons | (went_down << 1) | (went_up << 2));
  return got;
}

void GUI_FlushInput() {
  GuiInput input;
  while (GUI_ReadInput(&input)) {
  }
}

int GUI_ReadKey() {
  bool waiting = kbhit();
  QuitWhenTheWindowClosed();
  if (!waiting) return -1;
  int key = getch();
  if (key == 0) return kExtendedKeyBase + getch();
  return key;
}
