// What the GUI toolkit asks of the game's desktops: tooltips, the centring
// of windows, the current desktop and the menu's pointer.
#pragma once

#include <cstdint>

/// The tooltip switch: set while game desktops exist (the options window
/// may clear it); the toolkit makes no tooltip call while it is 0.
extern uint16_t TOOLTIPS_ON;

/// Points the toolkit's hooks at the game desktops; the program calls it at
/// start (the start menu's pointer), every game desktop again.
void InstallDesktopGuiHooks();

/// Sets the world's current player byte (the road builder does it).
void SetCurrentPlayer(uint8_t player);
