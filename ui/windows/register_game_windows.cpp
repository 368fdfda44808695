/*
 * Registers both groups of window makers in one call.
 */
#include "ui/windows/register_game_windows.h"

void RegisterGameWindows()
{
    RegisterBuildingAndMenuWindows();
    RegisterEconomyAndMessageWindows();
}
