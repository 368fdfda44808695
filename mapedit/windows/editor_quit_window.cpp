/*
 * Asks whether to leave the editor. Button commands arrive in Command and keys in HandleEvent, and
 * both lead to the same two steps: confirming tells the current desktop to quit and then closes
 * the window, cancelling just closes it. Closing goes through the parent, which is asked to remove
 * the window.
 */
#include "mapedit/windows/editor_quit_window.h"

#include "engine/devices/event.h"
#include "engine/devices/keyboard.h"
#include "engine/gui/button.h"
#include "engine/gui/desktop.h"
#include "engine/gui/gui_hooks.h"
#include "ui/desktop/game_desktop.h"

namespace {

constexpr int16_t kWidth = 165;
constexpr int16_t kHeight = 95;
constexpr int32_t kTitle = 26;
constexpr uint16_t kFrameFlags = 70;
constexpr int kTintTable = 3;
constexpr uint8_t kScanEscape = 1;
constexpr uint8_t kScanEnter = 28;

// The base class needs the rectangle before the constructor's body runs, so it is worked out in a
// function.
RECT CentredRect()
{
    RECT rect;
    rect.Set(0, 0, kWidth, kHeight);
    GUI_UI.centre_rect(GUI_UI.current_desktop(), rect);
    return rect;
}

}  // namespace

EDITOR_QUIT_WINDOW::EDITOR_QUIT_WINDOW()
    : DIALOG_WINDOW(CentredRect(), kTitle, kFrameFlags, GUI_UI.resource_remap(kTintTable))
{
    // Two buttons 70 wide at 10 and 85 leave a gap of 5 and margins of 10 in the width of 165.
    RECT place;
    place.Set(10, 24, 70, 56);
    AddChild(new PICTURE_BUTTON(place, "io014", 3, quit_confirm, -1));
    place.Set(85, 24, 70, 56);
    AddChild(new PICTURE_BUTTON(place, "io022", 1, quit_cancel, -1));
}

void EDITOR_QUIT_WINDOW::QuitEditor()
{
    if (DESKTOP* desktop = GUI_UI.current_desktop()) desktop->Quit();
}

void EDITOR_QUIT_WINDOW::Close()
{
    // Callers do nothing with the window after this except return. Without a parent nothing
    // happens.
    if (parent_ != nullptr) parent_->Command(this, gui_command_remove_window, 0, 0);
}

int EDITOR_QUIT_WINDOW::HandleEvent(GUI_ELEMENT* sender, uint16_t type, OBJECT* data, intptr_t arg)
{
    // Returning 1 ends the handling here; other keys and events go on to the base class.
    if (type == gui_event_key) {
        const uint8_t key = Key(data).ScanCode();
        if (key == kScanEnter || key == key_keypad_enter) {
            QuitEditor();
            Close();
            return 1;
        }
        if (key == kScanEscape) {
            Close();
            return 1;
        }
    }
    return DIALOG_WINDOW::HandleEvent(sender, type, data, arg);
}

intptr_t EDITOR_QUIT_WINDOW::Command(GUI_ELEMENT* sender, uint16_t command, intptr_t a, intptr_t b)
{
    switch (command) {
    case quit_confirm:
        QuitEditor();
        Close();
        return 0;
    case quit_cancel:
        Close();
        return 0;
    case quit_save_first:
        if (GAME_DESKTOP* desktop = CurrentGameDesktop()) desktop->OpenSaveWindow();
        Close();
        return 0;
    default:
        return FRAMED_WINDOW::Command(sender, command, a, b);
    }
}
