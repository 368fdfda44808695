// The makers of the editor's windows, in the form of the desktop's window
// factory, for the editor program to register by kind.
#pragma once

#include <cstdint>

class GAME_DESKTOP;
class GUI_WINDOW;

/// Kinds of the windows this library makes.
enum EDITOR_WINDOW_KIND : uint16_t {
    kind_map_info = 3,
    kind_open_world = 4,
    kind_save_world = 5,
    kind_minimap = 6,
    kind_quit = 31,
    kind_terrain = 35,
    kind_trees = 45,
    kind_decorations = 46,
    kind_resources = 47,
    kind_players = 48,
    kind_new_map = 49,
    kind_animals = 50,
    kind_world_check = 52,
};

/// Shows the map maker why a world was not opened or saved (a message box
/// of the editor's desktop); without one the reason is only printed.
void SetWorldFileFailureReporter(void (*report)(const char* message));

GUI_WINDOW* MakeMapInfoWindow(GAME_DESKTOP& desktop, int32_t, int32_t, int32_t);
GUI_WINDOW* MakeOpenWorldWindow(GAME_DESKTOP& desktop, int32_t, int32_t, int32_t);
GUI_WINDOW* MakeSaveWorldWindow(GAME_DESKTOP& desktop, int32_t, int32_t, int32_t);
GUI_WINDOW* MakeQuitWindow(GAME_DESKTOP& desktop, int32_t, int32_t, int32_t);
GUI_WINDOW* MakeTerrainWindow(GAME_DESKTOP& desktop, int32_t, int32_t, int32_t);
GUI_WINDOW* MakeTreeWindow(GAME_DESKTOP& desktop, int32_t, int32_t, int32_t);
GUI_WINDOW* MakeDecorationWindow(GAME_DESKTOP& desktop, int32_t, int32_t, int32_t);
GUI_WINDOW* MakeResourceWindow(GAME_DESKTOP& desktop, int32_t, int32_t, int32_t);
GUI_WINDOW* MakeAnimalWindow(GAME_DESKTOP& desktop, int32_t, int32_t, int32_t);
GUI_WINDOW* MakePlayerWindow(GAME_DESKTOP& desktop, int32_t, int32_t, int32_t);
GUI_WINDOW* MakeNewMapWindow(GAME_DESKTOP& desktop, int32_t, int32_t, int32_t);
GUI_WINDOW* MakeMinimapWindow(GAME_DESKTOP& desktop, int32_t, int32_t, int32_t);
/// The world check report, filled with the check of the current world.
GUI_WINDOW* MakeWorldCheckWindow(GAME_DESKTOP& desktop, int32_t, int32_t, int32_t);
