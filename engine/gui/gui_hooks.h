// Calls from the GUI toolkit up to the game's user interface, through one
// table of function pointers that the game fills at start-up. The defaults
// are harmless, so that the toolkit runs without a game (tests, the tools):
// no tooltips, no current game desktop, no pointer element for the menu, no
// remap tables (the looks that need them are skipped), no sprites.
#pragma once

#include <cstdint>

#include "engine/core/rect.h"

class BOB;
class DESKTOP;
class GUI_ELEMENT;
class POINTER_SPRITE;
class REMAP_TABLE;

struct GUI_HOOKS {
    /** The game's tooltip switch; while it is 0 none of the three tooltip
     *  calls below is made. */
    uint16_t (*tooltips_on)();
    /** Shows the text of `text_id` in the desktop's status label and bars
     *  and records `owner_key`. */
    void (*show_tooltip)(DESKTOP* desktop, int32_t text_id, uint16_t owner_key);
    /** Clears the tooltip when `owner_key` is the recorded one. */
    void (*hide_tooltip_of)(DESKTOP* desktop, uint16_t owner_key);
    /** Clears the tooltip and the recorded key. */
    void (*clear_tooltip)(DESKTOP* desktop);
    /** Centres `rect` within the desktop's screen area and keeps it on the
     *  screen; changes the rectangle in place. */
    void (*centre_rect)(DESKTOP* desktop, RECT& rect);
    /** The game desktop that handles the present event (null outside a game). */
    DESKTOP* (*current_desktop)();
    /** Makes `desktop` the one that handles the present event. */
    void (*set_current_desktop)(DESKTOP* desktop);
    /** The pointer element of the menu desktop for `mouse`, with its pointer
     *  sprite; null (and no sprite) when there is none. */
    GUI_ELEMENT* (*create_menu_pointer)(DESKTOP* desktop, uint8_t mouse, POINTER_SPRITE** sprite);
    /** Remap table 1, 2 or 3 of the running game's resource set; null
     *  without a game. */
    REMAP_TABLE* (*resource_remap)(int number);
    /** The game's shading remap table; null without a game. */
    REMAP_TABLE* (*shading_table)();
    /** The start menu's remap table; null outside the start menu. */
    REMAP_TABLE* (*start_menu_remap)();
    /** Entry `entry` of the resource set's sprite list `list`; null when
     *  there is none. */
    BOB* (*list_sprite)(int list, int entry);
    /** The sprite of ware kind `ware`; null when there is none. */
    BOB* (*ware_sprite)(int ware);
    /** The GUI sound hook: 3 for a key on a menu desktop, 4 when a framed
     *  window is iconified or restored; null when no sound is wanted. */
    void (*sound)(int number);
};

extern GUI_HOOKS GUI_UI;

/** Puts the harmless defaults back into GUI_UI. */
void ResetGuiHooks();
