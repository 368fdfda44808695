// The start menu's message about a refused file.
#include "ui/startmenu/refusal_window.h"

#include "engine/gui/button.h"
#include "engine/gui/text_view.h"
#include "ui/startmenu/menu_rect.h"

namespace {

constexpr int16_t kWidth = 440;
constexpr int16_t kHeight = 150;
constexpr int32_t kCloseText = 397;
constexpr uint16_t kCloseStyle = 1;
constexpr uint8_t kTextColour = 11;

}  // namespace

REFUSAL_WINDOW::REFUSAL_WINDOW(const RECT& screen, const char* text)
{
    // On a screen of 640 by 480 the window's corner is at 100, 165.
    DIALOG_WINDOW::Init(MenuRect(screen.x + (screen.w - kWidth) / 2, screen.y + (screen.h - kHeight) / 2, kWidth, kHeight),
                        REFUSAL_TITLE_TEXT, 0, nullptr);
    // The text area ends at 106 and the button begins at 112, so a change of kHeight moves both
    // and keeps the gap of 6.
    text_ = new TEXT_VIEW(MenuRect(16, 28, kWidth - 32, kHeight - 72), text_view_plain | text_view_no_background);
    text_->SetTextColour(kTextColour);
    text_->AddText(text);
    AddChild(text_);
    AddChild(new TEXT_BUTTON(MenuRect((kWidth - 120) / 2, kHeight - 38, 120, 24), kCloseText, kCloseStyle,
                             REFUSAL_CLOSE_COMMAND, -1));
}

intptr_t REFUSAL_WINDOW::Command(GUI_ELEMENT* sender, uint16_t command, intptr_t a, intptr_t b)
{
    // Commands other than the close button's keep the dialog's usual handling.
    if (command != REFUSAL_CLOSE_COMMAND) return DIALOG_WINDOW::Command(sender, command, a, b);
    // The parent takes the window away. Without a parent nothing is removed, but the command still
    // counts as handled.
    if (GUI_ELEMENT* desktop = GetParent()) desktop->Command(this, gui_command_remove_window, 0, 0);
    return 1;
}
