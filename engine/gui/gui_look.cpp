/*
 * Holds the one look shared by the whole program, initially the game's.
 */
#include "engine/gui/gui_look.h"

GUI_LOOK GUI_LOOK_IN_USE = GAME_GUI_LOOK;
