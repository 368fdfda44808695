/*
 * Shows the quit confirmation and turns its keys and buttons into quitting, cancelling or opening
 * the save window. Keys arrive in HandleEvent and button presses in Command, and both make the
 * window's own desktop current first, because QuitGame looks up the current game desktop. Each of
 * these outcomes closes the window.
 */
#include "ui/windows/quit_window.h"

#include "engine/devices/event.h"
#include "engine/devices/keyboard.h"
#include "engine/gui/button.h"
#include "session/sound_manager.h"
#include "ui/desktop/game_desktop.h"
#include "ui/windows/window_desktop.h"
#include "world/control/game_control_block.h"

namespace {

constexpr uint16_t DIALOG_STYLE = 11;
constexpr int32_t PREPARED_GAME_TITLE = 198;
constexpr int32_t FREE_GAME_TITLE = 190;
constexpr uint8_t SCAN_ESCAPE = 1;
constexpr uint8_t SCAN_ENTER = 0x1C;

// The command in each record is the value that Command switches on. The constructor passes the
// number of records separately, so a new button needs that 3 raised too.
const BUTTON_RECORD QUIT_BUTTONS[] = {
    {16, 24, 70, 56, -1, "io014", 3, quit_command::quit, 216},
    {88, 24, 70, 56, -1, "io022", 1, quit_command::cancel, 217},
    {160, 24, 64, 56, -1, "io029", 0, quit_command::save_first, -1},
};

}  // namespace

void QuitGame()
{
    // Off and on again leaves the setting as it was. With the effects already off the pair is
    // skipped, since it would end by switching them on.
    if (SoundEffectsEnabled()) {
        SoundEffectsOff();
        SoundEffectsOn();
    }
    if (GAME_DESKTOP* desktop = CurrentGameDesktop()) desktop->Quit();
}

QUIT_WINDOW::QUIT_WINDOW(GAME_DESKTOP& desktop)
{
    // Only the size matters here; CentreRect sets the position before Init takes the rectangle.
    RECT rect{0, 0, 240, 100};
    desktop.CentreRect(rect);
    DIALOG_WINDOW::Init(rect, GamePrepared() ? PREPARED_GAME_TITLE : FREE_GAME_TITLE, DIALOG_STYLE, nullptr);
    AddPictureButtons(this, 3, QUIT_BUTTONS);
}

int QUIT_WINDOW::HandleEvent(GUI_ELEMENT* sender, uint16_t type, OBJECT* data, intptr_t arg)
{
    // Other events and other keys fall through to DIALOG_WINDOW, which decides the result.
    if (type == gui_event_key && data != nullptr) {
        MakeWindowDesktopCurrent(*this);
        const uint8_t code = Key(data).ScanCode();
        if (code == SCAN_ESCAPE) {
            CloseWindow(*this);
            return 1;
        }
        if (code == SCAN_ENTER || code == key_keypad_enter) {
            QuitGame();
            CloseWindow(*this);
            return 1;
        }
    }
    return DIALOG_WINDOW::HandleEvent(sender, type, data, arg);
}

intptr_t QUIT_WINDOW::Command(GUI_ELEMENT* sender, uint16_t command, intptr_t a, intptr_t b)
{
    GAME_DESKTOP* desktop = MakeWindowDesktopCurrent(*this);
    switch (command) {
    case quit_command::quit:
        QuitGame();
        CloseWindow(*this);
        return 1;
    case quit_command::cancel:
        CloseWindow(*this);
        return 1;
    case quit_command::save_first:
        // This choice does not quit: the player comes back to the quit window after saving if the
        // game is still to end.
        if (desktop != nullptr) desktop->OpenSaveWindow();
        CloseWindow(*this);
        return 1;
    default:
        return FRAMED_WINDOW::Command(sender, command, a, b);
    }
}
