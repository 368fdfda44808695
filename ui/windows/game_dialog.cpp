/*
 * Builds a centred dialog and puts one gate in front of all it handles: events and commands first
 * make the dialog's desktop current, then go on. Commands are compared with the help command
 * before OnCommand sees them, so derived windows override OnCommand and leave Command alone. What
 * OnCommand does not take falls through to the frame.
 */
#include "ui/windows/game_dialog.h"

#include "engine/gui/button.h"
#include "engine/gui/frame_parts.h"
#include "engine/gui/gui_pictures.h"
#include "ui/desktop/game_desktop.h"

namespace {

constexpr int32_t help_tooltip = 504;

RECT Centred(GAME_DESKTOP& desktop, int16_t w, int16_t h)
{
    RECT rect{0, 0, w, h};
    return desktop.CentreRect(rect);
}

}  // namespace

GAME_DIALOG::GAME_DIALOG(GAME_DESKTOP& desktop, int16_t w, int16_t h, int32_t title)
    : desktop_(desktop), player_(desktop.Player())
{
    DIALOG_WINDOW::Init(Centred(desktop, w, h), title, dialog_flags, nullptr);
}

GUI_ELEMENT* GAME_DIALOG::CreateBackground(const RECT& rect)
{
    return new PATTERN_ELEMENT(rect, GUI_PICTURE_ARCHIVE, "back_05");
}

void GAME_DIALOG::MakeCurrent()
{
    desktop_.MakeCurrent();
}

int GAME_DIALOG::HandleEvent(GUI_ELEMENT* sender, uint16_t type, OBJECT* data, intptr_t arg)
{
    MakeCurrent();
    return DIALOG_WINDOW::HandleEvent(sender, type, data, arg);
}

intptr_t GAME_DIALOG::Command(GUI_ELEMENT* sender, uint16_t command, intptr_t a, intptr_t b)
{
    MakeCurrent();
    // Zero stands for a dialog without a help button, so a command of 0 is not mistaken for help.
    if (help_command_ != 0 && command == help_command_) {
        desktop_.OpenHelp(help_page_);
        return 1;
    }
    return OnCommand(sender, command, a, b);
}

intptr_t GAME_DIALOG::OnCommand(GUI_ELEMENT* sender, uint16_t command, intptr_t a, intptr_t b)
{
    return DIALOG_WINDOW::Command(sender, command, a, b);
}

PICTURE_BUTTON* GAME_DIALOG::AddPictureButton(int x, int y, int w, int h, const char* picture, uint16_t command,
                                              int32_t tooltip)
{
    auto* button = new PICTURE_BUTTON(BoxAt(x, y, w, h), picture, 0, command, tooltip);
    AddChild(button);
    return button;
}

PICTURE_BUTTON* GAME_DIALOG::AddHelpButton(int x, int y, int w, int h, uint16_t command, int32_t page)
{
    // There is one command and one page per dialog; a second call would replace both, and the
    // earlier button would no longer open its page.
    help_command_ = command;
    help_page_ = page;
    return AddPictureButton(x, y, w, h, "io207", command, help_tooltip);
}
