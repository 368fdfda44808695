// What every game window does before it acts: find the game desktop it
// stands on and make that desktop and its player the current ones, so that
// world operations act for the player whose window was used.
#pragma once

class GAME_DESKTOP;
class GUI_ELEMENT;

/// The game desktop the window stands on; null on any other desktop (the
/// start menu's) or before the window was added.
GAME_DESKTOP* WindowGameDesktop(const GUI_ELEMENT& window);

/// WindowGameDesktop, made current with its player when there is one.
GAME_DESKTOP* MakeWindowDesktopCurrent(const GUI_ELEMENT& window);

/// True while the desktop is one of the game desktops that exist (a
/// window deleted by its closing desktop must not call back into it).
bool GameDesktopAlive(const GAME_DESKTOP* desktop);

/// Asks the window's parent to remove the window (command 2).
void CloseWindow(GUI_ELEMENT& window);
