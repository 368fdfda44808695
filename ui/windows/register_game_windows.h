// Hands the game's window classes to the desktop's window factory.
#pragma once
/** Registers every window kind this library makes (called once at start-up). */
void RegisterGameWindows();
void RegisterBuildingAndMenuWindows();     // building, demolish, tooltip, menu, options, load/save, audio, quit
void RegisterEconomyAndMessageWindows();   // settings, statistics, messages, portrait box, ship
