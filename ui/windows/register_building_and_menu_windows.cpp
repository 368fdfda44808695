// The window kinds of the building, demolish, tooltip, menu, options,
// load and save, audio and quit windows, the building window's maker, and
// the autosave that the world step drives.
#include "ui/desktop/game_desktop.h"
#include "ui/desktop/window_registry.h"
#include "ui/windows/audio_track_windows.h"
#include "ui/windows/building_window.h"
#include "ui/windows/demolish_window.h"
#include "ui/windows/load_save_window.h"
#include "ui/windows/menu_windows.h"
#include "ui/windows/quit_window.h"
#include "ui/windows/register_game_windows.h"
#include "ui/windows/save_directory.h"
#include "world/hooks/ui_hooks.h"

namespace {

// Makers registered by kind share one signature, the desktop and three numbers. A window that
// needs none of the numbers leaves them unnamed.
GUI_WINDOW* MakeMainMenu(GAME_DESKTOP& desktop, int32_t, int32_t, int32_t)
{
    return new MAIN_MENU_WINDOW(desktop);
}

GUI_WINDOW* MakeOptions(GAME_DESKTOP& desktop, int32_t, int32_t, int32_t)
{
    return new OPTIONS_WINDOW(desktop);
}

// Loading and saving share one window class; the kind asked for fixes its mode here.
GUI_WINDOW* MakeLoadWindow(GAME_DESKTOP& desktop, int32_t, int32_t, int32_t)
{
    return new LOAD_SAVE_WINDOW(desktop, load_save_mode::load);
}

GUI_WINDOW* MakeSaveWindow(GAME_DESKTOP& desktop, int32_t, int32_t, int32_t)
{
    return new LOAD_SAVE_WINDOW(desktop, load_save_mode::save);
}

// The first number is the building and the second the mode. Both are cut to 16 bits, so 65537
// would arrive as 1.
GUI_WINDOW* MakeDemolishWindow(GAME_DESKTOP& desktop, int32_t building, int32_t mode, int32_t)
{
    return new DEMOLISH_WINDOW(desktop, static_cast<uint16_t>(building), static_cast<uint16_t>(mode));
}

GUI_WINDOW* MakeTooltipWindow(GAME_DESKTOP& desktop, int32_t, int32_t, int32_t)
{
    return new TOOLTIP_WINDOW(desktop);
}

GUI_WINDOW* MakeCdTrackWindow(GAME_DESKTOP& desktop, int32_t, int32_t, int32_t)
{
    return new CD_TRACK_WINDOW(desktop);
}

GUI_WINDOW* MakeMusicWindow(GAME_DESKTOP& desktop, int32_t, int32_t, int32_t)
{
    return new MUSIC_WINDOW(desktop);
}

GUI_WINDOW* MakeQuitWindow(GAME_DESKTOP& desktop, int32_t, int32_t, int32_t)
{
    return new QUIT_WINDOW(desktop);
}

// Takes a building number in place of the three general ones, so it does not fit
// RegisterWindowMaker and goes through a registration call of its own.
GUI_WINDOW* MakeBuildingWindow(GAME_DESKTOP& desktop, uint16_t building)
{
    return new BUILDING_WINDOW(desktop, building);
}


}  // namespace

// A new window kind of this group needs a maker above and a line here that ties the two together.
void RegisterBuildingAndMenuWindows()
{
    RegisterWindowMaker(window_kind::main_menu, MakeMainMenu);
    RegisterWindowMaker(window_kind::options, MakeOptions);
    RegisterWindowMaker(window_kind::load, MakeLoadWindow);
    RegisterWindowMaker(window_kind::save, MakeSaveWindow);
    RegisterWindowMaker(window_kind::demolish, MakeDemolishWindow);
    RegisterWindowMaker(window_kind::tooltips, MakeTooltipWindow);
    RegisterWindowMaker(window_kind::cd_tracks, MakeCdTrackWindow);
    RegisterWindowMaker(window_kind::music, MakeMusicWindow);
    RegisterWindowMaker(window_kind::quit, MakeQuitWindow);
    RegisterBuildingWindowMaker(MakeBuildingWindow);
    // The world step reaches the autosave through this pointer, so the world code need not include
    // the window code. AutosaveTick counts one step per call: two calls in each step would use up
    // an interval of 7200 steps in 3600.
    WORLD_UI.autosave_tick = AutosaveTick;
}
