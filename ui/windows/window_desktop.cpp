/*
 * Finds the game desktop under a window by casting what GetDesktop returns, and makes it current
 * if there is one. Closing goes through the parent and does nothing for a window without one.
 */
#include "ui/windows/window_desktop.h"

#include "engine/gui/gui_element.h"
#include "ui/desktop/game_desktop.h"

GAME_DESKTOP* WindowGameDesktop(const GUI_ELEMENT& window)
{
    return dynamic_cast<GAME_DESKTOP*>(window.GetDesktop());
}

GAME_DESKTOP* MakeWindowDesktopCurrent(const GUI_ELEMENT& window)
{
    GAME_DESKTOP* desktop = WindowGameDesktop(window);
    if (desktop != nullptr) desktop->MakeCurrent();
    return desktop;
}

void CloseWindow(GUI_ELEMENT& window)
{
    GUI_ELEMENT* parent = window.GetParent();
    if (parent != nullptr) parent->Command(&window, gui_command_remove_window, 0, 0);
}

// Compares addresses only and never looks into the desktop, so a pointer to one already deleted
// may be passed.
bool GameDesktopAlive(const GAME_DESKTOP* desktop)
{
    for (int i = 0; i < GameDesktopCount(); ++i) {
        if (GameDesktopAt(i) == desktop) return true;
    }
    return false;
}
